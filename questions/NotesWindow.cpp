/*
 * Binds QuestionDialog to the note: loadStored fills the edit box from loadNote by level id, and
 * store writes the box's text with storeNote.
 */
#include "questions/NotesWindow.h"
#include "questions/NotesFeedback.h"
#include "shell/Dialogs.h"
#include "store/DataModule.h"

namespace lc {

namespace {
const QuestionDialogLook kLook{"NotesWindow", "笔记", "NotesBack.jpg", QRect(9, 303, 979, 165), "笔记"};
}

NotesWindow::NotesWindow(DataModule &data, const QuestionRef &question, QWidget *parent)
    : QuestionDialog(kLook, data, question, parent)
{}

void NotesWindow::loadStored() { setText(loadNote(data_, question.levelId)); }

void NotesWindow::store()
{
    storeNote(data_, question, text());
    // This line is reached only when storeNote did not throw.
    showInfo(QStringLiteral("笔记保存成功！"));
}

}  // namespace lc
