/*
 * Builds the full-screen, borderless login screen of the mock exam and routes its three actions:
 * logging in through the modal candidate window, resuming the stored unfinished attempt, or
 * leaving. The constructor creates the controls once. placeControls then positions them around the
 * window's horizontal centre on every show and resize, and each show also refreshes the resume
 * button from the stored attempt. Starting or resuming closes this window and any exam window
 * still held in exam_, then keeps the new exam window there. exam_ is a QPointer, so a destroyed
 * exam window reads as null.
 */
#include "exam/ExamLoginWindow.h"
#include "exam/CandidateWindow.h"
#include "exam/ExamAttempt.h"
#include "exam/ExamClock.h"
#include "exam/ExamWindow.h"
#include "exam/HallPieces.h"
#include "shell/Dialogs.h"
#include "shell/ErrorGuard.h"
#include "shell/Frame.h"
#include "shell/ModalWindow.h"
#include "shell/PictureButton.h"
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lc {

namespace {

// The design's height; the content stands in the middle of a taller screen.
constexpr int kContentHeight = 540;

// Asked only when an unfinished attempt exists; openCandidateWindow goes on only when askOkCancel
// returns 1, so any other answer keeps both the login screen and the attempt.
const QString kDiscardAttemptQuestion =
    QStringLiteral("您有一场尚未交卷的考试，开始新的考试将放弃它的答题记录，确定开始新的考试吗？");

}  // namespace

// The candidate window has no parent and is owned by candidate_, so it outlives each modal run and
// is reused by every login.
ExamLoginWindow::ExamLoginWindow(DataModule &data)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window), data_(data),
      candidate_(std::make_unique<CandidateWindow>())
{
    setObjectName(QStringLiteral("ExamLoginWindow"));
    setWindowTitle(QStringLiteral("登录考场"));
    // objectName() is set just above and passed here, so setObjectName has to come first.
    stretchedBackground(this, objectName(), QStringLiteral("ExamHallBack.jpg"));
    topPicture_ = picture(this, QStringLiteral("ExamLoginTop.png"));
    topPicture_->setObjectName(QStringLiteral("topPicture"));
    noticePicture_ = picture(this, QStringLiteral("ExamNotice.png"));
    noticePicture_->setObjectName(QStringLiteral("noticePicture"));
    stepsPicture_ = picture(this, QStringLiteral("ExamSteps.png"));
    stepsPicture_->setObjectName(QStringLiteral("stepsPicture"));
    headingLabel_ = hallText(this, QStringLiteral("卫生专业技术资格考试"), 32, true, QStringLiteral("color: white;"));
    headingLabel_->setObjectName(QStringLiteral("headingLabel"));
    headingLabel_->setAlignment(Qt::AlignCenter);
    // A width of 380 pairs with placeControls moving the label to H - 190, which centres it: 190
    // is half of 380.
    headingLabel_->setFixedWidth(380);
    admissionNumberLabel_ = hallText(this, QStringLiteral("准考证号："), 15, true, QStringLiteral("color: #0a3f74;"));
    admissionNumberLabel_->setObjectName(QStringLiteral("admissionNumberLabel"));
    admissionNumberLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A width of 77 pairs with placeControls moving the label to H - 77, so its right-aligned text
    // ends exactly where the edit begins at H.
    admissionNumberLabel_->setFixedWidth(77);
    admissionNumberEdit_ = new QLineEdit(QStringLiteral("00000000001"), this);
    admissionNumberEdit_->setObjectName(QStringLiteral("admissionNumberEdit"));
    admissionNumberEdit_->setAccessibleName(QStringLiteral("准考证号"));
    admissionNumberEdit_->setFont(tahoma(16));
    admissionNumberEdit_->resize(200, 30);
    // Matching the edit's height (30) lets the vertically centred label text line up with the
    // edit, since both sit at top + 170.
    admissionNumberLabel_->setFixedHeight(admissionNumberEdit_->height());
    loginButton_ =
        hallButton(this, QStringLiteral("loginButton"), QStringLiteral("ExamLogin.png"), QStringLiteral("登录考场"));
    leaveButton_ =
        hallButton(this, QStringLiteral("leaveButton"), QStringLiteral("ExamLeave.png"), QStringLiteral("退出考场"));
    resumeButton_ = new QPushButton(this);
    resumeButton_->setObjectName(QStringLiteral("resumeButton"));
    resumeButton_->setAccessibleName(QStringLiteral("继续考试"));
    resumeButton_->setFont(tahoma(12));
    resumeButton_->setCursor(Qt::PointingHandCursor);
    resumeButton_->setStyleSheet(
        QStringLiteral("QPushButton { background: white; color: #0a3f74; border: 1px solid #8aa4bb;"
                       " border-radius: 3px; }"
                       "QPushButton:focus { border: 2px solid #0066cc; }"));
    resumeButton_->setAutoDefault(true);  // Enter presses it when it has the focus
    // Stays hidden until updateResumeButton, called from showEvent, finds an unfinished attempt.
    resumeButton_->hide();
    // Reading order: the number, then the buttons from left to right.
    setTabOrder(admissionNumberEdit_, resumeButton_);
    setTabOrder(resumeButton_, loginButton_);
    setTabOrder(loginButton_, leaveButton_);
    connect(resumeButton_, &QPushButton::clicked, this, guarded([this] { resumeAttempt(); }));
    connect(loginButton_, &PictureButton::clicked, this, guarded([this] { openCandidateWindow(); }));
    connect(leaveButton_, &PictureButton::clicked, this, guarded([this] { leave(); }));
    // showEvent calls this again before placing the controls.
    maximiseOnScreen(this);
}

void ExamLoginWindow::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    maximiseOnScreen(this);
    // This must run before placeControls: it resizes the resume button, and placeControls uses
    // that width to right-align the button against the centre.
    guard([this] { updateResumeButton(); });
    placeControls();
    // Focus starts on the number field, the first entry in the tab order set in the constructor.
    admissionNumberEdit_->setFocus();
}

void ExamLoginWindow::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: guard([this] { openCandidateWindow(); }); break;
    case Qt::Key_Escape: leave(); break;
    default: QWidget::keyPressEvent(e);
    }
}

void ExamLoginWindow::updateResumeButton()
{
    const std::optional<ExamAttempt> attempt = unfinishedAttempt(data_);
    resumeButton_->setVisible(attempt.has_value());
    if (!attempt)
        return;
    // The minutes left are ExamClock::kMinutes minus the stored minutesUsed, so an attempt with 35
    // minutes used shows kMinutes − 35.
    resumeButton_->setText(QStringLiteral("继续考试（剩余%1分钟）").arg(ExamClock::kMinutes - attempt->minutesUsed));
    resumeButton_->adjustSize();
    // adjustSize fits the text, then 16 px of padding is added, and the height is taken from the
    // login button so the row of buttons at top + 218 is even.
    resumeButton_->resize(resumeButton_->width() + 16, loginButton_->height());
}

void ExamLoginWindow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placeControls();
}

void ExamLoginWindow::placeControls()
{
    // H is the horizontal centre, and every control is offset from it. top centres the 540-high
    // design vertically: a height of 1080 gives top 270, while a height of 500 gives (500 − 540) /
    // 2 = −20, which is clamped to 0.
    const int H = width() / 2;
    const int top = std::max(0, (height() - kContentHeight) / 2);
    topPicture_->move(H - 380, top);
    headingLabel_->move(H - 190, top + 30);
    admissionNumberLabel_->move(H - 77, top + 170);
    admissionNumberEdit_->move(H, top + 170);
    loginButton_->move(H, top + 218);
    leaveButton_->move(H + 106, top + 218);
    // The button's right edge sits 10 px left of the centre, so it stands before the login button
    // at H and the leave button at H + 106, whatever width its text gives it.
    resumeButton_->move(H - 10 - resumeButton_->width(), top + 218);
    noticePicture_->move(H - 379, top + 300);
    stepsPicture_->move(H + 10, top + 300);
}

// 开始考试 in the candidate window closes this window and starts a new exam;
// the previous exam window closes first, as the working tables are about to
// hold another paper.
void ExamLoginWindow::openCandidateWindow()
{
    // The lambda runs with the dialog's result; only an accepted candidate window leads on to a
    // new exam.
    runModal(candidate_.get(), this, [this](int result) {
        if (result != QDialog::Accepted)
            return;
        // Without an unfinished attempt there is nothing to discard, so no question is asked.
        if (unfinishedAttempt(data_) && askOkCancel(kDiscardAttemptQuestion) != 1)
            return;
        close();
        if (exam_)
            exam_->closeWithoutAsking();
        exam_ = startExam(data_, candidate_->chosenLevel());
    });
}

// The window of the attempt, if still open, closes first: its state is
// stored. When the attempt has gone meanwhile, the login stays.
void ExamLoginWindow::resumeAttempt()
{
    close();
    if (exam_)
        exam_->closeWithoutAsking();
    // A null result means no attempt could be resumed, so the login screen comes back.
    exam_ = resumeExam(data_);
    if (!exam_)
        show();
}

ExamLoginWindow::~ExamLoginWindow() = default;

void ExamLoginWindow::leave() { close(); }

}  // namespace lc
