#include "shell/Frame.h"
#include "shell/ProgramFolder.h"
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>
#include <stdexcept>

namespace lc {

void stretchedBackground(QWidget *panel, const QString &name, const QString &file)
{
    panel->setObjectName(name);
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#%1 { border-image: url(\"%2\") 0 0 0 0 stretch stretch; }")
                             .arg(name, programFile(QStringLiteral("images/") + file)));
}

void ImageDown(const QString &file, QLabel *control)
{
    const QString path = programFile(QStringLiteral("images/") + file);
    QPixmap p;
    if (!p.load(path))
        throw std::runtime_error(QStringLiteral("无法加载图片：%1").arg(QDir::toNativeSeparators(path)).toStdString());
    control->setPixmap(p);
}

void minimizeApplication()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->showMinimized();
}

namespace {

class DragHandle : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() != QEvent::MouseButtonPress)
            return false;
        QWindow *window = static_cast<QWidget *>(watched)->window()->windowHandle();
        return window && window->startSystemMove();
    }
};

} // namespace

void makeDragHandle(QWidget *handle) { handle->installEventFilter(new DragHandle(handle)); }

} // namespace lc
