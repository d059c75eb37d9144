#include "shell/ExternalLink.h"
#include "shell/Dialogs.h"
#include "shell/ErrorGuard.h"
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace lc {

namespace {

void showCannotOpen(const QUrl &url)
{
    const bool chat = url.scheme() == QLatin1String("xmpp");
    showAddress(QStringLiteral("无法打开这个地址：本机没有可以打开它的%1。\n请复制下面的地址，在%2中打开：")
                    .arg(chat ? QStringLiteral("聊天程序") : QStringLiteral("浏览器"),
                         chat ? QStringLiteral("支持 XMPP 的聊天程序") : QStringLiteral("浏览器")),
                url.toString());
}

// Runs the desktop's opener without waiting for it. It may run as long as
// the browser it starts, so it is never stopped, not even when the program
// ends; when it ends in failure (no handler for the scheme: exit status 3),
// the box with the address shows.
void runOpener(const QString &opener, const QUrl &url)
{
    auto *process = new QProcess;
    process->setProgram(opener);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process, [process, url](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status != QProcess::NormalExit || code != 0)
            guard([&url] { showCannotOpen(url); });
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, url](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;  // a crash also ends in `finished`
        process->deleteLater();
        guard([&url] { showCannotOpen(url); });
    });
    process->start();
}

}  // namespace

// Qt's own opening reports success as soon as it has started xdg-open, which
// then may find no handler and fail unseen; so xdg-open runs here, where its
// exit status is read. Without it, Qt tries the desktop's other ways.
void openExternally(const QUrl &url)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty()) {
        runOpener(opener, url);
        return;
    }
    if (!QDesktopServices::openUrl(url))
        showCannotOpen(url);
}

}  // namespace lc
