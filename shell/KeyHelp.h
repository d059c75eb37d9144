#pragma once

class QString;
class QWidget;

namespace lc {

// F1 anywhere in `window` shows the list of the program's keys.
void showKeysOnF1(QWidget *window);
// F1 anywhere in `window` shows `keys`, a window's own list.
void showKeysOnF1(QWidget *window, const QString &keys);

}  // namespace lc
