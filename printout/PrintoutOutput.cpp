/*
 * Both outputs go through layOutAndWrite, which builds a throwaway browser and loads the fragment.
 * It waits for the load, runs the reveal script to completion and only then calls the given
 * writer.
 */
#include "printout/PrintoutOutput.h"
#include "browser/LoadPage.h"
#include "browser/WebBrowser.h"
#include "printout/Printout.h"
#include <functional>

namespace lc {

namespace {

constexpr int kLayoutTimeoutMs = 60000;

bool layOutAndWrite(const Printout &printout, const std::function<bool(WebBrowser &)> &write)
{
    WebBrowser browser;
    browser.setAttribute(Qt::WA_DontShowOnScreen);
    browser.resize(794, 1123);  // A4 at 96 dpi
    // Shown with WA_DontShowOnScreen, so the page is laid out at the A4 width without appearing.
    browser.show();
    loadPage(&browser, printout.fragment);
    // A page not loaded within a minute returns false before any script runs or anything is
    // written.
    if (!browser.waitUntilLoaded(kLayoutTimeoutMs))
        return false;
    browser.runScriptAndWait(printout.revealScript);
    return write(browser);
}

}  // namespace

bool writePrintoutPdf(const Printout &printout, const QString &file)
{
    return layOutAndWrite(printout, [&file](WebBrowser &browser) { return browser.writePdf(file); });
}

bool printPrintout(const Printout &printout, QPrinter *printer)
{
    return layOutAndWrite(printout, [printer](WebBrowser &browser) { return browser.print(printer); });
}

}  // namespace lc
