/*
 * Shows the start-up picture in a frameless window of fixed size until a timer fires, then hands
 * control to the main window; closing the splash quits the application. The main-window pointer is
 * held by reference, so the splash sees the window assigned after its own construction. handOver
 * waits for any open modal message, runs the main window modally and closes it, then closes the
 * splash, which ends the event loop.
 */
#include "app/SplashWindow.h"
#include "base/ProcessLog.h"
#include "base/ProgramFolder.h"
#include "mainwin/MainWindow.h"
#include "shell/ErrorGuard.h"
#include "shell/ScreenPicture.h"
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace lc {

SplashWindow::SplashWindow(MainWindow *&mainWindow, std::chrono::milliseconds delay)
    : QWidget(nullptr, Qt::FramelessWindowHint), main_(mainWindow)
{
    setObjectName(QStringLiteral("SplashWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(523, 285);
    pictureLabel_ = new QLabel(this);
    pictureLabel_->setObjectName(QStringLiteral("pictureLabel"));
    pictureLabel_->setGeometry(rect());
    pictureLabel_->setScaledContents(true);
    handOverTimer_ = new QTimer(this);
    handOverTimer_->setObjectName(QStringLiteral("handOverTimer"));
    handOverTimer_->setInterval(delay);
    connect(handOverTimer_, &QTimer::timeout, this, guarded([this] { handOver(); }));
    handOverTimer_->start();
    guard([this] { loadPicture(); });
}

void SplashWindow::loadPicture()
{
    const QPixmap picture = screenPicture(programFile(QStringLiteral("Images/Splash.jpg")));
    if (picture.isNull()) {
        ProcessLog(QStringLiteral("Load Image\\Splash.png failed!"));
        return;
    }
    pictureLabel_->setPixmap(picture);
}

void SplashWindow::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    centreOnScreen();
}

// Centred, 60 pixels above the middle of the screen.
void SplashWindow::centreOnScreen()
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        // For example, on a 1920×1080 screen the 523×285 window lands at (698, 337): (1920−523)/2
        // = 698 and (1080−285)/2 − 60 = 337.
        move((s.width() - width()) / 2, (s.height() - height()) / 2 - 60);
    }
}

void SplashWindow::handOver()
{
    handOverTimer_->stop();
    // A message still open (the start-up error) is answered first: the main
    // window would cover it, and the message blocks the main window.
    if (QWidget *message = QApplication::activeModalWidget()) {
        // The connection is queued, so handOver runs again only once the message is gone, and it
        // waits once more if another modal window is then active.
        connect(message, &QObject::destroyed, this, guarded([this] { handOver(); }), Qt::QueuedConnection);
        return;
    }
    hide();
    if (main_) {
        main_->showAndWait();
        main_->close();
    }
    close();
}

void SplashWindow::closeEvent(QCloseEvent *e)
{
    QWidget::closeEvent(e);
    QApplication::quit();
}

}  // namespace lc
