#pragma once

class QUrl;

namespace lc {

// Opens `url` with the desktop's handler (web browser, chat client). When the
// desktop has none, a box says so and shows the address to copy.
void openExternally(const QUrl &url);

}  // namespace lc
