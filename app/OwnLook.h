#pragma once

namespace lc {

// The windows are drawn for their own pictures and colours, so their look is
// the program's own under any desktop theme: Qt's Fusion style with its
// light palette, set on the application so that a dark theme (qt6ct, a
// QT_QPA_PLATFORMTHEME, KDE's colour schemes) changes no window, now or when
// the desktop switches theme while the program runs.
void useOwnLook();

}  // namespace lc
