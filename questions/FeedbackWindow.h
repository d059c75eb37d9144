#pragma once
#include "questions/NotesFeedback.h"
#include "questions/QuestionDialog.h"

class QCheckBox;

namespace lc {

// The error-feedback window: the question for reading, ten check boxes for
// the kinds of error and a remark in Memo1; 确定 stores the report. The
// check boxes' captions are drawn in the background picture.
class FeedbackWindow : public QuestionDialog {
    Q_OBJECT
public:
    FeedbackWindow(DataModule &data, const QuestionRef &question, QWidget *parent = nullptr);

    // Left column.
    QCheckBox *ck_image_not_show, *ck_not_in_outline, *ck_not_in_subject, *ck_old_problem, *ck_error_word;
    // Right column.
    QCheckBox *ck_train_not_stem, *ck_train_not_image, *ck_train_not_answer, *ck_train_error_word, *ck_repeat_problem;

    void SpeedButton1Click() override;

protected:
    void loadStored() override;

private:
    FeedbackReport report() const;
};

}  // namespace lc
