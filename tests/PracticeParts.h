#pragma once
#include "OpenWindows.h"
#include "browser/WebBrowser.h"
#include <QLabel>

namespace lc::test {

// The page of a practice window.
inline WebBrowser *questionPage(const QWidget &window) { return child<WebBrowser>(&window, "questionPage"); }

// The text of a window's label named `name`.
inline QString labelText(const QWidget &window, const char *name) { return child<QLabel>(&window, name)->text(); }

}  // namespace lc::test
