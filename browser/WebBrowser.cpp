#include "browser/WebBrowser.h"
#include "base/ProgramFolder.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <memory>
#include <unistd.h>

namespace lc {
namespace {

const QByteArray kPageScheme = QByteArrayLiteral("lcpage");
// A read gets no answer only when the page's renderer is gone.
constexpr int kAttributeReadTimeoutMs = 5000;

// Serves the page texts given to the browsers, each under an address of its own.
class PageStore : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    QUrl add(const QByteArray &page)
    {
        const QUrl url(QStringLiteral("%1://page/%2").arg(QString::fromLatin1(kPageScheme)).arg(++lastNumber_));
        pages_.insert(url, page);
        return url;
    }

    void remove(const QUrl &url) { pages_.remove(url); }

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        const auto page = pages_.constFind(job->requestUrl());
        if (page == pages_.cend()) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto *buffer = new QBuffer(job);
        buffer->setData(*page);
        buffer->open(QIODevice::ReadOnly);
        job->reply(QByteArrayLiteral("text/html;charset=utf-8"), buffer);
    }

private:
    QHash<QUrl, QByteArray> pages_;
    quint64 lastNumber_ = 0;
};

// Gone with the profile at the end of the program.
QPointer<PageStore> installedStore;

PageStore &pageStore()
{
    if (!installedStore) {
        QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
        installedStore = new PageStore(profile);
        profile->installUrlSchemeHandler(kPageScheme, installedStore);
    }
    return *installedStore;
}

// A page that asks its browser before every navigation.
class FilteredPage : public QWebEnginePage {
public:
    using Filter = std::function<bool(const QUrl &, bool isMainFrame)>;

    FilteredPage(Filter filter, QObject *parent)
        : QWebEnginePage(QWebEngineProfile::defaultProfile(), parent), filter_(std::move(filter))
    {}

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        return filter_(url, isMainFrame);
    }

private:
    Filter filter_;
};

bool isCommandAddress(const QUrl &url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

// An in-page address "#name" of a page, resolved against the page's base
// address, the program folder.
bool isInPageAddress(const QUrl &url)
{
    return url.hasFragment() && url.adjusted(QUrl::RemoveFragment) == QUrl::fromLocalFile(sExePath());
}

// Runs work from a timer of the event loop, and not at all once the context
// is gone. A nested event loop (a synchronous read, a modal window) stalls the
// engine when it runs inside one of the engine's callbacks, or inside a queued
// call posted from one; a zero time-out would be such a queued call.
void runOutsideEngine(const QObject *context, std::function<void()> work)
{
    QTimer::singleShot(1, context, std::move(work));
}

// A graphics card's device: without one, OpenGL is drawn by the processor
// (Mesa's llvmpipe), and a web view drawn through it is slower and costs some
// 30 MB more in this process than one drawn in software.
bool hasGraphicsDevice()
{
    return !QDir(QStringLiteral("/dev/dri"))
                .entryList({QStringLiteral("card*"), QStringLiteral("renderD*")}, QDir::System)
                .isEmpty();
}

// Defines, in the browser's own script world, the function that adds a part
// of the page to its body: before the node that ended the first page (the
// line break after its closing tags), where the whole text would have put it.
// That node is the body's last once the parser is done, before any handler
// of DOMContentLoaded has run. The part is read from its address rather than
// given in a script's text, which the engine would keep compiled.
const QString kAddPartFunction = QStringLiteral(
    "(function(){var end=null;"
    "document.addEventListener('readystatechange',function(){"
    "if(document.readyState==='interactive'&&document.body)end=document.body.lastChild;});"
    "window.lcAddPart=function(address){var part=new XMLHttpRequest();part.open('GET',address,false);part.send();"
    "var body=document.body,range=document.createRange();range.selectNodeContents(body);"
    "body.insertBefore(range.createContextualFragment(part.responseText),end&&end.parentNode===body?end:null);};"
    "})();");

// Frees the script engine's memory that no part of the page holds any more
// (the parts' text): at once, instead of some 30 s later. Without the
// engine's flag that allows it (prepareApplication), nothing happens.
const QString kCollectGarbage = QStringLiteral("if(window.gc)gc();");

// Notes, in the browser's own script world, when the page next draws a frame.
const QString kNoteNextFrame =
    QStringLiteral("window.lcDrawn=false;requestAnimationFrame(function(){window.lcDrawn=true;});");

// How often the browser looks whether the first page has been drawn before
// it adds the later parts anyway (a hidden page draws nothing), and how long
// it waits between looks.
constexpr int kFrameLooks = 40;
constexpr int kFrameLookMs = 5;

QWebEngineScript documentScript(const QString &name, const QString &source, QWebEngineScript::InjectionPoint point,
                                quint32 world)
{
    QWebEngineScript script;
    script.setName(name);
    script.setInjectionPoint(point);
    script.setWorldId(world);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(source);
    return script;
}

// A text as a JavaScript string literal.
QString jsString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

}  // namespace

void WebBrowser::prepareApplication()
{
    // Chromium refuses its sandbox for root; the pages are the program's own.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // One renderer process for all the program's pages, however many windows
    // show them: each process of its own costs some 10 MB.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--renderer-process-limit"))
        flags += " --renderer-process-limit=1";
    // A page given in parts leaves their text in the script engine's heap,
    // which it would collect only some 30 s later: the browser collects it
    // once the last part is in (addPart).
    if (!flags.contains("--js-flags"))
        flags += " --js-flags=--expose-gc";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    // Drawn in software, the pages and the web engine's compositor need no
    // OpenGL; a drawing chosen through Qt's own variables is kept.
    if (!hasGraphicsDevice() && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")
        && qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // Nothing else draws with OpenGL: without it on X11, Mesa and its
        // compiler (some 30 MB) are not loaded at all.
        if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
            qputenv("QT_XCB_GL_INTEGRATION", "none");
    } else {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }
    QWebEngineUrlScheme scheme(kPageScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // LocalAccessAllowed lets the pages show pictures from the program folder.
    // CorsEnabled lets a page read the later parts of itself from the store.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalAccessAllowed
                    | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

WebBrowser::WebBrowser(QWidget *parent)
    : QWidget(parent), view_(new QWebEngineView(this)),
      page_(new FilteredPage([this](const QUrl &url, bool isMainFrame) { return acceptNavigation(url, isMainFrame); },
                             view_))
{
    view_->setPage(page_);
    setFocusProxy(view_);  // the page takes the focus the window gives the browser
    connect(page_, &QWebEnginePage::loadingChanged, this, &WebBrowser::onLoadingChanged);
    // The view gets its rendering child with the first load. A window that is
    // already on screen when that child comes is made anew by Qt for the
    // child's kind of surface, and a modal window loses its modality with it:
    // load the blank page now, before any window shows.
    page_->load(QUrl(QStringLiteral("about:blank")));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(view_);
}

WebBrowser::~WebBrowser()
{
    delete view_;  // and with it the page, its child
    if (installedStore)
        installedStore->remove(pageUrl_);
}

void WebBrowser::setPageStyle(const QString &css)
{
    if (css == pageStyle_)
        return;
    pageStyle_ = css;
    // An adopted style sheet needs no element: it is in place before the
    // parser reaches the body, so the first layout already follows it.
    replaceDocumentScript(QStringLiteral("pageStyle"),
                          QStringLiteral("(function(){var s=new CSSStyleSheet();s.replaceSync(%1);"
                                         "document.adoptedStyleSheets=[s];})();")
                              .arg(jsString(css)));
}

void WebBrowser::setPageScript(const QString &script)
{
    if (script == pageScript_)
        return;
    pageScript_ = script;
    replaceDocumentScript(QStringLiteral("pageScript"), script);
}

void WebBrowser::replaceDocumentScript(const QString &name, const QString &source)
{
    for (const QWebEngineScript &old : page_->scripts().find(name))
        page_->scripts().remove(old);
    if (!source.isEmpty())
        page_->scripts().insert(
            documentScript(name, source, QWebEngineScript::DocumentCreation, QWebEngineScript::MainWorld));
}

void WebBrowser::loadPage(const QString &pageText)
{
    PageStore &store = pageStore();
    store.remove(pageUrl_);
    pageUrl_ = store.add(pageText.toUtf8());
    loadState_ = LoadState::Loading;
    laterParts_.clear();
    partsOnTheirWay_ = 0;
    page_->load(pageUrl_);
}

void WebBrowser::loadPageInParts(const QString &firstPage, const QStringList &laterParts)
{
    const QString name = QStringLiteral("addPart");
    if (!laterParts.isEmpty() && page_->scripts().find(name).isEmpty())
        page_->scripts().insert(documentScript(name, kAddPartFunction, QWebEngineScript::DocumentCreation,
                                               QWebEngineScript::ApplicationWorld));
    loadPage(firstPage);
    laterParts_ = laterParts;
}

void WebBrowser::addPartsUntil(const std::function<bool(const QString &)> &holds)
{
    if (loadState_ != LoadState::Loaded)
        return;  // the first page is still loading: its parts follow it
    while (!laterParts_.isEmpty()) {
        const QString part = laterParts_.takeFirst();
        addPart(part, false);
        if (holds(part))
            return;
    }
}

void WebBrowser::addPartsOnceDrawn()
{
    page_->runJavaScript(kNoteNextFrame, QWebEngineScript::ApplicationWorld);
    lookForFrame(kFrameLooks);
}

void WebBrowser::lookForFrame(int looks)
{
    page_->runJavaScript(QStringLiteral("window.lcDrawn===true"), QWebEngineScript::ApplicationWorld,
                         [this, url = pageUrl_, looks](const QVariant &drawn) {
                             runOutsideEngine(this, [this, url, looks, drawn = drawn.toBool()] {
                                 if (url != pageUrl_)
                                     return;
                                 if (drawn || looks <= 1)
                                     addNextPart();
                                 else
                                     QTimer::singleShot(kFrameLookMs, this, [this, url, looks] {
                                         if (url == pageUrl_)
                                             lookForFrame(looks - 1);
                                     });
                             });
                         });
}

void WebBrowser::addNextPart()
{
    if (!laterParts_.isEmpty())
        addPart(laterParts_.takeFirst(), true);
}

// Sends a part to the page; the next follows once the page has added this
// one, so that the page draws and answers input in between.
void WebBrowser::addPart(const QString &part, bool thenTheNext)
{
    ++partsOnTheirWay_;
    const QUrl address = pageStore().add(part.toUtf8());
    page_->runJavaScript(QStringLiteral("lcAddPart(%1);").arg(jsString(address.toString())),
                         QWebEngineScript::ApplicationWorld,
                         [this, url = pageUrl_, address, thenTheNext](const QVariant &) {
                             runOutsideEngine(this, [this, url, address, thenTheNext] {
                                 pageStore().remove(address);
                                 if (url != pageUrl_)
                                     return;
                                 --partsOnTheirWay_;
                                 if (!hasPartsToAdd()) {
                                     page_->runJavaScript(kCollectGarbage, QWebEngineScript::ApplicationWorld);
                                     emit pageComplete();
                                 } else if (thenTheNext)
                                     addNextPart();
                             });
                         });
}

bool WebBrowser::waitUntilLoaded(int timeoutMs)
{
    const QPointer<WebBrowser> self(this);
    const QDeadlineTimer deadline(timeoutMs);
    const auto loading = [this] {
        return loadState_ == LoadState::Loading || (loadState_ == LoadState::Loaded && hasPartsToAdd());
    };
    while (self && loading() && !deadline.hasExpired()) {
        QEventLoop loop;
        connect(this, &WebBrowser::pageComplete, &loop, &QEventLoop::quit);
        connect(page_, &QWebEnginePage::loadingChanged, &loop, &QEventLoop::quit);
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        QTimer::singleShot(deadline.remainingTime(), &loop, &QEventLoop::quit);
        loop.exec();
    }
    return self && loadState_ == LoadState::Loaded && !hasPartsToAdd();
}

void WebBrowser::runScript(const QString &script) { page_->runJavaScript(script); }

void WebBrowser::elementAttribute(const QString &id, const QString &name, std::function<void(const QString &)> callback)
{
    const QString script = QStringLiteral("(function(){var e=document.getElementById(%1);"
                                          "return e?e.getAttribute(%2):null;})()")
                               .arg(jsString(id), jsString(name));
    // The page answers scripts still pending when it goes with empty results;
    // the timer, tied to the browser, drops them.
    page_->runJavaScript(script, [this, callback = std::move(callback)](const QVariant &value) {
        runOutsideEngine(this, [callback, text = value.toString()] { callback(text); });
    });
}

QString WebBrowser::elementAttributeSync(const QString &id, const QString &name)
{
    // Shared with the callback, which may come after a timed-out wait.
    auto answer = std::make_shared<QString>();
    QEventLoop loop;
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(kAttributeReadTimeoutMs, &loop, &QEventLoop::quit);
    elementAttribute(id, name, [answer, loop = QPointer<QEventLoop>(&loop)](const QString &value) {
        *answer = value;
        if (loop)
            loop->quit();
    });
    loop.exec();
    return *answer;
}

void WebBrowser::runScriptAndWait(const QString &script)
{
    QEventLoop loop;
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(kAttributeReadTimeoutMs, &loop, &QEventLoop::quit);
    page_->runJavaScript(script, [loop = QPointer<QEventLoop>(&loop)](const QVariant &) {
        if (loop)
            loop->quit();
    });
    loop.exec();
}

bool WebBrowser::writePdf(const QString &file)
{
    bool written = false;
    QEventLoop loop;
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    connect(page_, &QWebEnginePage::pdfPrintingFinished, &loop, [&](const QString &, bool success) {
        written = success;
        loop.quit();
    });
    page_->printToPdf(file, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                        QPageLayout::Millimeter));
    loop.exec();
    return written;
}

bool WebBrowser::print(QPrinter *printer)
{
    bool printed = false;
    QEventLoop loop;
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    connect(view_, &QWebEngineView::printFinished, &loop, [&](bool success) {
        printed = success;
        loop.quit();
    });
    view_->print(printer);
    loop.exec();
    return printed;
}

void WebBrowser::setElementAttribute(const QString &id, const QString &name, const QString &value)
{
    runScript(QStringLiteral("(function(){var e=document.getElementById(%1);"
                             "if(e)e.setAttribute(%2,%3);})()")
                  .arg(jsString(id), jsString(name), jsString(value)));
}

bool WebBrowser::acceptNavigation(const QUrl &url, bool isMainFrame)
{
    // A frame inside a page loads nothing from the web and raises no command.
    if (!isMainFrame)
        return !isCommandAddress(url);
    if (isInPageAddress(url)) {
        runScript(QStringLiteral("location.hash=%1;").arg(jsString(url.fragment(QUrl::FullyDecoded))));
        return false;
    }
    if (!isCommandAddress(url))
        return true;
    if (url == passedUrl_) {
        passedUrl_.clear();
        return true;
    }
    // The window's handler reads the page and may open a modal window: it runs
    // afterwards, and the navigation is repeated if the handler lets it through.
    runOutsideEngine(this, [this, url] { offerNavigation(url); });
    return false;
}

void WebBrowser::offerNavigation(const QUrl &url)
{
    const QPointer<WebBrowser> self(this);
    bool cancel = false;
    emit beforeNavigate(url, &cancel);
    if (!self || cancel)
        return;
    passedUrl_ = url;
    page_->load(url);
}

void WebBrowser::onLoadingChanged(const QWebEngineLoadingInfo &info)
{
    if (info.url() != pageUrl_)
        return;  // a command link or an in-page jump, not the page itself
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus: loadState_ = LoadState::Loading; break;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        runOutsideEngine(this, [this, url = info.url()] { completeDocument(url); });
        break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
    case QWebEngineLoadingInfo::LoadFailedStatus: loadState_ = LoadState::Failed; break;
    }
}

void WebBrowser::completeDocument(const QUrl &url)
{
    if (url != pageUrl_)
        return;  // another page was given meanwhile
    loadState_ = LoadState::Loaded;
    const QPointer<WebBrowser> self(this);
    emit documentComplete();
    if (!self || url != pageUrl_)
        return;
    // A handler may have added parts already: the last one's answer completes the page.
    if (!hasPartsToAdd())
        emit pageComplete();
    else if (!laterParts_.isEmpty())
        addPartsOnceDrawn();
}

}  // namespace lc
