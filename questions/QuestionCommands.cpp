/*
 * Handles the buttons under a question. The collect toggle takes its direction from the button's
 * current caption. The two windows are created with new and handed to runModal, and each
 * QuestionDialog frees itself when it closes.
 */
#include "questions/QuestionCommands.h"
#include "browser/WebBrowser.h"
#include "questions/FeedbackWindow.h"
#include "questions/NotesWindow.h"
#include "shell/Dialogs.h"
#include "shell/ModalWindow.h"
#include "store/Collections.h"
#include "store/DataModule.h"

namespace lc {

void collectOrUncollect(DataModule &data, WebBrowser *page, const QuestionRef &question)
{
    const QString button = QStringLiteral("scbt_%1").arg(question.levelId);
    // The caption is read synchronously, so the branch follows the caption shown now rather than
    // an older state.
    const QString caption = page->elementAttributeSync(button, QStringLiteral("value"));
    if (caption == QStringLiteral("收藏本题")) {
        collectQuestion(data, question);
        page->setElementAttribute(button, QStringLiteral("value"), QStringLiteral("取消收藏"));
        showPlainMessage(QStringLiteral("收藏成功"));
    } else if (caption == QStringLiteral("取消收藏")) {
        uncollectQuestion(data, question.levelId, question.treeId);
        showPlainMessage(QStringLiteral("取消收藏成功！"));
        page->setElementAttribute(button, QStringLiteral("value"), QStringLiteral("收藏本题"));
    }
}

void openFeedback(DataModule &data, const QuestionRef &question, const QObject *caller)
{
    runModal(new FeedbackWindow(data, question), caller);
}

void openNotes(DataModule &data, WebBrowser *page, const QuestionRef &question)
{
    // This runs after the window closes, however it closed, and asks the database again, so a
    // cancelled window leaves the caption matching the stored notes. The int result is not used.
    runModal(new NotesWindow(data, question), page, [&data, page, question](int) {
        page->setElementAttribute(QStringLiteral("notes_%1").arg(question.levelId), QStringLiteral("value"),
                                  inCollection(data, question.levelId, CollectionKind::Notes)
                                      ? QStringLiteral("查看笔记")
                                      : QStringLiteral("添加笔记"));
    });
}

}  // namespace lc
