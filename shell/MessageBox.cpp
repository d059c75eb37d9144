#include "shell/MessageBox.h"
#include "base/ProgramFolder.h"
#include "shell/Frame.h"
#include "shell/PictureButton.h"
#include "shell/ScreenPicture.h"
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QVariantAnimation>
#include <algorithm>

namespace lc {

namespace {

struct KindLook {
    const char *caption;
    const char *picture;  // base name of the .ico and .png files
    int yesResult;
};

const KindLook kLooks[] = {
    {"提示", "MInfo", 1},     {"警告", "MWarning", 1},  {"错误", "MError", 1},
    {"确认", "MQuestion", 1}, {"确认", "MQuestion", 6}, {"确认", "MQuestion", 6},
};

// The light body between the title band and the dark button band.
constexpr QRect kBody(0, 33, 477, 161);
// The places of the buttons in their row: a single button takes the right
// place, two the middle and right ones.
constexpr int kLeftButtonX = 120, kMiddleButtonX = 200, kRightButtonX = 330, kButtonRowY = 222;

QLabel *scaledLabel(QWidget *parent, const char *name, const QRect &r)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    l->setScaledContents(true);
    return l;
}

PictureButton *button(QWidget *parent, const char *name, const QString &word, const QString &picture)
{
    auto *b = new PictureButton(parent, word, programFile(QStringLiteral("Images/") + picture));
    b->setObjectName(QLatin1String(name));
    return b;
}

// Platforms without window opacity (offscreen) still run the fade's time.
bool hasWindowOpacity()
{
    static const bool has = QGuiApplication::platformName() != QLatin1String("offscreen");
    return has;
}

}  // namespace

MessageBox::MessageBox(Kind kind, const QString &text, QWidget *parent, const QString &caption)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog), kind_(kind)
{
    setObjectName(QStringLiteral("MessageBox"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(477, 292);
    setFont(tahoma(19));
    buildBands();
    buildButtons();

    fade_ = new QVariantAnimation(this);
    fade_->setDuration(300);
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { showOpacity(v.toReal()); });
    connect(fade_, &QVariantAnimation::finished, this, [this] {
        if (closing_)
            QDialog::done(result());
    });
    showKind(text, caption);
    centreOnScreen();
}

// The three bands, top to bottom, and what lies on them: the caption with
// its icon, the kind's picture and the text.
void MessageBox::buildBands()
{
    titleBand_ = scaledLabel(this, "titleBand", {0, 0, 477, 33});
    titleBand_->setPixmap(screenPicture(programFile(QStringLiteral("Images/MsgBand.png"))));
    makeDragHandle(titleBand_);
    bodyBand_ = scaledLabel(this, "bodyBand", kBody);
    bodyBand_->setPixmap(screenPicture(programFile(QStringLiteral("Images/MsgBody.png"))));
    buttonBand_ = scaledLabel(this, "buttonBand", {0, 194, 477, 98});
    QPixmap gradient(477, 98);
    QPainter painter(&gradient);
    QLinearGradient g(0, 0, 0, 98);
    g.setColorAt(0, Qt::black);
    g.setColorAt(1, QColor(0x00, 0x66, 0xcc));
    painter.fillRect(gradient.rect(), g);
    painter.end();
    buttonBand_->setPixmap(gradient);

    captionIcon_ = scaledLabel(this, "captionIcon", {6, 0, 33, 33});
    captionLabel_ = new QLabel(this);
    captionLabel_->setObjectName(QStringLiteral("captionLabel"));
    captionLabel_->move(45, 4);
    captionLabel_->setFont(tahoma(19, true));
    captionLabel_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    kindPicture_ = scaledLabel(this, "kindPicture", {19, 93, 64, 64});
    textLabel_ = new QLabel(this);
    textLabel_->setObjectName(QStringLiteral("textLabel"));
    textLabel_->move(97, kBody.top());  // placed by growForText
    textLabel_->setWordWrap(true);
    textLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    textLabel_->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    // A path or an address in the text can be selected and copied.
    textLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void MessageBox::buildButtons()
{
    // Made in the order Tab walks them; 是 has the focus when the box opens.
    yesButton_ = button(this, "yesButton", QStringLiteral("是"), QStringLiteral("MsgYes.png"));
    noButton_ = button(this, "noButton", QStringLiteral("否"), QStringLiteral("MsgNo.png"));
    cancelButton_ = button(this, "cancelButton", QStringLiteral("取消"), QStringLiteral("MsgCancel.png"));
    closeButton_ = button(this, "closeButton", QStringLiteral("关闭"), QStringLiteral("MsgClose.png"));
    closeButton_->setGeometry(449, 0, 27, 22);
    yesButton_->setFocus();
    for (PictureButton *b : {yesButton_, noButton_, cancelButton_})
        b->resize(120, 35);
    connect(yesButton_, &PictureButton::clicked, this, [this] { done(yesResult()); });
    connect(noButton_, &PictureButton::clicked, this, [this] { done(NoResult); });
    connect(cancelButton_, &PictureButton::clicked, this, [this] { done(CancelResult); });
    connect(closeButton_, &PictureButton::clicked, this, [this] { done(CancelResult); });
}

// Fills the box for its kind: the text, the caption, the pictures and the buttons.
void MessageBox::showKind(const QString &text, const QString &caption)
{
    const KindLook &look = kLooks[kind_];
    textLabel_->setText(text);
    const int grow = growForText();
    const QString base = QStringLiteral("Images/") + QLatin1String(look.picture);
    QPixmap icon(programFile(base + QStringLiteral(".ico")));
    if (!icon.isNull()) {  // a missing icon also skips the picture
        captionIcon_->setPixmap(icon);
        kindPicture_->setPixmap(screenPicture(programFile(base + QStringLiteral(".png"))));
    }
    captionLabel_->setText(caption.isEmpty() ? QString::fromUtf8(look.caption) : caption);
    captionLabel_->adjustSize();

    noButton_->setVisible(kind_ == YesNo || kind_ == YesNoCancel);
    cancelButton_->setVisible(kind_ == OkCancel || kind_ == YesNoCancel);
    closeButton_->setVisible(kind_ != YesNo);
    closeButton_->setEnabled(kind_ != YesNo);
    placeButtons(kButtonRowY + grow);
}

void MessageBox::placeButtons(int top)
{
    switch (kind_) {
    case OkCancel:
        yesButton_->move(kMiddleButtonX, top);
        cancelButton_->move(kRightButtonX, top);
        break;
    case YesNo:
        yesButton_->move(kMiddleButtonX, top);
        noButton_->move(kRightButtonX, top);
        break;
    case YesNoCancel:
        yesButton_->move(kLeftButtonX, top);
        noButton_->move(kMiddleButtonX, top);
        cancelButton_->move(kRightButtonX, top);
        break;
    default: yesButton_->move(kRightButtonX, top);
    }
}

void MessageBox::centreOnScreen()
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move((s.width() - width()) / 2, (s.height() - height()) / 2);
    }
}

// The text lies on the light body with a margin on every side, centred
// between the top and the dark button band, where black letters could not
// be read. A text taller than the body makes it grow to hold it, and the
// band, the buttons and the box move down with it. Returns the growth.
int MessageBox::growForText()
{
    const int margin = 14;
    textLabel_->ensurePolished();
    const int textWidth = kBody.right() + 1 - margin - textLabel_->x();
    const int textHeight = textLabel_->heightForWidth(textWidth);
    const int grow = std::max(0, textHeight + 2 * margin - kBody.height());
    textLabel_->setGeometry(textLabel_->x(), kBody.top() + margin, textWidth, kBody.height() + grow - 2 * margin);
    if (grow == 0)
        return 0;
    bodyBand_->setGeometry(kBody.adjusted(0, 0, 0, grow));
    buttonBand_->move(0, kBody.bottom() + 1 + grow);
    kindPicture_->move(kindPicture_->x(), kBody.top() + (kBody.height() + grow - kindPicture_->height()) / 2);
    setFixedSize(width(), height() + grow);
    return grow;
}

void MessageBox::nameChoices(const QString &yesWord, const QString &yesPicture, const QString &cancelWord,
                             const QString &cancelPicture)
{
    yesButton_->load(programFile(QStringLiteral("Images/") + yesPicture));
    yesButton_->setAccessibleName(yesWord);
    cancelButton_->load(programFile(QStringLiteral("Images/") + cancelPicture));
    cancelButton_->setAccessibleName(cancelWord);
}

int MessageBox::yesResult() const { return kLooks[kind_].yesResult; }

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
        done(yesResult());
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        if (closeButton_->isEnabled())  // a yes/no question has no way out but its answers
            done(CancelResult);
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace lc
