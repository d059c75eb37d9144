/*
 * Makes a QLabel act as a focusable button that assistive tools can see and press. A mouse press
 * shifts the label one pixel down and right and the release shifts it back, emitting clicked only
 * for a left-button release inside it; Enter, Space and the accessible press action all go through
 * click(). The accessible interface comes from a factory installed on the first construction, and
 * it reports the current mark as the selected state.
 */
#include "shell/PictureButton.h"
#include "shell/ScreenPicture.h"
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace lc {

namespace {

// A picture button as assistive tools see it: a button named by its word,
// with the press action.
class AccessiblePictureButton : public QAccessibleWidget {
public:
    explicit AccessiblePictureButton(PictureButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // setCurrent sends the matching state-change event whenever this value flips.
        s.selected = static_cast<PictureButton *>(widget())->isCurrent();
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && widget()->isEnabled())
            static_cast<PictureButton *>(widget())->click();
    }
};

// The blue of the program's title bars and message boxes.
QColor focusRingColour() { return QColor(0x00, 0x66, 0xcc); }

QAccessibleInterface *accessiblePictureButton(const QString &className, QObject *object)
{
    // Returning null lets Qt fall back to other factories and its default interface.
    if (className == QLatin1String(PictureButton::staticMetaObject.className()))
        return new AccessiblePictureButton(static_cast<PictureButton *>(object));
    return nullptr;
}

}  // namespace

PictureButton::PictureButton(QWidget *parent, const QString &word, const QString &picture) : QLabel(parent)
{
    // A function-local static runs installFactory once, on the first button made, however many
    // buttons follow.
    static const bool installed = (QAccessible::installFactory(accessiblePictureButton), true);
    Q_UNUSED(installed);
    setAccessibleName(word);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setScaledContents(true);
    if (!picture.isEmpty())
        load(picture);
}

bool PictureButton::load(const QString &file)
{
    const QPixmap p = screenPicture(file);
    if (p.isNull())
        return false;
    setPixmap(p);
    return true;
}

void PictureButton::click() { emit clicked(); }

void PictureButton::setCurrent(bool current)
{
    if (current == current_)
        return;
    current_ = current;
    emit currentChanged(current);
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void PictureButton::mousePressEvent(QMouseEvent *e)
{
    // down_ keeps a second press, such as another mouse button, from shifting the picture twice.
    if (!down_) {
        down_ = true;
        move(pos() + QPoint(1, 1));
    }
    emit pressed();
    e->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent *e)
{
    // A release without a recorded press is ignored. Any button undoes the shift, but clicked
    // needs the left button released inside the rect, so dragging off cancels.
    if (!down_)
        return;
    down_ = false;
    move(pos() - QPoint(1, 1));
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

void PictureButton::enterEvent(QEnterEvent *e)
{
    QLabel::enterEvent(e);
    emit entered();
}

void PictureButton::leaveEvent(QEvent *e)
{
    QLabel::leaveEvent(e);
    emit left();
}

void PictureButton::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Only unmodified keys, or keypad Enter, press the button; with other modifiers the key
        // goes on to QLabel.
        if (e->modifiers() != Qt::NoModifier && e->modifiers() != Qt::KeypadModifier) {
            QLabel::keyPressEvent(e);
            return;
        }
        e->accept();
        click();
        return;
    default: QLabel::keyPressEvent(e);
    }
}

void PictureButton::paintEvent(QPaintEvent *e)
{
    QLabel::paintEvent(e);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(focusRingColour(), 2));
    painter.setBrush(Qt::NoBrush);
    // The 2-pixel ring is inset by 1 so the pen stays within the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
    // A white line inside keeps the ring clear on the blue pictures too.
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
}

}  // namespace lc
