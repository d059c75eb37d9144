#include "mainwin/QuestionBankView.h"
#include "mainwin/ChapterList.h"
#include "mainwin/TreePanel.h"
#include "shell/EnterOpens.h"
#include "shell/ErrorGuard.h"
#include "shell/Frame.h"
#include "shell/QueryGrid.h"
#include "store/DataModule.h"
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>

namespace lc {

namespace {

QueryGrid *chapterGrid(DataModule &data)
{
    auto *grid =
        new QueryGrid([&data]() { return &data.chapterList; },
                      {{QStringLiteral("chapters"), QStringLiteral("章节"), 88, Qt::AlignLeft},
                       {QStringLiteral("TREE_TITLE"), QStringLiteral("标题"), 388, Qt::AlignLeft, Qt::AlignHCenter},
                       {QStringLiteral("problem_count"), QStringLiteral("总题数"), 90, Qt::AlignHCenter},
                       {QStringLiteral("practised"), QStringLiteral("已练"), 90, Qt::AlignHCenter},
                       {QStringLiteral("accuracy"), QStringLiteral("正确率"), 90, Qt::AlignHCenter}});
    grid->setObjectName(QStringLiteral("chapterGrid"));
    grid->setFont(tahoma(13));
    grid->horizontalHeader()->setFont(tahoma(16));
    grid->setStyleSheet(QStringLiteral("QTableView { selection-background-color: #21aff3; selection-color: white; }"));
    grid->verticalHeader()->setDefaultSectionSize(28);
    // The title takes the width the window gains, so a maximised grid is filled.
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    return grid;
}

}  // namespace

QuestionBankView::QuestionBankView(DataModule &data, QWidget *parent)
    : QWidget(parent), data_(data),
      tree_(styledTree(QStringLiteral("questionSetTree"),
                       {QStringLiteral("TREE_ID"), QStringLiteral("ICO_TREE_ID"), QStringLiteral("TREE_TITLE")},
                       browsingPictures())),
      chapters_(chapterGrid(data))
{
    setObjectName(QStringLiteral("questionBankView"));
    layTreeAndView(this, tree_, chapters_);
    connect(tree_, &QTreeWidget::itemClicked, this, guarded([this] { listSelectedSet(); }));
    connect(chapters_, &QTableView::doubleClicked, this, guarded([this] { openCurrentChapter(); }));
    openOnEnter(tree_, guarded([this] { listSelectedSet(); }));
    openOnEnter(chapters_, guarded([this] { openCurrentChapter(); }));
}

bool QuestionBankView::event(QEvent *e)
{
    // Back from a practice window (the window passes its activation on to
    // its visible children): its answers show in the progress columns.
    if (e->type() == QEvent::WindowActivate && data_.chapterList.active())
        guard([this] { showProgress(); });
    return QWidget::event(e);
}

void QuestionBankView::showProgress()
{
    const int row = chapters_->currentIndex().row();
    data_.chapterList.open();
    chapters_->refresh();
    if (row >= 0 && row < chapters_->model()->rowCount())
        chapters_->selectRow(row);
}

void QuestionBankView::open()
{
    tree_->fill(data_.questionSetTree);
    tree_->collapseAndSelect({0, 1}, 1);
    listSelectedSet();
}

void QuestionBankView::reload()
{
    tree_->fill(data_.questionSetTree);
    chapters_->refresh();
}

// A question set lists its chapters with their question counts; the list is
// shown again even when building it failed, so it never shows stale rows.
void QuestionBankView::listSelectedSet()
{
    QCoreApplication::processEvents();
    const int row = tree_->selectedRow();
    if (row < 0 || tree_->selectedHasChildren())
        return;
    Query &sets = data_.questionSetTree;
    sets.setRecNo(row);
    const qint64 questionSet = sets.asInt(QStringLiteral("TREE_ID"));
    try {
        rebuildChapterList(data_, questionSet);
    } catch (...) {
        chapters_->refresh();
        throw;
    }
    chapters_->refresh();
}

// The chapter of the list's current row; none while the list has no row.
void QuestionBankView::openCurrentChapter()
{
    ChapterRow chapter;
    if (currentChapter(data_, chapter))
        emit practiceRequested(chapter);
}

}  // namespace lc
