#include "app/SplashWindow.h"
#include "base/ProcessLog.h"
#include "base/ProgramFolder.h"
#include "mainwin/MainWindow.h"
#include "shell/ErrorGuard.h"
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace lc {

SplashWindow::SplashWindow(MainWindow *&mainWindow, std::chrono::milliseconds delay)
    : QWidget(nullptr, Qt::FramelessWindowHint), main_(mainWindow)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(523, 285);
    Panel1 = new QWidget(this);
    Panel1->setGeometry(rect());
    Image1 = new QLabel(Panel1);
    Image1->setGeometry(Panel1->rect());
    Image1->setScaledContents(true);
    Timer1.setInterval(delay);
    connect(&Timer1, &QTimer::timeout, this, guarded([this] { Timer1Timer(); }));
    Timer1.start();
    guard([this] { FormCreate(); });
}

void SplashWindow::FormCreate()
{
    QPixmap picture;
    if (!picture.load(programFile(QStringLiteral("Images/Splash.jpg")))) {
        ProcessLog(QStringLiteral("Load Image\\Splash.png failed!"));
        return;
    }
    Image1->setPixmap(picture);
}

void SplashWindow::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    FormShow();
}

// Centred, 60 pixels above the middle of the screen.
void SplashWindow::FormShow()
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move((s.width() - width()) / 2, (s.height() - height()) / 2 - 60);
    }
}

void SplashWindow::Timer1Timer()
{
    Timer1.stop();
    // A message still open (the start-up error) is answered first: the main
    // window would cover it, and the message blocks the main window.
    if (QWidget *message = QApplication::activeModalWidget()) {
        connect(message, &QObject::destroyed, this, guarded([this] { Timer1Timer(); }), Qt::QueuedConnection);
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
