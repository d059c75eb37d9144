#include "exam/ExamLoginWindow.h"
#include "exam/CandidateWindow.h"
#include "exam/ExamWindow.h"
#include "exam/HallPieces.h"
#include "shell/ErrorGuard.h"
#include "shell/Frame.h"
#include "shell/ModalWindow.h"
#include "shell/PictureButton.h"
#include <QLabel>
#include <QLineEdit>

namespace lc {

namespace {

// The design's height; the content stands in the middle of a taller screen.
constexpr int kContentHeight = 540;

}  // namespace

ExamLoginWindow::ExamLoginWindow(DataModule &data)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window), data_(data),
      candidate_(std::make_unique<CandidateWindow>())
{
    setObjectName(QStringLiteral("Frm_PeopleMachineLogin"));
    setWindowTitle(QStringLiteral("登录考场"));
    stretchedBackground(this, objectName(), QStringLiteral("ExamHallBack.jpg"));
    Image1 = picture(this, QStringLiteral("ExamLoginTop.png"));
    Image2 = picture(this, QStringLiteral("ExamNotice.png"));
    Image3 = picture(this, QStringLiteral("ExamSteps.png"));
    Label1 = hallText(this, QStringLiteral("卫生专业技术资格考试"), 32, true, QStringLiteral("color: white;"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFixedWidth(380);
    Label2 = hallText(this, QStringLiteral("准考证号："), 15, true, QStringLiteral("color: #0a3f74;"));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2->setFixedWidth(77);
    Edit1 = new QLineEdit(QStringLiteral("00000000001"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleName(QStringLiteral("准考证号"));
    Edit1->setFont(tahoma(16));
    Edit1->resize(200, 30);
    Label2->setFixedHeight(Edit1->height());
    RzBitBtn1 =
        hallButton(this, QStringLiteral("RzBitBtn1"), QStringLiteral("ExamLogin.png"), QStringLiteral("登录考场"));
    RzBitBtn2 =
        hallButton(this, QStringLiteral("RzBitBtn2"), QStringLiteral("ExamLeave.png"), QStringLiteral("退出考场"));
    connect(RzBitBtn1, &PictureButton::clicked, this, guarded([this] { RzBitBtn1Click(); }));
    connect(RzBitBtn2, &PictureButton::clicked, this, guarded([this] { RzBitBtn2Click(); }));
    maximiseOnScreen(this);
}

void ExamLoginWindow::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    maximiseOnScreen(this);
    FormShow();
}

void ExamLoginWindow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    FormShow();
}

void ExamLoginWindow::FormShow()
{
    const int H = width() / 2;
    const int top = std::max(0, (height() - kContentHeight) / 2);
    Image1->move(H - 380, top);
    Label1->move(H - 190, top + 30);
    Label2->move(H - 77, top + 170);
    Edit1->move(H, top + 170);
    RzBitBtn1->move(H, top + 218);
    RzBitBtn2->move(H + 106, top + 218);
    Image2->move(H - 379, top + 300);
    Image3->move(H + 10, top + 300);
}

// 开始考试 in the candidate window closes this window and starts a new exam;
// the previous exam window closes first, as the working tables are about to
// hold another paper.
void ExamLoginWindow::RzBitBtn1Click()
{
    runModal(candidate_.get(), this, [this](int result) {
        if (result != QDialog::Accepted)
            return;
        close();
        if (exam_)
            exam_->close();
        exam_ = startExam(data_, candidate_->chosenLevel());
    });
}

ExamLoginWindow::~ExamLoginWindow() = default;

void ExamLoginWindow::RzBitBtn2Click() { close(); }

}  // namespace lc
