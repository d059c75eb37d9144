#include "questions/NotesWindow.h"
#include "questions/NotesFeedback.h"
#include "shell/Dialogs.h"
#include "store/DataModule.h"
#include <QPlainTextEdit>

namespace lc {

namespace {
const QuestionDialogLook kLook{"Frm_Notes", "笔记", "NotesBack.jpg", QRect(9, 303, 979, 165)};
}

NotesWindow::NotesWindow(DataModule &data, const QuestionRef &question, QWidget *parent)
    : QuestionDialog(kLook, data, question, parent)
{
    Memo1->setAccessibleName(QStringLiteral("笔记"));
}

void NotesWindow::loadStored() { Memo1->setPlainText(loadNote(data_, question.levelId)); }

void NotesWindow::SpeedButton1Click()
{
    storeNote(data_, question, Memo1->toPlainText());
    showInfo(QStringLiteral("笔记保存成功！"));
}

}  // namespace lc
