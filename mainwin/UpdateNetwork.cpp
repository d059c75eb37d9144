#include "mainwin/UpdateNetwork.h"
#include "mainwin/UpdateCheck.h"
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
        if (reply_)
            reply_->abort();
    });
}

void DescriptorDownload::start(const QString &url, const QString &file)
{
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/html"));
    body_.clear();
    file_ = file;
    reply_ = network_.get(request);
    connect(reply_, &QNetworkReply::readyRead, this, &DescriptorDownload::readBody);
    connect(reply_, &QNetworkReply::finished, this, &DescriptorDownload::done);
    deadline_.start();
}

// Reads what has arrived; a body that grows past a descriptor's size ends the download.
void DescriptorDownload::readBody()
{
    body_ += reply_->readAll();
    if (body_.size() > kMaxDescriptorBytes)
        reply_->abort();
}

void DescriptorDownload::done()
{
    deadline_.stop();
    QNetworkReply *reply = std::exchange(reply_, nullptr);
    reply->deleteLater();
    if (reply->error() == QNetworkReply::NoError)
        body_ += reply->readAll();
    const bool stored =
        reply->error() == QNetworkReply::NoError && isDescriptor(body_) && storeDescriptor(body_, file_);
    body_.clear();
    emit finished(stored);
}

}  // namespace lc
