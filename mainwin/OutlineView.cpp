#include "mainwin/OutlineView.h"
#include "browser/LoadPage.h"
#include "browser/WebBrowser.h"
#include "mainwin/TreePanel.h"
#include "shell/EnterOpens.h"
#include "shell/ErrorGuard.h"
#include "store/DataModule.h"

namespace lc {

namespace {

QString noTextPage()
{
    return QStringLiteral("<html><body style=\"font-family:sans-serif;color:#555;margin:24px\">"
                          "<p id=\"emptyOutline\">本节大纲暂无内容，请在左侧选择其他章节。</p></body></html>");
}

}  // namespace

OutlineView::OutlineView(DataModule &data, QWidget *parent)
    : QWidget(parent), data_(data),
      tree_(
          styledTree(QStringLiteral("outlineTree"),
                     {QStringLiteral("OUTLINE_ID"), QStringLiteral("ICO_OUTLINE_ID"), QStringLiteral("OUTLINE_TITLE")},
                     browsingPictures())),
      page_(new WebBrowser)
{
    setObjectName(QStringLiteral("outlineView"));
    page_->setObjectName(QStringLiteral("outlinePage"));
    layTreeAndView(this, tree_, page_);
    connect(tree_, &QTreeWidget::itemClicked, this, guarded([this] { showSelectedEntry(); }));
    openOnEnter(tree_, guarded([this] { showSelectedEntry(); }));
}

void OutlineView::open()
{
    Query &outline = data_.outlineTree;
    tree_->fill(outline);
    if (outline.isEmpty())
        return;
    tree_->collapseAndSelect({0, 1}, 1);
    showSelectedEntry();
}

void OutlineView::reload() { tree_->fill(data_.outlineTree); }

// A leaf shows its text; a node with children opens and shows the text of
// its first leaf, so that a chapter never leaves the pane empty. An entry
// without text says so.
void OutlineView::showSelectedEntry()
{
    const int row = tree_->openFirstLeafOfSelected();
    if (row < 0)
        return;
    data_.outlineTree.setRecNo(row);
    const QString text = data_.outlineText.asString(QStringLiteral("OUTLINE_VALUE_STR"));
    loadPage(page_, text.trimmed().isEmpty() ? noTextPage() : text);
}

}  // namespace lc
