#pragma once
#include <QWidget>
#include <chrono>

class QLabel;
class QTimer;

namespace lc {

class MainWindow;

// The first window: a picture for five seconds, then the main window runs
// modally; when it ends, the splash closes and the program ends.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kHandOverDelay{5000};

    // Hands over `delay` after its creation (tests give a shorter one).
    explicit SplashWindow(MainWindow *&mainWindow, std::chrono::milliseconds delay = kHandOverDelay);

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void loadPicture();
    void centreOnScreen();
    void handOver();

    MainWindow *&main_;
    QLabel *pictureLabel_;
    QTimer *handOverTimer_;
};

}  // namespace lc
