#pragma once
#include <functional>

class QDialog;
class QObject;

namespace lc {

// Shows `window` modally: the whole application waits until it closes. While
// it is open anything may happen to the window that opened it (the window
// manager or the end of the program may close and free it), so `afterwards`
// gets the window's result only when `caller` is still there. Without a
// window nothing shows, and `afterwards` gets QDialog::Rejected.
void runModal(QDialog *window, const QObject *caller, const std::function<void(int result)> &afterwards = {});

}  // namespace lc
