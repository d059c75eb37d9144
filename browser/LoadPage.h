#pragma once
#include <QString>

namespace lc {

class WebBrowser;

// Wraps a body fragment into the standard page and starts loading it, with the
// question page's script and styles beside it (keys, choosing an option by its
// text, verdict marks); returns at once, without waiting for the document to
// complete.
void loadPage(WebBrowser *browser, const QString &htmlCode);
// The same for a page that may hold many questions: the first question
// blocks come at once, so that a long page shows as soon as a short one, and
// the others are added to it while it is on screen.
void loadLongPage(WebBrowser *browser, const QString &htmlCode);
// The same with the mock-exam head, whose scripts record the chosen answer,
// and without the question page's script.
void loadExamPage(WebBrowser *browser, const QString &htmlCode);

}  // namespace lc
