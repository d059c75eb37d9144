#include "exam/CandidateWindow.h"
#include "exam/ExamPaper.h"
#include "exam/HallPieces.h"
#include "shell/Dialogs.h"
#include "shell/ErrorGuard.h"
#include "shell/Frame.h"
#include "shell/PictureButton.h"
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace lc {

namespace {

constexpr int kContentHeight = 580;
constexpr int kCardRowHeight = 25;

}  // namespace

CandidateWindow::CandidateWindow()
    : QDialog(nullptr, Qt::FramelessWindowHint | Qt::Dialog), choices_(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("Frm_PeopleMachineType"));
    setWindowTitle(QStringLiteral("考生信息"));
    setModal(true);
    stretchedBackground(this, objectName(), QStringLiteral("ExamHallBack.jpg"));
    Label1 = hallText(this, QStringLiteral("卫生专业技术资格考试"), 32, true, QStringLiteral("color: white;"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFixedWidth(656);
    Image2 = picture(this, QStringLiteral("ExamRibbon.png"));
    Image1 = picture(this, QStringLiteral("ExamPhoto.png"));
    Image3 = picture(this, QStringLiteral("ExamCard.png"));
    buildCard();
    buildTitleChoice();
    SpeedButton1 =
        hallButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("ExamRelogin.png"), QStringLiteral("重新登录"));
    SpeedButton2 =
        hallButton(this, QStringLiteral("SpeedButton2"), QStringLiteral("ExamStart.png"), QStringLiteral("开始考试"));
    connect(SpeedButton1, &PictureButton::clicked, this, guarded([this] { SpeedButton1Click(); }));
    connect(SpeedButton2, &PictureButton::clicked, this, guarded([this] { SpeedButton2Click(); }));
    maximiseOnScreen(this);
}

void CandidateWindow::buildCard()
{
    const SampleCandidate &c = kSampleCandidate;
    const QString lines[] = {
        QStringLiteral("姓　　名：") + c.name,
        QStringLiteral("性　　别：") + c.sex,
        QStringLiteral("准考证号：") + c.admissionNumber,
        QStringLiteral("报考专业：") + c.profession,
        QStringLiteral("报考级别：") + c.level,
        QStringLiteral("证件类型：") + c.documentType,
        QStringLiteral("证件号码：") + c.documentNumber,
        QStringLiteral("考　　点：") + c.site,
        QStringLiteral("场　　次：") + c.session,
        QStringLiteral("考　　场：") + c.room,
        QStringLiteral("工作单位：") + c.unit,
    };
    for (const QString &line : lines) {
        QLabel *l = hallText(this, line, 15, false, QStringLiteral("color: #2b3a4a;"));
        l->setFixedHeight(kCardRowHeight);
        candidateLabels << l;
    }
}

void CandidateWindow::buildTitleChoice()
{
    RzRadioGroup1 = new QGroupBox(QStringLiteral("选择职称"), this);
    RzRadioGroup1->setObjectName(QStringLiteral("RzRadioGroup1"));
    RzRadioGroup1->setFont(tahoma(15, true));
    RzRadioGroup1->setStyleSheet(
        QStringLiteral("QGroupBox { background: rgba(255,255,255,235); border: 1px solid #8fb8dc; border-radius: 4px;"
                       " margin-top: 12px; padding-top: 6px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px;"
                       " color: white; background: #0f5fa8; border-radius: 3px; }"
                       "QRadioButton { color: #0a3f74; font-weight: normal; }"));
    auto *row = new QHBoxLayout(RzRadioGroup1);
    const char *const captions[] = {"正高级职称", "副高级职称"};
    for (int i = 0; i < 2; ++i) {
        titleChoices[i] = new QRadioButton(QString::fromUtf8(captions[i]), RzRadioGroup1);
        titleChoices[i]->setAccessibleName(titleChoices[i]->text());
        titleChoices[i]->setFont(tahoma(15));
        titleChoices[i]->setCursor(Qt::PointingHandCursor);
        choices_->addButton(titleChoices[i], i);
        row->addWidget(titleChoices[i]);
    }
    titleChoices[1]->setChecked(true);
    RzRadioGroup1->resize(260, 66);
}

int CandidateWindow::ItemIndex() const { return choices_->checkedId(); }

void CandidateWindow::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    maximiseOnScreen(this);
    FormShow();
    raise();
}

void CandidateWindow::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    FormShow();
}

void CandidateWindow::FormShow()
{
    const int H = width() / 2;
    const int top = std::max(0, (height() - kContentHeight) / 2);
    Label1->move(H - 328, top);
    Image2->move(H - 328, top + 52);
    Image1->move(H - 328, top + 106);
    Image3->move(H - 106, top + 100);
    for (int i = 0; i < candidateLabels.size(); ++i)
        candidateLabels.at(i)->move(H - 86, top + 144 + i * kCardRowHeight);
    RzRadioGroup1->move(H + 65, top + 446);
    SpeedButton1->move(H + 60, top + 532);
    SpeedButton2->move(H + 180, top + 532);
}

void CandidateWindow::SpeedButton1Click() { reject(); }

void CandidateWindow::SpeedButton2Click() { accept(); }

TitleLevel CandidateWindow::chosenLevel() const { return titleLevel(ItemIndex()); }

}  // namespace lc
