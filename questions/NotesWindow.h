#pragma once
#include "questions/QuestionDialog.h"

namespace lc {

// The notes window: the question for reading and the user's note on it in
// the edit box; 确定 stores the note in the notes collection.
class NotesWindow : public QuestionDialog {
    Q_OBJECT
public:
    NotesWindow(DataModule &data, const QuestionRef &question, QWidget *parent = nullptr);

    void store() override;

protected:
    void loadStored() override;
};

}  // namespace lc
