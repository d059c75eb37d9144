#include "browser/LoadPage.h"
#include "browser/WebBrowser.h"
#include "render/PageScript.h"
#include "render/PageSkeleton.h"

namespace lc {

namespace {

// Enough question blocks to fill a maximised window; the rest comes in runs
// of a few hundred kilobytes, each parsed in some tens of milliseconds.
constexpr int kFirstBlocks = 30;
constexpr int kBlocksPerPart = 150;

void prepareQuestionPage(WebBrowser *browser)
{
    browser->setPageStyle(questionBlockRendering() + questionPageStyle());
    browser->setPageScript(questionPageScript());
}

}  // namespace

void loadPage(WebBrowser *browser, const QString &htmlCode)
{
    prepareQuestionPage(browser);
    browser->loadPage(pageText(htmlCode, PageHead::Practice));
}

void loadLongPage(WebBrowser *browser, const QString &htmlCode)
{
    prepareQuestionPage(browser);
    const PageInParts parts = pageInParts(htmlCode, PageHead::Practice, kFirstBlocks, kBlocksPerPart);
    browser->loadPageInParts(parts.firstPage, parts.laterParts);
}

void loadExamPage(WebBrowser *browser, const QString &htmlCode)
{
    browser->setPageStyle(questionBlockRendering());
    browser->setPageScript({});
    browser->loadPage(pageText(htmlCode, PageHead::Exam));
}

}  // namespace lc
