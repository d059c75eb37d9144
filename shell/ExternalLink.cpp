#include "shell/ExternalLink.h"
#include "shell/Dialogs.h"
#include <QDesktopServices>
#include <QUrl>

namespace lc {

void openExternally(const QUrl &url)
{
    if (QDesktopServices::openUrl(url))
        return;
    const bool chat = url.scheme() == QLatin1String("xmpp");
    showAddress(QStringLiteral("无法打开这个地址：本机没有可以打开它的%1。\n请复制下面的地址，在%2中打开：")
                    .arg(chat ? QStringLiteral("聊天程序") : QStringLiteral("浏览器"),
                         chat ? QStringLiteral("支持 XMPP 的聊天程序") : QStringLiteral("浏览器")),
                url.toString());
}

}  // namespace lc
