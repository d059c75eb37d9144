#pragma once
#include "questions/NotesFeedback.h"
#include "questions/QuestionDialog.h"
#include <array>

class QCheckBox;

namespace lc {

// The error-feedback window: the question for reading, ten check boxes for
// the kinds of error and a remark in the edit box; 确定 stores the report.
// The check boxes' captions are drawn in the background picture.
class FeedbackWindow : public QuestionDialog {
    Q_OBJECT
public:
    FeedbackWindow(DataModule &data, const QuestionRef &question, QWidget *parent = nullptr);

    void store() override;

protected:
    void loadStored() override;

private:
    FeedbackReport report() const;

    // In the order of kFeedbackColumns: left column top to bottom, then right.
    std::array<QCheckBox *, kFeedbackColumns.size()> errorKindBoxes_;
};

}  // namespace lc
