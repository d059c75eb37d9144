#pragma once
#include <QTimer>
#include <QWidget>
#include <chrono>

class QLabel;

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

    QWidget *Panel1;
    QLabel *Image1;
    QTimer Timer1;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void FormCreate();
    void FormShow();
    void Timer1Timer();
    MainWindow *&main_;
};

}  // namespace lc
