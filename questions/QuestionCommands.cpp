#include "questions/QuestionCommands.h"
#include "browser/WebBrowser.h"
#include "questions/FeedbackWindow.h"
#include "questions/NotesWindow.h"
#include "shell/Dialogs.h"
#include "shell/ModalWindow.h"
#include "store/Collections.h"
#include "store/DataModule.h"

namespace lc {

void collectOrUncollect(WebBrowser *page, const QuestionRef &question)
{
    const QString button = QStringLiteral("scbt_%1").arg(question.levelId);
    const QString caption = page->elementAttributeSync(button, QStringLiteral("value"));
    if (caption == QStringLiteral("收藏本题")) {
        collectQuestion(*Dm_Sqlite, question);
        page->setElementAttribute(button, QStringLiteral("value"), QStringLiteral("取消收藏"));
        showPlainMessage(QStringLiteral("收藏成功"));
    } else if (caption == QStringLiteral("取消收藏")) {
        uncollectQuestion(*Dm_Sqlite, question.levelId, question.treeId);
        showPlainMessage(QStringLiteral("取消收藏成功！"));
        page->setElementAttribute(button, QStringLiteral("value"), QStringLiteral("收藏本题"));
    }
}

void openFeedback(const QuestionRef &question, const QObject *caller)
{
    runModal(new FeedbackWindow(question), caller);
}

void openNotes(WebBrowser *page, const QuestionRef &question)
{
    runModal(new NotesWindow(question), page, [page, question](int) {
        page->setElementAttribute(QStringLiteral("notes_%1").arg(question.levelId), QStringLiteral("value"),
                                  inCollection(*Dm_Sqlite, question.levelId, CollectionKind::Notes)
                                      ? QStringLiteral("查看笔记")
                                      : QStringLiteral("添加笔记"));
    });
}

}  // namespace lc
