#pragma once
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>

class QNetworkReply;

namespace lc {

// True when the system reports a connection to the network (a route out);
// the kind of connection is not looked at.
bool networkIsConnected();

// Fetches the update descriptor in the background and stores it, replacing
// the file atomically. Gives up after kTimeoutMs; a body that is no
// descriptor (too large, or without [File1]) counts as a failed download and
// leaves the file as it was.
class DescriptorDownload : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 10000;

    explicit DescriptorDownload(QObject *parent = nullptr);
    // One download at a time: a new start abandons the one running.
    void start(const QString &url, const QString &file);

    // Why the last download that ended without storing failed, in the user's
    // words; empty after one that stored the descriptor.
    QString failure() const { return failure_; }

signals:
    // `stored`: the descriptor is in the file.
    void finished(bool stored);

private:
    void readBody();
    void done();
    QString failureOf(const QNetworkReply &reply) const;

    QNetworkAccessManager network_;
    QNetworkReply *reply_ = nullptr;
    QTimer deadline_;
    QByteArray body_;
    QString file_;
    // Why this download aborted its own reply, when it did.
    enum class Abort { None, TimedOut, TooLarge } aborted_ = Abort::None;
    QString failure_;
};

}  // namespace lc
