/*
 * Shows the note stored for a question in Memo1 and saves the edited text back, with a message
 * once the store returns.
 */
#include "tools/NotesWindow.h"
#include "shell/Dialogs.h"
#include "store/DmSqlite.h"
#include "tools/StudyRecords.h"
#include <QPlainTextEdit>

namespace lc {

namespace {
const StudyWindowLook kLook{"Frm_Notes", "笔记", "NotesBack.jpg", QRect(9, 303, 979, 165)};
}

TFrm_Notes::TFrm_Notes(const QuestionRef &question, QWidget *parent) : TStudyWindow(kLook, question, parent)
{
    Memo1->setAccessibleName(QStringLiteral("笔记"));
}

// The note is looked up by the question's level id alone.
void TFrm_Notes::loadStored() { Memo1->setPlainText(loadNote(*Dm_Sqlite, question.levelId)); }

void TFrm_Notes::SpeedButton1Click()
{
    storeNote(*Dm_Sqlite, question, Memo1->toPlainText());
    InfoDlg(QStringLiteral("笔记保存成功！"));
}

}  // namespace lc
