#pragma once
#include "app/SplashWindow.h"
#include <QPointer>
#include <memory>

namespace lc {

class DataModule;
class MainWindow;

// The long-lived objects of a run, created in the fixed start-up order:
// the data module, the splash, the main window (which owns the windows that
// exist once), then the database is opened.
struct Startup {
    // `splashDelay`: the splash's hand-over delay (tests give a shorter one).
    explicit Startup(std::chrono::milliseconds splashDelay = SplashWindow::kHandOverDelay);
    ~Startup();
    // Brings the window the user works in to the front: the main window once
    // it shows, the splash before.
    void showInFront();
    QPointer<SplashWindow> splash;  // frees itself when closed
    MainWindow *main = nullptr;
    std::unique_ptr<DataModule> data;
};

}  // namespace lc
