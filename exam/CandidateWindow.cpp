/*
 * Builds a frameless modal dialog from pictures, the sample candidate's card lines and a radio
 * group for the title level. placeControls positions every control by absolute coordinates around
 * the window's horizontal centre, and it runs again on each show and resize. The two picture
 * buttons and Enter end the dialog through accept or reject. buildTitleChoice gives each radio
 * button the int of its TitleLevel as its id; chosenIndex reads that id, and chosenLevel turns it
 * back through titleLevel.
 */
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
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

namespace lc {

namespace {

// The height of the whole block of controls, used to centre it vertically. A window 900 px high
// puts the top at 160; a window shorter than 580 px puts it at 0.
constexpr int kContentHeight = 580;
// Both the height of each card line and the step between lines.
constexpr int kCardRowHeight = 25;

}  // namespace

// choices_ is created in the initialiser list because buildTitleChoice adds its buttons to it.
CandidateWindow::CandidateWindow()
    : QDialog(nullptr, Qt::FramelessWindowHint | Qt::Dialog), choices_(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("CandidateWindow"));
    setWindowTitle(QStringLiteral("考生信息"));
    setModal(true);
    stretchedBackground(this, objectName(), QStringLiteral("ExamHallBack.jpg"));
    headingLabel_ = hallText(this, QStringLiteral("卫生专业技术资格考试"), 32, true, QStringLiteral("color: white;"));
    headingLabel_->setObjectName(QStringLiteral("headingLabel"));
    headingLabel_->setAlignment(Qt::AlignCenter);
    // A width of 656, twice 328, centres the text on H once placeControls moves the label to H -
    // 328.
    headingLabel_->setFixedWidth(656);
    ribbonPicture_ = picture(this, QStringLiteral("ExamRibbon.png"));
    ribbonPicture_->setObjectName(QStringLiteral("ribbonPicture"));
    photoPicture_ = picture(this, QStringLiteral("ExamPhoto.png"));
    photoPicture_->setObjectName(QStringLiteral("photoPicture"));
    cardPicture_ = picture(this, QStringLiteral("ExamCard.png"));
    cardPicture_->setObjectName(QStringLiteral("cardPicture"));
    buildCard();
    buildTitleChoice();
    backToLoginButton_ = hallButton(this, QStringLiteral("backToLoginButton"), QStringLiteral("ExamRelogin.png"),
                                    QStringLiteral("重新登录"));
    startButton_ =
        hallButton(this, QStringLiteral("startButton"), QStringLiteral("ExamStart.png"), QStringLiteral("开始考试"));
    connect(backToLoginButton_, &PictureButton::clicked, this, guarded([this] { backToLogin(); }));
    connect(startButton_, &PictureButton::clicked, this, guarded([this] { startChosenExam(); }));
    maximiseOnScreen(this);
}

void CandidateWindow::buildCard()
{
    // The card's labels are kept in cardLines_ in this order, and placeControls places line i at
    // 144 + 25·i.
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
        l->setObjectName(QStringLiteral("cardLine"));
        l->setFixedHeight(kCardRowHeight);
        cardLines_ << l;
    }
}

void CandidateWindow::buildTitleChoice()
{
    titleGroup_ = new QGroupBox(QStringLiteral("选择职称"), this);
    titleGroup_->setObjectName(QStringLiteral("titleGroup"));
    titleGroup_->setFont(tahoma(15, true));
    titleGroup_->setStyleSheet(
        QStringLiteral("QGroupBox { background: rgba(255,255,255,235); border: 1px solid #8fb8dc; border-radius: 4px;"
                       " margin-top: 12px; padding-top: 6px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px;"
                       " color: white; background: #0f5fa8; border-radius: 3px; }"
                       "QRadioButton { color: #0a3f74; font-weight: normal; border: 2px solid transparent;"
                       " border-radius: 3px; padding: 1px 3px; }"
                       // The chosen title wears the program's blue ring while it has the focus.
                       "QRadioButton:focus { border-color: #0066cc; }"));
    auto *row = new QHBoxLayout(titleGroup_);
    // A choice's id in the group is the number of its title level.
    const auto choice = [&](const char *name, const char *caption, TitleLevel level) {
        auto *b = new QRadioButton(QString::fromUtf8(caption), titleGroup_);
        b->setObjectName(QLatin1String(name));
        b->setAccessibleName(b->text());
        b->setFont(tahoma(15));
        b->setCursor(Qt::PointingHandCursor);
        choices_->addButton(b, int(level));
        row->addWidget(b);
        return b;
    };
    choice("seniorChoice", "正高级职称", TitleLevel::Senior);
    // The associate-senior level starts chosen. The window lives on, so a later choice stays.
    choice("associateSeniorChoice", "副高级职称", TitleLevel::AssociateSenior)->setChecked(true);
    // The box sits outside any layout, so it is sized by hand.
    titleGroup_->resize(260, 66);
}

int CandidateWindow::chosenIndex() const { return choices_->checkedId(); }

void CandidateWindow::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Maximising comes before placing, so the coordinates use the current size.
    maximiseOnScreen(this);
    placeControls();
    raise();
    // Focus on the chosen radio button lets the arrow keys move the choice and shows its blue
    // ring.
    if (QAbstractButton *chosen = choices_->checkedButton())
        chosen->setFocus();
}

void CandidateWindow::keyPressEvent(QKeyEvent *e)
{
    // Enter that reaches the dialog starts the exam instead of QDialog's default-button handling.
    // Other keys, Esc among them, go to QDialog, which rejects on Esc.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        guard([this] { startChosenExam(); });
    else
        QDialog::keyPressEvent(e);
}

void CandidateWindow::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    placeControls();
}

void CandidateWindow::placeControls()
{
    // H is the horizontal centre: a width of 1920 gives 960, which puts the heading at x 632.
    const int H = width() / 2;
    const int top = std::max(0, (height() - kContentHeight) / 2);
    headingLabel_->move(H - 328, top);
    ribbonPicture_->move(H - 328, top + 52);
    photoPicture_->move(H - 328, top + 106);
    cardPicture_->move(H - 106, top + 100);
    for (int i = 0; i < cardLines_.size(); ++i)
        cardLines_.at(i)->move(H - 86, top + 144 + i * kCardRowHeight);
    titleGroup_->move(H + 65, top + 446);
    backToLoginButton_->move(H + 60, top + 532);
    // The buttons' row sits 48 px above the bottom of the 580 px block.
    startButton_->move(H + 180, top + 532);
}

// reject ends the modal exec with Rejected.
void CandidateWindow::backToLogin() { reject(); }

// accept ends the modal exec with Accepted.
void CandidateWindow::startChosenExam() { accept(); }

TitleLevel CandidateWindow::chosenLevel() const { return titleLevel(chosenIndex()); }

}  // namespace lc
