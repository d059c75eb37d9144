#include "mainwin/OutlineView.h"
#include "browser/LoadPage.h"
#include "browser/WebBrowser.h"
#include "mainwin/TreePanel.h"
#include "shell/EnterOpens.h"
#include "shell/ErrorGuard.h"
#include "store/DataModule.h"

namespace lc {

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

// A leaf shows its text; a node with children keeps the page.
void OutlineView::showSelectedEntry()
{
    const int row = tree_->selectedRow();
    if (row < 0 || tree_->selectedHasChildren())
        return;
    data_.outlineTree.setRecNo(row);
    loadPage(page_, data_.outlineText.asString(QStringLiteral("OUTLINE_VALUE_STR")));
}

}  // namespace lc
