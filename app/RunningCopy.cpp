/*
 * Links a second start to the first through a local socket whose name is derived from the data
 * folder, so copies that share a folder meet under one name. The first copy's server takes any
 * connection as a request to show itself and drops the connection at once. The second copy only
 * needs to connect, and retries until its patience runs out.
 */
#include "app/RunningCopy.h"
#include "base/ProgramFolder.h"
#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

namespace lc {

namespace {

constexpr int kConnectTimeoutMs = 500;

// A short name in the system's socket folder, the same for every copy that
// writes to the same folder.
QString serverName()
{
    // Hashing the encoded path gives a name of fixed length: 24 hex digits of its SHA-256,
    // whatever the folder's length or characters.
    const QByteArray folder = QFile::encodeName(writablePath());
    return QStringLiteral("Lc_Pc-")
           + QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(24));
}

}  // namespace

RunningCopyServer::RunningCopyServer(QObject *parent) : QObject(parent), server_(new QLocalServer(this))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
            emit showRequested();
        }
    });
}

bool RunningCopyServer::listen()
{
    const QString name = serverName();
    if (server_->listen(name))
        return true;
    QLocalServer::removeServer(name);
    return server_->listen(name);
}

bool askRunningCopyToShow(std::chrono::milliseconds patience)
{
    const QDeadlineTimer deadline(patience);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(serverName());
        if (socket.waitForConnected(kConnectTimeoutMs)) {
            socket.disconnectFromServer();
            return true;
        }
        // The deadline is checked only after a failed attempt, so at least one connection is tried
        // even with zero patience; a round can last up to 500 ms plus the 100 ms pause.
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
}

void bringToFront(QWidget *window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    QWidget *front = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : window;
    front->raise();
    front->activateWindow();
}

}  // namespace lc
