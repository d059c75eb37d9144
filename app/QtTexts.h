#pragma once

namespace lc {

// Installs Qt's own Chinese texts (file dialogs, the plain message box, the
// pages' context menu), so that no English caption shows in the program's
// Chinese windows whatever the desktop's language. Returns false when the
// translations are not installed; Qt's English texts show then.
bool installQtTexts();

}  // namespace lc
