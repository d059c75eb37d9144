// The update check against an HTTP server on 127.0.0.1 that the test runs,
// the connected-state test, and the home panel's links.
#include "BrowserStandIn.h"
#include "OpenWindows.h"
#include "TestFolder.h"
#include "WebTestMain.h"
#include "base/IniFile.h"
#include "mainwin/MainWindow.h"
#include "mainwin/UpdateCheck.h"
#include "mainwin/UpdateNetwork.h"
#include "shell/Dialogs.h"
#include "shell/PictureButton.h"
#include "store/DataModule.h"
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace lc;

namespace {

// An HTTP server with one answer for every request: a status and a body, or
// no answer at all. It records the requests' first lines and headers.
class DescriptorServer : public QTcpServer {
public:
    int status = 200;
    QByteArray body;
    bool silent = false;
    QList<QByteArray> requests;

    DescriptorServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(serverPort()); }

private:
    void answer(QTcpSocket *socket)
    {
        QByteArray &request = pending_[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        requests << request;
        if (silent)
            return;
        socket->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: text/plain\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }
    QHash<QTcpSocket *, QByteArray> pending_;
};

QByteArray descriptor(const QDate &date)
{
    return "[File1]\r\nDate=" + date.toString("yyyy-MM-dd").toLatin1() + "\r\n";
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder with the delivered configuration, an installed version of
// `installed`, an updater that notes each run in updater.log, and lc.ini
// pointing the update check at `server`.
struct Installation {
    test::TestFolder folder;
    std::unique_ptr<DataModule> dm;

    Installation(const QDate &installed, const QString &baseUrl = {}, bool withUpdater = true)
    {
        dm = test::openBuiltDatabase(folder);
        writeFile(folder.path("predate.ini"), descriptor(installed));
        if (!baseUrl.isEmpty())
            writeFile(folder.path("lc.ini"), "[Update]\nBaseUrl=" + baseUrl.toUtf8() + "\n");
        if (withUpdater) {
            const QString updater = folder.path("app_upd");
            writeFile(updater, "#!/bin/sh\necho ran >> \"$(dirname \"$0\")/updater.log\"\n");
            QFile::setPermissions(updater, QFile::permissions(updater) | QFile::ExeOwner);
        }
    }
    // The updater starts detached: wait a little for its note.
    bool updaterRan(int waitMs = 3000) const
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < waitMs) {
            if (QFile::exists(folder.path("updater.log")))
                return true;
            QTest::qWait(50);
        }
        return false;
    }
};

// The automatic check's one download, seen from the main window.
struct AutomaticCheck {
    MainWindow main;
    QElapsedTimer sinceShow;
    std::unique_ptr<QSignalSpy> finished;

    explicit AutomaticCheck(DataModule &data) : main(data)
    {
        finished = std::make_unique<QSignalSpy>(main.findChild<DescriptorDownload *>(), &DescriptorDownload::finished);
        sinceShow.start();
        main.show();
    }
    bool wait(int ms = 5000) { return finished->wait(ms) || !finished->isEmpty(); }
};

const QByteArray kOldTmp = "[File1]\nDate=2000-01-01\n";

}  // namespace

class TestUpdate : public QObject {
    Q_OBJECT

private slots:
    void init() { DialogAutomation::start(); }
    void cleanup() { DialogAutomation::stop(); }

    void iniReading_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("value");  // "-" for none
        QTest::newRow("plain") << QByteArray("[File1]\nDate=2015-03-20\n") << "2015-03-20";
        QTest::newRow("CR LF, blanks") << QByteArray("[File1]\r\n Date = 2015-03-20 \r\n") << "2015-03-20";
        QTest::newRow("names in other case") << QByteArray("[file1]\ndate=2015-03-20\n") << "2015-03-20";
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[File1]\nDate=2015-03-20\n") << "2015-03-20";
        QTest::newRow("other section") << QByteArray("[File2]\nDate=2015-03-20\n") << "-";
        QTest::newRow("no section") << QByteArray("Date=2015-03-20\n") << "-";
        QTest::newRow("comment") << QByteArray("[File1]\n;Date=2015-03-20\n") << "-";
        QTest::newRow("empty value") << QByteArray("[File1]\nDate=\n") << "";
    }
    void iniReading()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, value);
        const auto found = iniValue(text, "File1", "Date");
        QCOMPARE(found.value_or("-"), value);
    }

    void descriptorRules()
    {
        QCOMPARE(descriptorUrl("http://h/up", "nkx"), QString("http://h/up/nkx/Predate.ini"));
        QCOMPARE(descriptorUrl("http://h/up/", "nkx"), QString("http://h/up/nkx/Predate.ini"));
        QVERIFY(isDescriptor(descriptor(QDate(2015, 3, 20))));
        QVERIFY(isDescriptor("[File1]\n"));
        QVERIFY(!isDescriptor("<html><body>Not found</body></html>"));
        QVERIFY(!isDescriptor(descriptor(QDate(2015, 3, 20)) + QByteArray(kMaxDescriptorBytes, ';')));

        test::TestFolder folder;
        const QDate today(2015, 3, 20);
        QCOMPARE(descriptorDate(folder.path("missing.ini"), today), today);
        writeFile(folder.path("tmp.ini"), "[File1]\nVersion=3\n");
        QCOMPARE(descriptorDate(folder.path("tmp.ini"), today), today);
        writeFile(folder.path("predate.ini"), "[File1]\nDate=2030-1-2\n");
        QCOMPARE(descriptorDate(folder.path("predate.ini"), today), QDate(2030, 1, 2));
        writeFile(folder.path("predate.ini"), descriptor(QDate(2015, 3, 19)));
        QVERIFY(updateOffered(today));  // the key is missing: dated today
        writeFile(folder.path("predate.ini"), descriptor(today));
        QVERIFY(!updateOffered(today));  // equal is not newer
        writeFile(folder.path("tmp.ini"), descriptor(QDate(2016, 1, 1)));
        QVERIFY(updateOffered(today));
    }

    // A newer descriptor, one day ahead: the message, then the updater.
    void newerVersionIsAnnouncedAndTheUpdaterStarts()
    {
        DescriptorServer server;
        server.body = descriptor(QDate::currentDate().addDays(1));
        Installation install(QDate::currentDate(), server.baseUrl());
        AutomaticCheck check(*install.dm);
        QVERIFY(check.wait());
        QCOMPARE(check.finished->first().first().toBool(), true);
        QVERIFY(check.sinceShow.elapsed() >= 900);  // one second after the first show
        QCOMPARE(DialogAutomation::shown(), QStringList{"软件需要更新"});
        QVERIFY(install.updaterRan());
        QCOMPARE(readFile(install.folder.path("tmp.ini")), server.body);
        QCOMPARE(server.requests.size(), 1);
        const QByteArray request = server.requests.first();
        QVERIFY2(request.startsWith("GET /nkx/Predate.ini HTTP/1.1\r\n"), request.constData());
        QVERIFY(request.contains("Accept: text/html, */*\r\n"));
    }

    // Equal dates, or a descriptor without the key while the installed version
    // is today's: nothing to say, nothing started, the descriptor kept.
    void upToDateStaysQuiet_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("equal") << descriptor(QDate::currentDate());
        QTest::newRow("no key") << QByteArray("[File1]\nVersion=2\n");
    }
    void upToDateStaysQuiet()
    {
        QFETCH(QByteArray, body);
        DescriptorServer server;
        server.body = body;
        Installation install(QDate::currentDate(), server.baseUrl());
        AutomaticCheck check(*install.dm);
        QVERIFY(check.wait());
        QCOMPARE(check.finished->first().first().toBool(), true);
        QCOMPARE(DialogAutomation::shown(), QStringList());
        QVERIFY(!install.updaterRan(500));
        QCOMPARE(readFile(install.folder.path("tmp.ini")), body);
    }

    // A descriptor without the key counts as dated today: an installed version
    // from before today is outdated.
    void missingKeyCountsAsToday()
    {
        DescriptorServer server;
        server.body = "[File1]\n";
        Installation install(QDate::currentDate().addDays(-1), server.baseUrl());
        AutomaticCheck check(*install.dm);
        QVERIFY(check.wait());
        QCOMPARE(DialogAutomation::shown(), QStringList{"软件需要更新"});
        QVERIFY(install.updaterRan());
    }

    // Failed downloads are silent and leave tmp.ini as it was.
    void failedDownloadLeavesTheDescriptor_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        const QByteArray newer = descriptor(QDate::currentDate().addYears(1));
        QTest::newRow("404") << 404 << newer;
        QTest::newRow("500") << 500 << newer;
        QTest::newRow("oversized") << 200 << newer + QByteArray(kMaxDescriptorBytes, ';');
        QTest::newRow("no [File1]") << 200 << QByteArray("<html><body>Date=2999-01-01</body></html>");
        QTest::newRow("empty") << 200 << QByteArray();
    }
    void failedDownloadLeavesTheDescriptor()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        DescriptorServer server;
        server.status = status;
        server.body = body;
        Installation install(QDate::currentDate(), server.baseUrl());
        writeFile(install.folder.path("tmp.ini"), kOldTmp);
        AutomaticCheck check(*install.dm);
        QVERIFY(check.wait());
        QCOMPARE(check.finished->first().first().toBool(), false);
        QCOMPARE(DialogAutomation::shown(), QStringList());
        QCOMPARE(readFile(install.folder.path("tmp.ini")), kOldTmp);
        QVERIFY(!install.updaterRan(300));
    }

    // A server that takes the request and never answers: the window goes on
    // working, the download gives up after ten seconds, silently.
    void serverThatNeverAnswersIsGivenUpSilently()
    {
        DescriptorServer server;
        server.silent = true;
        Installation install(QDate::currentDate(), server.baseUrl());
        writeFile(install.folder.path("tmp.ini"), kOldTmp);
        AutomaticCheck check(*install.dm);
        int ticks = 0;
        QTimer heartbeat;
        connect(&heartbeat, &QTimer::timeout, [&ticks] { ++ticks; });
        heartbeat.start(50);
        QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, 5000);
        QElapsedTimer sinceRequest;
        sinceRequest.start();
        check.main.openOutline();  // the window reacts while the request is out
        QVERIFY(test::child<QWidget>(&check.main, "outlineView")->isVisible());
        QVERIFY(check.wait(15000));
        const qint64 elapsed = sinceRequest.elapsed();
        QVERIFY2(elapsed >= 9700 && elapsed < 11500, qPrintable(QString::number(elapsed)));
        QVERIFY2(ticks > 150, qPrintable(QString::number(ticks)));
        QCOMPARE(check.finished->first().first().toBool(), false);
        QCOMPARE(DialogAutomation::shown(), QStringList());
        QCOMPARE(readFile(install.folder.path("tmp.ini")), kOldTmp);
    }

    // Without an updater in the program folder (an installed package has
    // none) the user learns of the newer version and that the package
    // manager installs it; nothing is started.
    void withoutUpdaterThePackageManagerInstalls()
    {
        DescriptorServer server;
        server.body = descriptor(QDate::currentDate().addDays(1));
        Installation install(QDate::currentDate(), server.baseUrl(), false);
        AutomaticCheck check(*install.dm);
        QVERIFY(check.wait());
        QCOMPARE(DialogAutomation::shown().size(), 1);
        QVERIFY(DialogAutomation::shown().first().contains(QStringLiteral("新版本")));
        QVERIFY(DialogAutomation::shown().first().contains(QStringLiteral("软件包管理器")));
        QVERIFY(!startUpdater());
    }

    // AutoCheck=0 in lc.ini: no download at start; the button still checks.
    void automaticCheckCanBeTurnedOff()
    {
        DescriptorServer server;
        server.body = descriptor(QDate::currentDate().addDays(1));
        Installation install(QDate::currentDate(), server.baseUrl());
        writeFile(install.folder.path("lc.ini"), "[Update]\nBaseUrl=" + server.baseUrl().toUtf8() + "\nAutoCheck=0\n");
        AutomaticCheck check(*install.dm);
        QVERIFY(!check.wait(2500));
        QVERIFY(server.requests.isEmpty());
        QCOMPARE(DialogAutomation::shown(), QStringList());
    }

    // The download goes through the system's proxy (http_proxy).
    void downloadUsesTheSystemProxy()
    {
        DescriptorServer proxy;
        proxy.body = descriptor(QDate::currentDate());
        const QByteArray before = qgetenv("http_proxy");
        qputenv("http_proxy", proxy.baseUrl().toUtf8());
        auto restore = qScopeGuard([&before] {
            if (before.isNull())
                qunsetenv("http_proxy");
            else
                qputenv("http_proxy", before);
        });
        Installation install(QDate::currentDate(), QStringLiteral("http://update.lanchuan.test/"));
        AutomaticCheck check(*install.dm);
        QVERIFY(check.wait());
        QCOMPARE(check.finished->first().first().toBool(), true);
        QCOMPARE(proxy.requests.size(), 1);
        QVERIFY2(proxy.requests.first().startsWith("GET http://update.lanchuan.test/nkx/Predate.ini HTTP/1.1\r\n"),
                 proxy.requests.first().constData());
    }

    // The manual check downloads the descriptor again and says what it
    // found; a check that could not reach the server says why, never that the
    // version is the newest, even with a newer tmp.ini left from before.
    void manualCheck_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("server");  // "refused", "silent", or the HTTP status
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        const QByteArray tomorrow = descriptor(QDate::currentDate().addDays(1));
        QTest::newRow("no connection") << false << "200" << tomorrow << "请检查网络连接";
        QTest::newRow("newer") << true << "200" << tomorrow << "软件需要更新";
        QTest::newRow("equal") << true << "200" << descriptor(QDate::currentDate()) << "已经是最新版本";
        QTest::newRow("older") << true << "200" << descriptor(QDate::currentDate().addDays(-3)) << "已经是最新版本";
        QTest::newRow("refused") << true << "refused" << tomorrow << "检查更新失败：更新服务器拒绝了连接";
        QTest::newRow("404") << true << "404" << tomorrow << "检查更新失败：更新服务器上没有可用的更新信息（HTTP 404）";
        QTest::newRow("no descriptor") << true << "200" << QByteArray("<html></html>")
                                       << "检查更新失败：更新服务器发来的不是更新信息";
        QTest::newRow("never answers") << true << "silent" << tomorrow << "检查更新失败：更新服务器 10 秒内没有应答";
        for (const char *date : {"zzzz", "9", "2026-13-45", "1.1.2030", "20300101"})
            QTest::addRow("Date=%s", date) << true << "200" << QByteArray("[File1]\nDate=") + date + "\n"
                                           << "检查更新失败：更新服务器上的版本日期无法识别";
    }
    void manualCheck()
    {
        QFETCH(bool, connected);
        QFETCH(QString, server);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        DescriptorServer http;
        http.status = server.toInt();
        http.silent = server == "silent";
        http.body = body;
        const QString baseUrl = http.baseUrl();
        if (server == "refused")
            http.close();
        Installation install(QDate::currentDate(), baseUrl);
        // A newer descriptor from an earlier check is no answer to this one.
        writeFile(install.folder.path("tmp.ini"), descriptor(QDate::currentDate().addYears(1)));
        MainWindow main(*install.dm);
        main.setNetworkCheck([connected] { return connected; });
        main.checkForUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(DialogAutomation::shown().size(), 1, 15000);
        QVERIFY2(DialogAutomation::shown().first().startsWith(message), qPrintable(DialogAutomation::shown().first()));
        const bool updates = message == "软件需要更新";
        QCOMPARE(install.updaterRan(updates ? 3000 : 300), updates);
    }

    // Descriptors whose date is no day offer nothing and start nothing.
    void badDatesOfferNoUpdate_data()
    {
        QTest::addColumn<QByteArray>("date");
        for (const char *date : {"zzzz", "9", "2026-13-45", "1.1.2030", "99999-01-01", "2030-02-30"})
            QTest::newRow(date) << QByteArray(date);
    }
    void badDatesOfferNoUpdate()
    {
        QFETCH(QByteArray, date);
        DescriptorServer server;
        server.body = "[File1]\nDate=" + date + "\n";
        Installation install(QDate::currentDate(), server.baseUrl());
        AutomaticCheck check(*install.dm);
        QVERIFY(check.wait());
        QCOMPARE(DialogAutomation::shown(), QStringList());
        QVERIFY(!install.updaterRan(500));
        QVERIFY(!descriptorDate(install.folder.path("tmp.ini"), QDate::currentDate()).isValid());
    }

    // A machine without a route is not connected: the probe runs in a network
    // namespace of its own, which has none.
    void noRouteIsNotConnected()
    {
        QProcess probe;
        probe.start("unshare", {"-rn", qEnvironmentVariable("LC_NETPROBE")});
        if (!probe.waitForFinished(20000) || probe.exitStatus() != QProcess::NormalExit
            || probe.readAllStandardError().contains("unshare"))
            QSKIP("no network namespaces here");
        QCOMPARE(probe.readAllStandardOutput().trimmed(), QByteArray("not connected"));
    }

    // The links open their addresses with the desktop's handlers: the
    // built-in ones, or those of lc.ini.
    void links_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("builtIn");
        QTest::addColumn<QString>("configured");
        QTest::newRow("websiteButton") << "websiteButton"
                                       << "官方网站"
                                       << "https://www.lanchuan.example/"
                                       << "https://home.test/";
        QTest::newRow("visitSiteButton") << "visitSiteButton"
                                         << "访问官网"
                                         << "https://www.lanchuan.example/"
                                         << "https://home.test/";
        QTest::newRow("onlineBankButton") << "onlineBankButton"
                                          << "在线题库"
                                          << "https://tiku.lanchuan.example/"
                                          << "https://questions.test/q";
        QTest::newRow("supportChatButton") << "supportChatButton"
                                           << "在线客服"
                                           << "xmpp:support@lanchuan.example?message"
                                           << "xmpp:help@chat.test?message";
    }
    void links()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, builtIn);
        QFETCH(QString, configured);
        test::BrowserStandIn desktop({QStringLiteral("https"), QStringLiteral("xmpp")});
        Installation install(QDate::currentDate());
        MainWindow main(*install.dm);
        auto *button = main.findChild<PictureButton *>(control);
        QVERIFY(button);
        QCOMPARE(button->accessibleName(), name);
        QTest::mouseClick(button, Qt::LeftButton);
        writeFile(install.folder.path("lc.ini"), "[Links]\nHomePage=https://home.test/\n"
                                                 "OnlineQuestions=https://questions.test/q\n"
                                                 "SupportChat=xmpp:help@chat.test?message\n");
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(desktop.opened, (QStringList{builtIn, configured}));
        QCOMPARE(DialogAutomation::shown(), QStringList());
    }

    // A desktop without a browser or chat client (nothing on the PATH opens
    // an address): each link says so and shows its address to copy.
    void linksThatCannotOpenShowTheAddress_data() { links_data(); }
    void linksThatCannotOpenShowTheAddress()
    {
        QFETCH(QString, control);
        QFETCH(QString, builtIn);
        QTemporaryDir nothing;
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", nothing.path().toUtf8());
        auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });
        Installation install(QDate::currentDate());
        MainWindow main(*install.dm);
        QTest::mouseClick(main.findChild<PictureButton *>(control), Qt::LeftButton);
        QCOMPARE(DialogAutomation::shown().size(), 1);
        const QString said = DialogAutomation::shown().first();
        QVERIFY2(said.startsWith("无法打开这个地址") && said.endsWith("中打开：\n" + builtIn), qPrintable(said));
    }

    // A desktop whose opener runs but finds no program for the address
    // (xdg-open ends with status 3, as for xmpp: without a chat client) says
    // so and shows the address; an opener that succeeds shows nothing. The
    // opener gets the address either way.
    void openerThatFailsShowsTheAddress_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("no handler") << 3;
        QTest::newRow("opened") << 0;
    }
    void openerThatFailsShowsTheAddress()
    {
        QFETCH(int, status);
        QTemporaryDir desktop;
        const QString got = desktop.filePath("got");
        const QString opener = desktop.filePath("xdg-open");
        // Only the shell's own commands: the PATH holds nothing else.
        writeFile(opener,
                  QStringLiteral("#!/bin/sh\nprintf %s \"$1\" > '%1'\nexit %2\n").arg(got).arg(status).toUtf8());
        QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", desktop.path().toUtf8());
        auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });
        Installation install(QDate::currentDate());
        MainWindow main(*install.dm);
        QTest::mouseClick(main.findChild<PictureButton *>("supportChatButton"), Qt::LeftButton);
        const QString address = QStringLiteral("xmpp:support@lanchuan.example?message");
        const auto given = [&got] {
            QFile file(got);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        QTRY_COMPARE(given(), address);
        if (status == 0) {
            QTest::qWait(500);  // time for a box that must not come
            QCOMPARE(DialogAutomation::shown(), QStringList());
            return;
        }
        QTRY_COMPARE(DialogAutomation::shown().size(), 1);
        const QString said = DialogAutomation::shown().first();
        QVERIFY2(said.startsWith("无法打开这个地址") && said.endsWith("中打开：\n" + address), qPrintable(said));
    }
};

LC_WEB_TEST_MAIN(TestUpdate)
#include "test_update.moc"
