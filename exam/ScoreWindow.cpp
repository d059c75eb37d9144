#include "exam/ScoreWindow.h"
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

constexpr int kWidth = 553, kHeight = 284;

QueryGrid *scoreGrid(DataModule &data, QWidget *parent)
{
    const auto centre = Qt::AlignHCenter;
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
    grid->setObjectName(QStringLiteral("RzDBGrid1"));
    grid->setAccessibleName(QStringLiteral("考试成绩"));
    grid->setColumnHidden(0, true);
    grid->setFont(tahoma(13));
    grid->horizontalHeader()->setFont(tahoma(13, true));
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->setDefaultSectionSize(26);
    return grid;
}

}  // namespace

ScoreWindow::ScoreWindow(DataModule &data, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog), data_(data)
{
    setObjectName(QStringLiteral("Frm_Knowledge"));
    setWindowTitle(QStringLiteral("考试成绩"));
    setModal(true);
    setFixedSize(kWidth, kHeight);
    setStyleSheet(QStringLiteral("#Frm_Knowledge { border: 1px solid #0a3f74; background: #eef5fc; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    rzpnlTop = new QWidget(this);
    rzpnlTop->setFixedHeight(34);
    stretchedBackground(rzpnlTop, QStringLiteral("rzpnlTop"), QStringLiteral("KnowledgeTitle.jpg"));
    makeDragHandle(rzpnlTop);
    auto *top = new QHBoxLayout(rzpnlTop);
    top->setContentsMargins(10, 0, 4, 0);
    top->setSpacing(6);
    top->addWidget(picture(rzpnlTop, QStringLiteral("KnowledgeBadge.png")));
    Label1 = hallText(rzpnlTop, QStringLiteral("岚川考典"), 13, true, QStringLiteral("color: white;"));
    top->addWidget(Label1);
    top->addStretch(1);
    imgClose =
        hallButton(rzpnlTop, QStringLiteral("imgClose"), QStringLiteral("imgClose_1.png"), QStringLiteral("关闭"));
    swapPictures(imgClose, QStringLiteral("imgClose_2.jpg"), QStringLiteral("imgClose_3.jpg"),
                 QStringLiteral("imgClose_1.png"));
    top->addWidget(imgClose);
    layout->addWidget(rzpnlTop);

    RzDBGrid1 = scoreGrid(data_, this);
    auto *middle = new QVBoxLayout;
    middle->setContentsMargins(8, 8, 8, 6);
    middle->addWidget(RzDBGrid1);
    layout->addLayout(middle, 1);

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(8, 0, 8, 8);
    bottom->addStretch(1);
    SpeedButton1 = hallButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("KnowledgeReview.png"),
                              QStringLiteral("查看试卷答题情况"));
    bottom->addWidget(SpeedButton1);
    layout->addLayout(bottom);

    connect(SpeedButton1, &PictureButton::clicked, this, guarded([this] { SpeedButton1Click(); }));
    connect(imgClose, &PictureButton::clicked, this, guarded([this] { imgCloseClick(); }));
}

void ScoreWindow::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    guard([this] { FormShow(); });
}

void ScoreWindow::FormShow()
{
    Query &scores = data_.examScores;
    scores.close();
    scores.open();
    RzDBGrid1->refresh();
}

void ScoreWindow::SpeedButton1Click() { accept(); }

void ScoreWindow::imgCloseClick() { accept(); }

}  // namespace lc
