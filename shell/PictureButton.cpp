#include "shell/PictureButton.h"
#include <QMouseEvent>
#include <QPixmap>

namespace lc {

PictureButton::PictureButton(QWidget *parent, const QString &picture) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setScaledContents(true);
    if (!picture.isEmpty())
        load(picture);
}

bool PictureButton::load(const QString &file)
{
    QPixmap p;
    if (!p.load(file))
        return false;
    setPixmap(p);
    return true;
}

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
