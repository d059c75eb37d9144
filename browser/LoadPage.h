#pragma once
#include <QString>

namespace lc {

class WebBrowser;

// Wraps a body fragment into the standard page and starts loading it, with the
// question page's script and styles beside it (keys, choosing an option by its
// text, verdict marks); returns at once, without waiting for the document to
// complete.
void loadPage(WebBrowser *browser, const QString &htmlCode);
// The same with the mock-exam head, whose scripts record the chosen answer,
// and without the question page's script.
void loadExamPage(WebBrowser *browser, const QString &htmlCode);

}  // namespace lc
