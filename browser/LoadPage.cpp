#include "browser/LoadPage.h"
#include "browser/WebBrowser.h"
#include "render/PageScript.h"
#include "render/PageSkeleton.h"

namespace lc {

void loadPage(WebBrowser *browser, const QString &htmlCode)
{
    browser->setPageStyle(questionBlockRendering() + questionPageStyle());
    browser->setPageScript(questionPageScript());
    browser->loadPage(pageText(htmlCode, PageHead::Practice));
}

void loadExamPage(WebBrowser *browser, const QString &htmlCode)
{
    browser->setPageStyle(questionBlockRendering());
    browser->setPageScript({});
    browser->loadPage(pageText(htmlCode, PageHead::Exam));
}

}  // namespace lc
