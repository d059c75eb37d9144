#include "mainwin/CollectionsView.h"
#include "browser/LoadPage.h"
#include "browser/WebBrowser.h"
#include "mainwin/CollectionTree.h"
#include "mainwin/TreePanel.h"
#include "practice/PageCommand.h"
#include "questions/QuestionCommands.h"
#include "render/PracticePage.h"
#include "render/QuestionPages.h"
#include "shell/Dialogs.h"
#include "shell/EnterOpens.h"
#include "shell/ErrorGuard.h"
#include "shell/ExternalLink.h"
#include "store/DataModule.h"
#include <QUrl>

namespace lc {

CollectionsView::CollectionsView(DataModule &data, QWidget *parent)
    : QWidget(parent), data_(data),
      tree_(styledTree(QStringLiteral("collectionsTree"),
                       {QStringLiteral("TREE_ID"), QStringLiteral("ICO_TREE_ID"), QStringLiteral("TREE_TITLE")},
                       collectionPictures())),
      page_(new WebBrowser)
{
    setObjectName(QStringLiteral("collectionsView"));
    page_->setObjectName(QStringLiteral("collectionPage"));
    layTreeAndView(this, tree_, page_);
    connect(tree_, &QTreeWidget::itemClicked, this, guarded([this] { showSelectedChapter(); }));
    openOnEnter(tree_, guarded([this] { showSelectedChapter(); }));
    connect(page_, &WebBrowser::beforeNavigate, this,
            [this](const QUrl &url, bool *cancel) { guard([&] { handleNavigation(url, cancel); }); });
}

void CollectionsView::showCollection(CollectionKind collection)
{
    collection_ = collection;
    const bool any = openCollectionTree(data_, collection);
    tree_->fill(data_.collectionTree);
    tree_->setEnabled(any);
    if (!any && !emptyCollectionMessage(collection).isEmpty())
        showInfo(emptyCollectionMessage(collection));
}

void CollectionsView::clearPage()
{
    loadPage(page_, QString());
    shownChapter_.reset();
}

// A chapter shows its questions of the collection in view; a chapter of a
// kind without a page leaves the page as it is. A page that cannot be built
// is reported as an empty collection.
void CollectionsView::showSelectedChapter()
{
    const int row = tree_->selectedRow();
    if (row < 0 || tree_->selectedHasChildren() || !collection_)
        return;
    ChapterRow chapter;
    std::optional<QString> page;
    try {
        chapter = collectionChapter(data_, row);
        if (chapter.kind)
            page = collectionFragment(data_, *chapter.kind, QString::number(chapter.treeId), *collection_);
    } catch (const std::exception &) {
        showPlainMessage(QStringLiteral("无收藏！"));
        return;
    }
    if (!page)
        return;
    loadPage(page_, *page);
    shownChapter_ = chapter;
}

void CollectionsView::handleNavigation(const QUrl &url, bool *cancel)
{
    const PageCommand command = parsePageCommand(url);
    *cancel = true;
    if (command.word == PageCommand::NotACommand) {
        openExternally(url);  // a link in a question's text
        return;
    }
    const std::optional<QuestionRef> question = questionOfPage(command.levelId);
    if (command.word == PageCommand::Ignored || !question)
        return;
    switch (command.word) {
    case PageCommand::Collect: collectOrUncollect(data_, page_, *question); break;
    case PageCommand::Feedback: openFeedback(data_, *question, this); break;
    case PageCommand::Note: openNotes(data_, page_, *question); break;
    default: break;  // the view's pages send no answers
    }
}

// A question of the chapter whose page is shown, with that chapter's kind;
// none for a question of another chapter.
std::optional<QuestionRef> CollectionsView::questionOfPage(qint64 levelId) const
{
    if (!shownChapter_ || !shownChapter_->kind
        || !onPracticePage(data_, *shownChapter_->kind, shownChapter_->treeId, levelId))
        return std::nullopt;
    return QuestionRef{levelId, *shownChapter_->kind, shownChapter_->treeId};
}

}  // namespace lc
