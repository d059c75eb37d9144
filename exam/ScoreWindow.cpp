/*
 * Builds the frameless, modal score dialog: a title bar with badge, name and close picture, a grid
 * over the data module's examScores query, a total line, and a review button. On each showing it
 * centres itself on the primary screen and re-runs the query. The grid and total therefore show
 * the rows of the latest hand-in. Both buttons call showReview, which accepts the dialog.
 */
#include "exam/ScoreWindow.h"
#include "exam/ExamScore.h"
#include "exam/HallPieces.h"
#include "shell/ErrorGuard.h"
#include "shell/Frame.h"
#include "shell/PictureButton.h"
#include "shell/QueryGrid.h"
#include "store/DataModule.h"
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace lc {

namespace {

// The visible column widths, 118 + 5 × 72 = 478, plus 18 pixels of margins fit within the fixed
// width of 553.
constexpr int kWidth = 553, kHeight = 314;

QueryGrid *scoreGrid(DataModule &data, QWidget *parent)
{
    const auto centre = Qt::AlignHCenter;
    // The grid reaches the query through a lambda that captures the DataModule by reference, so
    // the module must outlive the grid.
    auto *grid =
        new QueryGrid([&data]() { return &data.examScores; },
                      {{QStringLiteral("SUBJECT_TYPE_ID"), QStringLiteral("科目ID"), 0, centre},
                       {QStringLiteral("SUBJECT_TYPE_TITLE"), QStringLiteral("题型名称"), 118, Qt::AlignLeft},
                       {QStringLiteral("PROBLEM_TOTAL"), QStringLiteral("试题数目"), 72, centre, centre},
                       {QStringLiteral("RIGHT_TOTAL"), QStringLiteral("答对数目"), 72, centre, centre},
                       {QStringLiteral("SCORE_TOTAL"), QStringLiteral("总分"), 72, centre, centre},
                       {QStringLiteral("SCORE"), QStringLiteral("得分"), 72, centre, centre},
                       {QStringLiteral("ACCURACY"), QStringLiteral("正确率"), 72, centre, centre, QStringLiteral("%")}},
                      parent);
    grid->setObjectName(QStringLiteral("scoreGrid"));
    grid->setAccessibleName(QStringLiteral("考试成绩"));
    // The ID column stays in the grid but is not shown.
    grid->setColumnHidden(0, true);
    grid->setFont(tahoma(13));
    grid->horizontalHeader()->setFont(tahoma(13, true));
    // The last column takes whatever width is left.
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->setDefaultSectionSize(26);
    return grid;
}

}  // namespace

ScoreWindow::ScoreWindow(DataModule &data, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog), data_(data)
{
    setObjectName(QStringLiteral("ScoreWindow"));
    setWindowTitle(QStringLiteral("考试成绩"));
    setModal(true);
    setFixedSize(kWidth, kHeight);
    // The ID selector limits the border and background to the dialog itself, so child widgets do
    // not inherit them.
    setStyleSheet(QStringLiteral("#ScoreWindow { border: 1px solid #0a3f74; background: #eef5fc; }"));
    auto *layout = new QVBoxLayout(this);
    // One-pixel margins keep the style sheet's border visible around the title bar and content.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    auto *titleBar = new QWidget(this);
    titleBar->setFixedHeight(34);
    stretchedBackground(titleBar, QStringLiteral("titleBar"), QStringLiteral("KnowledgeTitle.jpg"));
    makeDragHandle(titleBar);
    auto *top = new QHBoxLayout(titleBar);
    top->setContentsMargins(10, 0, 4, 0);
    top->setSpacing(6);
    top->addWidget(picture(titleBar, QStringLiteral("KnowledgeBadge.png")));
    top->addWidget(hallText(titleBar, QStringLiteral("岚川考典"), 13, true, QStringLiteral("color: white;")));
    top->addStretch(1);
    PictureButton *closeButton =
        hallButton(titleBar, QStringLiteral("closeButton"), QStringLiteral("imgClose_1.png"), QStringLiteral("关闭"));
    swapPictures(closeButton, QStringLiteral("imgClose_2.jpg"), QStringLiteral("imgClose_3.jpg"),
                 QStringLiteral("imgClose_1.png"));
    top->addWidget(closeButton);
    layout->addWidget(titleBar);

    scoreGrid_ = scoreGrid(data_, this);
    auto *middle = new QVBoxLayout;
    middle->setContentsMargins(8, 8, 8, 6);
    middle->addWidget(scoreGrid_);
    // Created empty; loadScores sets its text on every showing, and the layout sizes it.
    totalLabel_ = hallText(this, QString(), 15, true, QStringLiteral("color: #0a3f74;"));
    totalLabel_->setObjectName(QStringLiteral("totalLabel"));
    middle->addSpacing(4);
    middle->addWidget(totalLabel_);
    layout->addLayout(middle, 1);

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(8, 0, 8, 8);
    bottom->addStretch(1);
    PictureButton *reviewButton = hallButton(this, QStringLiteral("reviewButton"),
                                             QStringLiteral("KnowledgeReview.png"), QStringLiteral("查看试卷答题情况"));
    bottom->addWidget(reviewButton);
    layout->addLayout(bottom);

    connect(reviewButton, &PictureButton::clicked, this, guarded([this] { showReview(); }));
    // The close picture also leads to showReview rather than reject, so clicking either button
    // gives the Accepted result.
    connect(closeButton, &PictureButton::clicked, this, guarded([this] { showReview(); }));
}

void ScoreWindow::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Centred after the base show, using the fixed size; with no primary screen the position is
    // left as it is.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The load goes through guard, like the button handlers, which go through guarded.
    guard([this] { loadScores(); });
}

void ScoreWindow::loadScores()
{
    Query &scores = data_.examScores;
    // Closing before opening re-runs the query, so rows of an earlier hand-in are not shown; the
    // grid refresh must follow the reopen.
    scores.close();
    scores.open();
    scoreGrid_->refresh();
    // The total line is computed from the data module separately from the grid's rows.
    totalLabel_->setText(totalLine(examTotal(data_)));
}

void ScoreWindow::showReview() { accept(); }

}  // namespace lc
