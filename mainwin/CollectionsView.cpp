/*
 * Shows one collection: a tree of its chapters on the left, and on the right the selected
 * chapter's page above a print bar. showCollection opens and fills the tree, and selecting a leaf
 * builds the page and records it as shownChapter_. shownChapter_ then decides which questions a
 * page link may act on, and what printout() takes when the whole collection is not chosen.
 * collection_ stays unset until showCollection runs, and without it nothing can be shown or
 * printed.
 */
#include "mainwin/CollectionsView.h"
#include "browser/LoadPage.h"
#include "browser/WebBrowser.h"
#include "mainwin/CollectionTree.h"
#include "mainwin/TreePanel.h"
#include "practice/PageCommand.h"
#include "printout/Printout.h"
#include "printout/PrintoutOutput.h"
#include "questions/QuestionCommands.h"
#include "render/PracticePage.h"
#include "render/QuestionPages.h"
#include "shell/Dialogs.h"
#include "shell/EnterOpens.h"
#include "shell/ErrorGuard.h"
#include "shell/ExternalLink.h"
#include "shell/PrintFlow.h"
#include "store/DataModule.h"
#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>

namespace lc {

namespace {

QString collectionName(CollectionKind collection)
{
    switch (collection) {
    case CollectionKind::Collected: return QStringLiteral("我的收藏");
    case CollectionKind::Notes: return QStringLiteral("学习笔记");
    case CollectionKind::WrongAnswers: return QStringLiteral("错题集");
    case CollectionKind::SearchResults: return QStringLiteral("搜索结果");
    }
    Q_UNREACHABLE();
}

}  // namespace

CollectionsView::CollectionsView(DataModule &data, QWidget *parent)
    : QWidget(parent), data_(data),
      tree_(styledTree(QStringLiteral("collectionsTree"),
                       {QStringLiteral("TREE_ID"), QStringLiteral("ICO_TREE_ID"), QStringLiteral("TREE_TITLE")},
                       collectionPictures())),
      page_(new WebBrowser)
{
    setObjectName(QStringLiteral("collectionsView"));
    page_->setObjectName(QStringLiteral("collectionPage"));
    auto *side = new QWidget;
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->setSpacing(0);
    sideLayout->addWidget(page_, 1);
    sideLayout->addWidget(buildPrintBar());  // after the page, in reading order too
    layTreeAndView(this, tree_, side);
    // A click and Enter both show the selected chapter, and guarded handles errors the same way
    // for each.
    connect(tree_, &QTreeWidget::itemClicked, this, guarded([this] { showSelectedChapter(); }));
    openOnEnter(tree_, guarded([this] { showSelectedChapter(); }));
    // Every navigation in the page passes through handleNavigation, which cancels it.
    connect(page_, &WebBrowser::beforeNavigate, this,
            [this](const QUrl &url, bool *cancel) { guard([&] { handleNavigation(url, cancel); }); });
}

// The tree and the print controls are enabled only when the collection has rows.
void CollectionsView::showCollection(CollectionKind collection)
{
    collection_ = collection;
    const bool any = openCollectionTree(data_, collection);
    tree_->fill(data_.collectionTree);
    tree_->setEnabled(any);
    for (QWidget *w : {static_cast<QWidget *>(wholeCollectionBox_), static_cast<QWidget *>(exportPdfButton_),
                       static_cast<QWidget *>(printButton_)})
        w->setEnabled(any);
    // An empty collection gets a message unless its message is empty, as for wrong answers.
    if (!any && !emptyCollectionMessage(collection).isEmpty())
        showInfo(emptyCollectionMessage(collection));
}

void CollectionsView::clearPage()
{
    loadPage(page_, QString());
    // Without a shown chapter, page links no longer reach questions and a printout of the shown
    // chapter is empty.
    shownChapter_.reset();
}

// A chapter shows its questions of the collection in view; a chapter of a
// kind without a page leaves the page as it is. A page that cannot be built
// is reported as an empty collection.
void CollectionsView::showSelectedChapter()
{
    const int row = tree_->selectedRow();
    // Only leaf rows are chapters; parent rows and clicks before any collection is chosen do
    // nothing.
    if (row < 0 || tree_->selectedHasChildren() || !collection_)
        return;
    ChapterRow chapter;
    std::optional<QString> page;
    try {
        chapter = collectionChapter(data_, row);
        // A chapter whose LEVEL_TYPE is not a kind gets no page and leaves the current one in
        // place.
        if (chapter.kind)
            page = collectionFragment(data_, *chapter.kind, QString::number(chapter.treeId), *collection_);
    } catch (const std::exception &) {
        showPlainMessage(QStringLiteral("无收藏！"));
        return;
    }
    if (!page)
        return;
    loadPage(page_, *page);
    // Recorded only after the page is loaded, so it always matches the page in view.
    shownChapter_ = chapter;
}

QWidget *CollectionsView::buildPrintBar()
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("printBar"));
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addStretch(1);
    wholeCollectionBox_ = new QCheckBox(QStringLiteral("整个收藏"), bar);
    wholeCollectionBox_->setObjectName(QStringLiteral("wholeCollectionBox"));
    exportPdfButton_ = new QPushButton(QStringLiteral("导出PDF"), bar);
    exportPdfButton_->setObjectName(QStringLiteral("exportPdfButton"));
    printButton_ = new QPushButton(QStringLiteral("打印"), bar);
    printButton_->setObjectName(QStringLiteral("printButton"));
    for (QWidget *w : {static_cast<QWidget *>(wholeCollectionBox_), static_cast<QWidget *>(exportPdfButton_),
                       static_cast<QWidget *>(printButton_)})
        layout->addWidget(w);
    connect(exportPdfButton_, &QPushButton::clicked, this, guarded([this] { exportPdf(); }));
    connect(printButton_, &QPushButton::clicked, this, guarded([this] { print(); }));
    return bar;
}

// The shown chapter, or every chapter of the collection; empty when there is
// nothing to print, which the user is told.
Printout CollectionsView::printout()
{
    QList<ChapterRow> chapters;
    if (wholeCollectionBox_->isChecked()) {
        // Reads every leaf row through collectionChapter, which moves collectionTree's current
        // record.
        for (int row : tree_->leafRows())
            chapters << collectionChapter(data_, row);
    } else if (shownChapter_) {
        chapters << *shownChapter_;
    }
    const QString heading = collection_ ? collectionName(*collection_) : QString();
    // Without a collection the printout is empty, and that leads to the message below.
    Printout printout = collection_ ? buildPrintout(data_, *collection_, heading, chapters) : Printout{};
    if (printout.fragment.isEmpty())
        showInfo(wholeCollectionBox_->isChecked() ? QStringLiteral("没有可以导出的试题！")
                                                  : QStringLiteral("请先在左侧选择一个章节，或勾选“整个收藏”。"));
    return printout;
}

void CollectionsView::exportPdf()
{
    const Printout printout = this->printout();
    if (printout.fragment.isEmpty())
        return;
    // A non-empty printout is only built when collection_ is set, so it can be dereferenced here.
    // The file is named after the collection followed by today's date as eight digits.
    const QString name = collectionName(*collection_) + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    exportPdfWith(this, name + QStringLiteral(".pdf"),
                  [&printout](const QString &file) { return writePrintoutPdf(printout, file); });
}

void CollectionsView::print()
{
    const Printout printout = this->printout();
    if (!printout.fragment.isEmpty())
        printWith(this, [&printout](QPrinter *printer) { return printPrintout(printout, printer); });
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
    // A command for a question not on the shown chapter's page is dropped.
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
    // Checks the question against the chapter's practice page, with the chapter's own kind, before
    // any command acts on it.
    if (!shownChapter_ || !shownChapter_->kind
        || !onPracticePage(data_, *shownChapter_->kind, shownChapter_->treeId, levelId))
        return std::nullopt;
    return QuestionRef{levelId, *shownChapter_->kind, shownChapter_->treeId};
}

}  // namespace lc
