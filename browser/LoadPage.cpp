#include "browser/LoadPage.h"
#include "browser/WebBrowser.h"
#include "render/PageSkeleton.h"

namespace lc {

void loadPage(WebBrowser *browser, const QString &htmlCode)
{
    browser->setPageStyle(questionBlockRendering());
    browser->loadPage(pageText(htmlCode, PageHead::Practice));
}

void loadExamPage(WebBrowser *browser, const QString &htmlCode)
{
    browser->setPageStyle(questionBlockRendering());
    browser->loadPage(pageText(htmlCode, PageHead::Exam));
}

}  // namespace lc
