#pragma once
#include "app/SplashWindow.h"
#include <memory>
#include <vector>

class QWidget;

namespace lc {

class DataModule;
class MainWindow;

// The long-lived objects of a run, created in the fixed start-up order:
// splash, main window, data module, then the other windows.
struct Startup {
    // `splashDelay`: the splash's hand-over delay (tests give a shorter one).
    explicit Startup(std::chrono::milliseconds splashDelay = SplashWindow::kHandOverDelay);
    ~Startup();
    SplashWindow *splash = nullptr;  // frees itself when closed
    MainWindow *main = nullptr;
    std::unique_ptr<DataModule> data;
    std::vector<std::unique_ptr<QWidget>> windows;
};

}  // namespace lc
