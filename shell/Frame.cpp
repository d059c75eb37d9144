/*
 * Helpers shared by the frameless windows: labels and panels showing pictures of the program's
 * images folder, the status bar, and small objects that work as event filters to add one behaviour
 * each. MinimizedTogether and FirstShow delete themselves after their single use, while FixedFrame
 * and DragHandle are children of the widget they watch and live as long as it. showPicture throws
 * when a picture cannot be loaded; the slots made by swapPictures and the work of runOnFirstShow
 * run under guard, so such an error ends in a message box.
 */
#include "shell/Frame.h"
#include "base/ProgramFolder.h"
#include "shell/ErrorGuard.h"
#include "shell/PictureButton.h"
#include "shell/ScreenPicture.h"
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <optional>
#include <stdexcept>

namespace lc {

QFont tahoma(int pixels, bool bold)
{
    QFont f;
    // The second family is the fallback where Tahoma is absent, and it also supplies the Chinese
    // glyphs.
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Noto Sans CJK SC")});
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QWidget *statusBar(QWidget *parent, QLabel *(&panels)[4])
{
    auto *bar = new QWidget(parent);
    bar->setFixedHeight(33);
    stretchedBackground(bar, QStringLiteral("statusBar"), QStringLiteral("MainBottom.jpg"));
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const struct {
        const char *text;
        int width;
        Qt::Alignment align;
    } texts[] = {
        {"正式版试题量：", 180, Qt::AlignLeft},
        {"题型最全、最新            市场口碑最好", 300, Qt::AlignHCenter},
        {"岚川考典-职称考试首选品牌", 200, Qt::AlignLeft},
        // The last panel takes the rest of the bar, so its text is not cut off.
        {"通关率第一的职考辅助软件", 0, Qt::AlignHCenter},
    };
    for (int i = 0; i < 4; ++i) {
        auto *l = new QLabel(QString::fromUtf8(texts[i].text), bar);
        l->setAlignment(texts[i].align | Qt::AlignVCenter);
        l->setStyleSheet(QStringLiteral("color: white; padding: 0 6px; border-right: 1px solid rgba(255,255,255,60);"));
        if (texts[i].width)
            l->setFixedWidth(texts[i].width);
        // A width of 0 means no fixed width and a stretch of 1, so only that panel takes up the
        // leftover space.
        layout->addWidget(l, texts[i].width ? 0 : 1);
        panels[i] = l;
    }
    makeDragHandle(bar);
    return bar;
}

void stretchedBackground(QWidget *panel, const QString &name, const QString &file)
{
    panel->setObjectName(name);
    panel->setAttribute(Qt::WA_StyledBackground);
    // The selector by object name keeps the border image on the panel alone; a bare rule would be
    // inherited by every child widget, which would each draw it again.
    panel->setStyleSheet(QStringLiteral("#%1 { border-image: url(\"%2\") 0 0 0 0 stretch stretch; }")
                             .arg(name, programFile(QStringLiteral("images/") + file)));
}

QLabel *picture(QWidget *parent, const QString &file, const QRect &place)
{
    auto *l = new QLabel(parent);
    l->setScaledContents(true);
    const QPixmap p = screenPicture(programFile(QStringLiteral("images/") + file));
    l->setPixmap(p);
    // A null `place` uses the picture's size in device-independent pixels: a 200×80 pixmap at
    // device pixel ratio 2 gives a 100×40 label at (0,0).
    l->setGeometry(place.isNull() ? QRect(QPoint(0, 0), p.deviceIndependentSize().toSize()) : place);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

void showPicture(const QString &file, QLabel *control)
{
    const QString path = programFile(QStringLiteral("images/") + file);
    const QPixmap p = screenPicture(path);
    // Throwing before setPixmap leaves the old picture in place; the caller's guard shows the
    // message.
    if (p.isNull())
        throw std::runtime_error(QStringLiteral("无法加载图片：%1").arg(QDir::toNativeSeparators(path)).toStdString());
    control->setPixmap(p);
}

void swapPictures(PictureButton *button, const QString &enter, const QString &press, const QString &leave)
{
    // Each slot is wrapped by guarded, so a missing picture file is reported in a box instead of
    // leaving the signal's emitter through an exception.
    QObject::connect(button, &PictureButton::entered, button, guarded([button, enter] { showPicture(enter, button); }));
    QObject::connect(button, &PictureButton::pressed, button, guarded([button, press] { showPicture(press, button); }));
    QObject::connect(button, &PictureButton::left, button, guarded([button, leave] { showPicture(leave, button); }));
}

namespace {

// Windows minimised together: when one of them leaves the minimised state,
// the others are restored, and the one the user restored stays in front.
class MinimizedTogether : public QObject {
public:
    // Parented to the application, not to a window, so it outlives the minimised windows until one
    // of them is restored.
    explicit MinimizedTogether(const QList<QWidget *> &windows) : QObject(qApp)
    {
        for (QWidget *w : windows) {
            windows_ << w;
            w->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        auto *restored = static_cast<QWidget *>(watched);
        // done_ stops the nested state changes, which come from restoring the other windows below
        // and pass through this same filter, from starting the restore again.
        if (e->type() != QEvent::WindowStateChange || restored->isMinimized() || done_)
            return false;
        done_ = true;
        // A window destroyed while minimised is null in its QPointer and is skipped.
        for (const QPointer<QWidget> &w : std::as_const(windows_))
            if (w && w != restored && w->isMinimized())
                w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        restored->raise();
        restored->activateWindow();
        // deleteLater, because the object is still inside its own eventFilter call.
        deleteLater();
        return false;
    }

private:
    QList<QPointer<QWidget>> windows_;
    bool done_ = false;
};

// Keeps a window at its fixed size whenever it comes back from being maximised.
class FixedFrame : public QObject {
public:
    FixedFrame(QWidget *window, QSize design) : QObject(window), window_(window), design_(design)
    {
        window->installEventFilter(this);
    }

    void fix()
    {
        const QRect area = window_->screen()->availableGeometry();
        // The design size is cut to the screen's free area: design 1024×768 on an area of 1366×728
        // gives a fixed size of 1024×728.
        window_->setFixedSize(design_.boundedTo(area.size()));
    }

    void place()
    {
        const QRect area = window_->screen()->availableGeometry();
        // Centres in the available area: area (0,0,1366,728) and window 1024×728 give (171,0).
        window_->move(area.topLeft() + QPoint(area.width() - window_->width(), area.height() - window_->height()) / 2);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Any state change that leaves the window not maximised restores the fixed size that
        // setFrameMaximized lifted.
        if (e->type() == QEvent::WindowStateChange && !(window_->windowState() & Qt::WindowMaximized))
            fix();
        return false;
    }

private:
    QWidget *window_;
    const QSize design_;
};

}  // namespace

void minimizeApplication()
{
    // Only visible windows that are not already minimised take part; when there are none, no
    // helper is made.
    QList<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isMinimized())
            shown << w;
    if (shown.isEmpty())
        return;
    new MinimizedTogether(shown);
    for (QWidget *w : shown)
        w->showMinimized();
}

void fixFrameSize(QWidget *window, QSize design)
{
    // fix must come first, since place centres the window by its current width and height.
    auto *frame = new FixedFrame(window, design);
    frame->fix();
    frame->place();
}

namespace {

// The same class is matched by meta-object, and only an exact position counts as taken.
bool heldByAnother(const QWidget *window, QPoint place)
{
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w != window && w->isVisible() && w->metaObject() == window->metaObject() && w->pos() == place)
            return true;
    return false;
}

}  // namespace

void cascadeOverOthers(QWidget *window)
{
    // Example: the window at (100,100), with windows of its class at (100,100) and (130,130), ends
    // at (160,160); if all 8 steps are taken it stays where it was.
    constexpr int kStep = 30, kSteps = 8;
    QPoint place = window->pos();
    for (int i = 0; i < kSteps && heldByAnother(window, place); ++i)
        place += QPoint(kStep, kStep);
    if (heldByAnother(window, place))
        place = window->pos();
    const QRect area = window->screen()->availableGeometry();
    // right() and bottom() are inclusive, hence the +1: an area 0..1365 wide and x = 400 leave 966
    // pixels of room.
    const QSize room(area.right() + 1 - place.x(), area.bottom() + 1 - place.y());
    if (const QSize fits = window->size().boundedTo(room); fits != window->size())
        window->setFixedSize(fits);
    window->move(place);
}

void setFrameMaximized(QWidget *window, bool maximized)
{
    if (!maximized) {
        window->showNormal();  // the fixed size follows the state change
        return;
    }
    // A window manager maximises only a window that may grow.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->showMaximized();
}

namespace {

class FirstShow : public QObject {
public:
    FirstShow(QObject *parent, std::function<void()> work) : QObject(parent), work_(std::move(work)) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show) {
            // The work is moved out and the filter removed before it runs, so a Show event raised
            // by the work itself cannot run it a second time.
            deleteLater();
            auto work = std::move(work_);
            parent()->removeEventFilter(this);
            guard(work);
        }
        return false;
    }

private:
    std::function<void()> work_;
};

// The window manager moves the window once the pointer, its left button
// held, has gone the drag distance. Handing it the move at the press would
// leave the window following the pointer after a click whose release came
// before the window manager took the pointer (a touchpad's tap).
class DragHandle : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent *>(e)->button() != Qt::LeftButton)
                return false;
            pressedAt_ = static_cast<QMouseEvent *>(e)->globalPosition().toPoint();
            // The press is consumed, so the handle itself never sees it; only its position is
            // kept.
            return true;
        case QEvent::MouseMove:
            // Moves are consumed only while a press is being tracked; a move without one passes
            // on.
            return pressedAt_ && dragged(static_cast<QWidget *>(watched), static_cast<QMouseEvent *>(e));
        case QEvent::MouseButtonRelease: pressedAt_.reset(); return false;
        default: return false;
        }
    }

private:
    bool dragged(QWidget *handle, const QMouseEvent *e)
    {
        // The left button is no longer held, so a release this filter never saw ends the tracking.
        if (!(e->buttons() & Qt::LeftButton)) {
            pressedAt_.reset();
            return false;
        }
        // Below the drag distance the move is consumed and tracking goes on: with a distance of
        // 10, a press at (100,100) and a move to (103,104), a Manhattan length of 7, still wait.
        if ((e->globalPosition().toPoint() - *pressedAt_).manhattanLength() < QApplication::startDragDistance())
            return true;
        pressedAt_.reset();
        QWindow *window = handle->window()->windowHandle();
        // When the platform cannot start a system move, false lets the move event through.
        return window && window->startSystemMove();
    }

    std::optional<QPoint> pressedAt_;
};

}  // namespace

void runOnFirstShow(QWidget *window, std::function<void()> work)
{
    window->installEventFilter(new FirstShow(window, std::move(work)));
}

void makeDragHandle(QWidget *handle) { handle->installEventFilter(new DragHandle(handle)); }

void closeOnEscape(QWidget *window)
{
    // As a window shortcut it fires wherever the focus lies inside the window.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

}  // namespace lc
