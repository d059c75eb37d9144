#include "shell/PictureButton.h"
#include "shell/ScreenPicture.h"
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPixmap>

namespace lc {

namespace {

// A picture button as assistive tools see it: a button named by its word,
// with the press action.
class AccessiblePictureButton : public QAccessibleWidget {
public:
    explicit AccessiblePictureButton(PictureButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && widget()->isEnabled())
            static_cast<PictureButton *>(widget())->click();
    }
};

QAccessibleInterface *accessiblePictureButton(const QString &className, QObject *object)
{
    if (className == QLatin1String(PictureButton::staticMetaObject.className()))
        return new AccessiblePictureButton(static_cast<PictureButton *>(object));
    return nullptr;
}

}  // namespace

PictureButton::PictureButton(QWidget *parent, const QString &word, const QString &picture) : QLabel(parent)
{
    static const bool installed = (QAccessible::installFactory(accessiblePictureButton), true);
    Q_UNUSED(installed);
    setAccessibleName(word);
    setCursor(Qt::PointingHandCursor);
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

void PictureButton::mousePressEvent(QMouseEvent *e)
{
    if (!down_) {
        down_ = true;
        move(pos() + QPoint(1, 1));
    }
    emit pressed();
    e->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent *e)
{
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

}  // namespace lc
