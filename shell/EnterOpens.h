#pragma once
#include <functional>

class QAbstractItemView;

namespace lc {

// Enter (or Return) on the current row or node of `view` runs `open`, as a
// double-click or a click on it does; the key goes no further.
void openOnEnter(QAbstractItemView *view, std::function<void()> open);

}  // namespace lc
