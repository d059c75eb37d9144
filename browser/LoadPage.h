#pragma once
#include <QString>

namespace lc {

class WebBrowser;

// Wraps a body fragment into the standard page and starts loading it; returns
// at once, without waiting for the document to complete.
void loadPage(WebBrowser *browser, const QString &htmlCode);
// The same with the mock-exam head, whose scripts record the chosen answer.
void loadExamPage(WebBrowser *browser, const QString &htmlCode);

}  // namespace lc
