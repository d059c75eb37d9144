#include "shell/MessageBox.h"
#include "base/ProgramFolder.h"
#include "shell/Frame.h"
#include "shell/PictureButton.h"
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QVariantAnimation>
#include <QWindow>
#include <algorithm>

namespace lc {

namespace {

struct KindLook {
    const char *caption;
    const char *picture;  // base name of the .ico and .png files
    int yesReturn;
};

const KindLook kLooks[] = {
    {"提示", "MInfo", 1},     {"警告", "MWarning", 1},  {"错误", "MError", 1},
    {"确认", "MQuestion", 1}, {"确认", "MQuestion", 6}, {"确认", "MQuestion", 6},
};

QLabel *band(QWidget *parent, const QRect &r)
{
    auto *l = new QLabel(parent);
    l->setGeometry(r);
    l->setScaledContents(true);
    return l;
}

// Platforms without window opacity (offscreen) still run the fade's time.
bool hasWindowOpacity()
{
    static const bool has = QGuiApplication::platformName() != QLatin1String("offscreen");
    return has;
}

}  // namespace

MessageBox::MessageBox(Kind kind, const QString &viewCaption, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog), ViewCaption(viewCaption), kind_(kind)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(477, 292);
    setFont(tahoma(19));

    rbg1 = band(this, {0, 0, 477, 33});
    rbg1->setPixmap(QPixmap(programFile(QStringLiteral("Images/MsgBand.png"))));
    rbg1->installEventFilter(this);
    rbg2 = band(this, {0, 33, 477, 161});
    rbg2->setPixmap(QPixmap(programFile(QStringLiteral("Images/MsgBody.png"))));
    rbg3 = band(this, {0, 194, 477, 98});
    QPixmap gradient(477, 98);
    QPainter painter(&gradient);
    QLinearGradient g(0, 0, 0, 98);
    g.setColorAt(0, Qt::black);
    g.setColorAt(1, QColor(0x00, 0x66, 0xcc));
    painter.fillRect(gradient.rect(), g);
    painter.end();
    rbg3->setPixmap(gradient);

    imgCapLogo = band(this, {6, 0, 33, 33});
    lblCaption = new QLabel(this);
    lblCaption->move(45, 4);
    lblCaption->setFont(tahoma(19, true));
    lblCaption->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    imgWorkCap = band(this, {19, 93, 64, 64});
    lblText = new QLabel(this);
    lblText->setGeometry(97, 33, 362, 204);  // clear of the right edge
    lblText->setWordWrap(true);
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblText->setStyleSheet(QStringLiteral("color: black; background: transparent;"));

    imgClose = new PictureButton(this, QStringLiteral("关闭"), programFile(QStringLiteral("Images/MsgClose.png")));
    imgClose->setGeometry(449, 0, 27, 22);
    imgYes = new PictureButton(this, QStringLiteral("是"), programFile(QStringLiteral("Images/MsgYes.png")));
    imgNo = new PictureButton(this, QStringLiteral("否"), programFile(QStringLiteral("Images/MsgNo.png")));
    imgCancel = new PictureButton(this, QStringLiteral("取消"), programFile(QStringLiteral("Images/MsgCancel.png")));
    for (PictureButton *b : {imgYes, imgNo, imgCancel})
        b->resize(120, 35);
    connect(imgYes, &PictureButton::clicked, this, [this] { done(YesReturn); });
    connect(imgNo, &PictureButton::clicked, this, [this] { done(NoResult); });
    connect(imgCancel, &PictureButton::clicked, this, [this] { done(CancelResult); });
    connect(imgClose, &PictureButton::clicked, this, [this] { done(CancelResult); });

    fade_ = new QVariantAnimation(this);
    fade_->setDuration(300);
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { showOpacity(v.toReal()); });
    connect(fade_, &QVariantAnimation::finished, this, [this] {
        if (closing_)
            QDialog::done(result());
    });
    FormShow();
}

// Fills the box for its kind and centres it on the screen.
void MessageBox::FormShow()
{
    const Kind kind = kind_;
    const KindLook &look = kLooks[kind];
    lblText->setText(ViewCaption);
    const int grow = growForText();
    YesReturn = look.yesReturn;
    const QString base = QStringLiteral("Images/") + QLatin1String(look.picture);
    QPixmap icon(programFile(base + QStringLiteral(".ico")));
    if (!icon.isNull()) {  // a missing icon also skips the picture
        imgCapLogo->setPixmap(icon);
        imgWorkCap->setPixmap(QPixmap(programFile(base + QStringLiteral(".png"))));
    }
    lblCaption->setText(QString::fromUtf8(look.caption));
    lblCaption->adjustSize();

    imgNo->setVisible(kind == M_YESNO || kind == M_YESNOCANCEL);
    imgCancel->setVisible(kind == M_OKCANCEL || kind == M_YESNOCANCEL);
    imgClose->setVisible(kind != M_YESNO);
    imgClose->setEnabled(kind != M_YESNO);
    const int top = BtnTop + grow;
    switch (kind) {
    case M_OKCANCEL:
        imgYes->move(Btn2Left, top);
        imgCancel->move(Btn3Left, top);
        break;
    case M_YESNO:
        imgYes->move(Btn2Left, top);
        imgNo->move(Btn3Left, top);
        break;
    case M_YESNOCANCEL:
        imgYes->move(Btn1Left, top);
        imgNo->move(Btn2Left, top);
        imgCancel->move(Btn3Left, top);
        break;
    default: imgYes->move(Btn3Left, top);
    }
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move((s.width() - width()) / 2, (s.height() - height()) / 2);
    }
}

// A text taller than the light body would run into the dark button band,
// where black letters cannot be read: the body then grows to hold it, and
// the band, the buttons and the box move down with it. Returns the growth.
int MessageBox::growForText()
{
    const QRect body(0, 33, 477, 161);
    const int margin = 12;
    const int textHeight = lblText->heightForWidth(lblText->width());
    const int grow = std::max(0, textHeight + 2 * margin - body.height());
    if (grow == 0)
        return 0;
    rbg2->setGeometry(body.adjusted(0, 0, 0, grow));
    rbg3->move(0, body.bottom() + 1 + grow);
    lblText->setGeometry(lblText->x(), body.top() + margin, lblText->width(), textHeight);
    imgWorkCap->move(imgWorkCap->x(), body.top() + (body.height() + grow - imgWorkCap->height()) / 2);
    setFixedSize(width(), height() + grow);
    return grow;
}

int MessageBox::exec()
{
    showOpacity(0.0);
    fade(1.0);
    return QDialog::exec();
}

// The first choice counts; the box closes when it has faded out.
void MessageBox::done(int result)
{
    if (closing_)
        return;
    closing_ = true;
    setResult(result);
    fade(0.0);
}

// From the opacity shown now, so a choice during the fade-in fades out from there.
void MessageBox::fade(qreal to)
{
    fade_->stop();
    fade_->setStartValue(opacity_);
    fade_->setEndValue(to);
    fade_->start();
}

void MessageBox::showOpacity(qreal opacity)
{
    opacity_ = opacity;
    if (hasWindowOpacity())
        setWindowOpacity(opacity);
}

void MessageBox::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        done(YesReturn);
        return;
    }
    if (e->key() == Qt::Key_Escape)
        return;  // only the buttons close the box
    QDialog::keyPressEvent(e);
}

// Dragging by the top band.
bool MessageBox::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == rbg1 && e->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton && windowHandle()) {
        windowHandle()->startSystemMove();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

}  // namespace lc
