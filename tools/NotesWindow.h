#pragma once
#include "tools/StudyWindow.h"

namespace lc {

// The notes window: the question for reading and the user's note on it in
// Memo1; 确定 stores the note in the notes collection.
class TFrm_Notes : public TStudyWindow {
    Q_OBJECT
public:
    explicit TFrm_Notes(const QuestionRef &question, QWidget *parent = nullptr);

    void SpeedButton1Click() override;

protected:
    void loadStored() override;
};

}  // namespace lc
