#pragma once

class QWidget;

namespace lc {

// F1 anywhere in `window` shows the list of the program's keys.
void showKeysOnF1(QWidget *window);

}  // namespace lc
