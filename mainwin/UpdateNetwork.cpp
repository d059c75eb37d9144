/*
 * Tells whether the network is up and fetches the update descriptor. start sends the request,
 * readBody collects data as it arrives, and done runs once the reply finishes: it stores a body
 * that passes as a descriptor and emits finished. The deadline timer and the size limit abort the
 * reply themselves and record the reason in aborted_, so failureOf can tell these aborts apart
 * from network errors.
 */
#include "mainwin/UpdateNetwork.h"
#include "mainwin/UpdateCheck.h"
#include <QDir>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <utility>

namespace lc {

bool networkIsConnected()
{
    using Info = QNetworkInformation;
    if (Info::loadBackendByFeatures(Info::Feature::Reachability)) {
        switch (Info::instance()->reachability()) {
        case Info::Reachability::Online:
        case Info::Reachability::Site: return true;
        case Info::Reachability::Disconnected:
        case Info::Reachability::Local: return false;
        case Info::Reachability::Unknown: break;
        }
    }
    // No answer from the system: any working interface besides loopback counts.
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        const auto flags = i.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
            && !flags.testFlag(QNetworkInterface::IsLoopBack) && !i.addressEntries().isEmpty())
            return true;
    }
    return false;
}

DescriptorDownload::DescriptorDownload(QObject *parent) : QObject(parent)
{
    // The system's proxy (http_proxy, https_proxy, no_proxy), as other
    // programs of the desktop use it.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    deadline_.setSingleShot(true);
    deadline_.setTimerType(Qt::PreciseTimer);
    deadline_.setInterval(kTimeoutMs);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        // Does nothing when no download is running.
        if (!reply_)
            return;
        aborted_ = Abort::TimedOut;
        // Aborting makes the reply finish, so done still runs and reports the timeout.
        reply_->abort();
    });
}

void DescriptorDownload::start(const QString &url, const QString &file)
{
    if (reply_) {
        // Disconnecting first keeps the abandoned reply's finished signal away from done, where it
        // would overwrite the new download's state.
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/html"));
    body_.clear();
    file_ = file;
    // Reset for each download so that an abort reason from the previous one cannot shape this
    // one's failure.
    aborted_ = Abort::None;
    reply_ = network_.get(request);
    connect(reply_, &QNetworkReply::readyRead, this, &DescriptorDownload::readBody);
    connect(reply_, &QNetworkReply::finished, this, &DescriptorDownload::done);
    deadline_.start();
}

// Reads what has arrived; a body that grows past a descriptor's size ends the download.
void DescriptorDownload::readBody()
{
    body_ += reply_->readAll();
    if (body_.size() > kMaxDescriptorBytes) {
        // failureOf checks aborted_ before the reply's error, so this cancelled reply is reported
        // as oversized, not as a network error.
        aborted_ = Abort::TooLarge;
        reply_->abort();
    }
}

void DescriptorDownload::done()
{
    deadline_.stop();
    // Clearing reply_ here lets the deadline's handler and a later start see that no download is
    // running.
    QNetworkReply *reply = std::exchange(reply_, nullptr);
    reply->deleteLater();
    if (reply->error() == QNetworkReply::NoError)
        body_ += reply->readAll();
    failure_ = failureOf(*reply);
    // Only a body that passed as a descriptor is written, so any failure leaves the stored file
    // unchanged.
    if (failure_.isEmpty() && !storeDescriptor(body_, file_))
        failure_ = QStringLiteral("无法保存到 %1（磁盘已满或没有写入权限）").arg(QDir::toNativeSeparators(file_));
    body_.clear();
    emit finished(failure_.isEmpty());
}

// Why the reply brought no descriptor; empty when it did.
QString DescriptorDownload::failureOf(const QNetworkReply &reply) const
{
    if (aborted_ == Abort::TimedOut)
        return QStringLiteral("更新服务器 %1 秒内没有应答").arg(kTimeoutMs / 1000);
    if (aborted_ == Abort::TooLarge)
        return QStringLiteral("更新服务器发来的不是更新信息");
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    switch (reply.error()) {
    case QNetworkReply::NoError:
        return isDescriptor(body_) ? QString() : QStringLiteral("更新服务器发来的不是更新信息");
    case QNetworkReply::ConnectionRefusedError: return QStringLiteral("更新服务器拒绝了连接，可能正在维护");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("找不到更新服务器（%1），请检查网络连接").arg(reply.url().host());
    case QNetworkReply::TimeoutError: return QStringLiteral("连接更新服务器超时");
    case QNetworkReply::RemoteHostClosedError: return QStringLiteral("更新服务器中断了连接");
    default:
        // HTTP error statuses such as 404 land here and are reported with their code; other errors
        // report Qt's numeric error.
        if (status >= 400)
            return QStringLiteral("更新服务器上没有可用的更新信息（HTTP %1）").arg(status);
        return QStringLiteral("无法连接更新服务器（网络错误 %1）").arg(int(reply.error()));
    }
}

}  // namespace lc
