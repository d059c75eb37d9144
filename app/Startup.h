#pragma once
#include "app/Splash.h"
#include <memory>
#include <vector>

class QWidget;

namespace lc {

class TDm_Sqlite;
class TFrm_Main;

// The long-lived objects of a run, created in the fixed start-up order:
// splash, main window, data module, then the other windows.
struct Startup {
    // `splashDelay`: the splash's hand-over delay (tests give a shorter one).
    explicit Startup(std::chrono::milliseconds splashDelay = TfrmSplash::kHandOverDelay);
    ~Startup();
    TfrmSplash *splash = nullptr;  // frees itself when closed
    TFrm_Main *main = nullptr;
    std::unique_ptr<TDm_Sqlite> data;
    std::vector<std::unique_ptr<QWidget>> windows;
};

}  // namespace lc
