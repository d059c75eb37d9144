#include "browser/LoadPage.h"
#include "browser/WebBrowser.h"
#include "render/PageSkeleton.h"

namespace lc {

void WBLoadHTML(WebBrowser *browser, const QString &htmlCode)
{
    browser->loadPage(pageText(htmlCode, PageHead::Practice));
}

void WBLoadHTML_Answer(WebBrowser *browser, const QString &htmlCode)
{
    browser->loadPage(pageText(htmlCode, PageHead::Exam));
}

}  // namespace lc
