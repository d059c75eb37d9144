#include "BrowserStandIn.h"
#include <QDesktopServices>

namespace lc::test {

// The program runs the desktop's opener itself when the PATH has one; with
// the PATH pointing at an empty folder it hands addresses to Qt's handlers,
// which the stand-in holds.
BrowserStandIn::BrowserStandIn(const QStringList &schemes) : schemes_(schemes), path_(qgetenv("PATH"))
{
    qputenv("PATH", noOpener_.path().toUtf8());
    for (const QString &scheme : schemes_)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

BrowserStandIn::~BrowserStandIn()
{
    for (const QString &scheme : schemes_)
        QDesktopServices::unsetUrlHandler(scheme);
    qputenv("PATH", path_);
}

void BrowserStandIn::open(const QUrl &url) { opened << url.toString(); }

}  // namespace lc::test
