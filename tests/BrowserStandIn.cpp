#include "BrowserStandIn.h"
#include <QDesktopServices>

namespace lc::test {

BrowserStandIn::BrowserStandIn(const QStringList &schemes) : schemes_(schemes)
{
    for (const QString &scheme : schemes_)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

BrowserStandIn::~BrowserStandIn()
{
    for (const QString &scheme : schemes_)
        QDesktopServices::unsetUrlHandler(scheme);
}

void BrowserStandIn::open(const QUrl &url) { opened << url.toString(); }

}  // namespace lc::test
