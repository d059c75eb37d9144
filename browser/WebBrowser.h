#pragma once
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>

class QPrinter;
class QWebEngineLoadingInfo;
class QWebEnginePage;
class QWebEngineView;

namespace lc {

// The embedded browser of the windows. Pages are page texts served from
// memory; navigations of the page to http and https addresses (the command
// links of the pages) are offered to the window through beforeNavigate
// before they happen, and a frame inside a page loads no such address.
// An in-page address "#name" scrolls the current page to that anchor.
class WebBrowser : public QWidget {
    Q_OBJECT

public:
    // Registers the scheme that serves page texts. Qt WebEngine accepts a
    // scheme only before the application object exists, and the way the web
    // views are drawn (software without a graphics card, else OpenGL with
    // the application's shared contexts) is chosen then too: call this in
    // main() (and in a test's main()) before creating the QApplication. Run
    // as root, it also turns Chromium's sandbox off, which root cannot use.
    static void prepareApplication();

    explicit WebBrowser(QWidget *parent = nullptr);
    ~WebBrowser() override;

    // Gives every page loaded from now on these style rules, beside the
    // page's own text.
    void setPageStyle(const QString &css);
    // Runs this script in every page loaded from now on, as its document is
    // created, before the page's own scripts; the empty text runs none.
    void setPageScript(const QString &script);
    // Starts loading a page text of any size; returns at once.
    void loadPage(const QString &pageText);
    // Starts loading `firstPage` like loadPage; once it has loaded and is on
    // screen, adds `laterParts`, body fragments, to its body one after
    // another, each before the line break that ends the first page, with
    // time to draw and to answer the user in between.
    void loadPageInParts(const QString &firstPage, const QStringList &laterParts);
    // Adds at once the parts not yet added up to the first that `holds`
    // accepts, or all of them when none does: a script run afterwards finds
    // what they hold.
    void addPartsUntil(const std::function<bool(const QString &part)> &holds);
    // Processes events until the current page has finished loading, with
    // every part of a page in parts. True when it loaded, false on a failed
    // load, a time-out, or when there is no page.
    bool waitUntilLoaded(int timeoutMs);

    void runScript(const QString &script);
    // Reads an attribute of the element with the given id; the callback gets
    // the empty text when the element or the attribute is missing. It never
    // runs once the browser has started to go.
    void elementAttribute(const QString &id, const QString &name, std::function<void(const QString &)> callback);
    // The same, waiting for the answer while processing events; the empty
    // text when none comes within 5 s (the page's renderer is gone).
    QString elementAttributeSync(const QString &id, const QString &name);
    void setElementAttribute(const QString &id, const QString &name, const QString &value);
    // Runs a script and waits until the page has run it (at most 5 s).
    void runScriptAndWait(const QString &script);

    // Writes the page on show to `file` as a PDF on A4 paper, waiting for it;
    // false when it could not be written.
    bool writePdf(const QString &file);
    // Prints the page on show on `printer`, waiting for it; false on failure.
    bool print(QPrinter *printer);

signals:
    // A navigation to an http or https address the page asked for; setting
    // *cancel stops it. Emitted from the event loop, not from inside the
    // engine, so a handler may read the page and open modal windows.
    void beforeNavigate(const QUrl &url, bool *cancel);
    // The page given to loadPage has loaded (of a page in parts, the first
    // one); emitted from the event loop too.
    void documentComplete();
    // The page holds all its parts: after documentComplete, at once or when
    // the last part of a page in parts has been added.
    void pageComplete();

private:
    enum class LoadState { NoPage, Loading, Loaded, Failed };

    bool acceptNavigation(const QUrl &url, bool isMainFrame);
    void offerNavigation(const QUrl &url);
    void onLoadingChanged(const QWebEngineLoadingInfo &info);
    void completeDocument(const QUrl &url);
    bool hasPartsToAdd() const { return !laterParts_.isEmpty() || partsOnTheirWay_ > 0; }
    // Adds the later parts once the first page has been drawn, or has had
    // its chances to be.
    void addPartsOnceDrawn();
    void lookForFrame(int looks);
    void addNextPart();
    void addPart(const QString &part, bool thenTheNext);
    // Puts the script of that name, run at document creation, in place of
    // the one before; the empty source removes it.
    void replaceDocumentScript(const QString &name, const QString &source);

    QWebEngineView *view_;
    QWebEnginePage *page_;
    QUrl pageUrl_;
    // A navigation the window let through, accepted when it comes again.
    QUrl passedUrl_;
    LoadState loadState_ = LoadState::NoPage;
    QString pageStyle_;
    QString pageScript_;
    QStringList laterParts_;   // the parts of the page on show not yet sent to it
    int partsOnTheirWay_ = 0;  // sent, but not yet in the page
};

}  // namespace lc
