// The Debian package: what it declares and installs, what Debian's and
// AppStream's checkers say of it, and the installed program with a new user:
// the command line, the first start, a second start and an upgrade.
#include "TestFolder.h"
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QProcess>
#include <QtTest>

namespace {

const QString kProgramFolder = QStringLiteral("usr/lib/lanchuan-kaodian/");
const QString kDataFolder = QStringLiteral("usr/share/lanchuan-kaodian/");
const QString kAppId = QStringLiteral("example.lanchuan.kaodian");
const QString kNote = QStringLiteral("升级后仍在的笔记");

// Runs a tool to its end; its standard output, or a failed check.
QByteArray run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << program << args << p.readAllStandardError();
        return "failed";
    }
    return p.readAllStandardOutput();
}

QString deb() { return qEnvironmentVariable("LC_DEB"); }

QByteArray sql(const QString &database, const QString &statement)
{
    return run(qEnvironmentVariable("LCDB"), {QStringLiteral("sql"), database, statement});
}

QByteArray hashOf(const QString &file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result();
}

// Every name below `folder`, relative to it.
QStringList contents(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

}  // namespace

class TestPackage : public QObject {
    Q_OBJECT

    QTemporaryDir root_;  // where the package is unpacked, as by an installation
    QTemporaryDir home_;  // the user's home folder

    QString installed(const QString &relative = {}) const { return root_.filePath(kDataFolder + relative); }
    QString executableFolder() const { return root_.filePath(kProgramFolder); }
    QString launcher() const { return root_.filePath(QStringLiteral("usr/bin/lanchuan-kaodian")); }
    QString userData(const QString &relative = {}) const
    {
        return home_.filePath(QStringLiteral(".local/share/Lc_Pc/") + relative);
    }

    // The user's environment: a home of its own, the XDG folders below it.
    QProcessEnvironment userEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name :
             {"LC_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "QT_LOGGING_RULES"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("HOME"), home_.path());
        return env;
    }

    // Unpacks the package over the root, as an upgrade replaces the files.
    void unpack() { QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb(), root_.path()}) != "failed"); }

    // Starts the installed program through its launcher as the user, waits
    // until it has opened the user's database, checks that it wrote nothing
    // into the installed folders, and stops it. The folders are writable for
    // root, as Debian installs them: an installed copy is known by where it
    // runs from, not by write bits.
    void startOnce()
    {
        const QByteArray delivered = hashOf(installed(QStringLiteral("data/Lc_Data.db3")));
        const QStringList files = contents(installed()), executables = contents(executableFolder());
        QProcess program;
        program.setProcessEnvironment(userEnvironment());
        program.start(launcher());
        QVERIFY(program.waitForStarted());
        auto stop = qScopeGuard([&program] {
            program.kill();
            program.waitForFinished();
        });
        QTRY_VERIFY_WITH_TIMEOUT(
            lc::test::lockHeldBy(userData(QStringLiteral("data/Lc_Data.db3")), program.processId()), 30000);
        QVERIFY(lc::test::lockHeldBy(userData(QStringLiteral("LC_MUTEX.lock")), program.processId()));
        QVERIFY(QDir(home_.filePath(QStringLiteral(".local/state/Lc_Pc/log"))).exists());
        QVERIFY(QDir(home_.filePath(QStringLiteral(".cache/Lc_Pc"))).exists());
        QVERIFY(!QDir(userData(QStringLiteral("log"))).exists());
        QCOMPARE(contents(installed()), files);
        QCOMPARE(contents(executableFolder()), executables);
        QCOMPARE(hashOf(installed(QStringLiteral("data/Lc_Data.db3"))), delivered);
        // Qt's and the web engine's start-up chatter stays off the terminal.
        const QByteArray chatter = program.readAllStandardError();
        QVERIFY2(!chatter.contains("qt.webenginecontext"), chatter.constData());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(deb()), qPrintable(deb()));
        unpack();
    }

    void declaresItsDependencies_data()
    {
        QTest::addColumn<QString>("package");
        for (const char *name :
             {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6network6", "libqt6webenginecore6",
              "libqt6webenginewidgets6", "libsqlcipher0", "fonts-noto-cjk", "qt6-translations-l10n"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void declaresItsDependencies()
    {
        QFETCH(QString, package);
        const QString depends = QString::fromUtf8(
            run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb(), QStringLiteral("Depends")}));
        QStringList names;
        for (const QString &entry : depends.split(QLatin1Char(',')))
            names << entry.trimmed().section(QLatin1Char(' '), 0, 0);
        QVERIFY2(names.contains(package), qPrintable(depends));
    }

    // The executable in /usr/lib, what it reads in /usr/share, the launcher
    // on the PATH with its manual page, the desktop entry with its icons and
    // metainfo, the settings for every user as a conffile.
    void installsTheProgram()
    {
        QCOMPARE(QDir(executableFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Lc_Pc"});
        for (const char *file : {"data/Lc_Data.db3", "Images/Splash.jpg", "predate.ini"})
            QVERIFY2(QFile::exists(installed(QLatin1String(file))), file);
        const QFileInfo launcher(this->launcher());
        QVERIFY(launcher.isSymLink());
        QCOMPARE(launcher.canonicalFilePath(), QFileInfo(executableFolder() + "Lc_Pc").canonicalFilePath());
        QVERIFY(launcher.isExecutable());
        for (const char *file : {"usr/share/man/man1/lanchuan-kaodian.1.gz", "usr/share/doc/lanchuan-kaodian/copyright",
                                 "usr/share/doc/lanchuan-kaodian/changelog.gz", "etc/lanchuan-kaodian/lc.ini"})
            QVERIFY2(QFile::exists(root_.filePath(QLatin1String(file))), file);
        QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("--info"), deb(), QStringLiteral("conffiles")})
                    .contains("/etc/lanchuan-kaodian/lc.ini"));

        QFile entry(root_.filePath(QStringLiteral("usr/share/applications/%1.desktop").arg(kAppId)));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = entry.readAll().split('\n');
        for (const QByteArray &line :
             {QByteArray("Name=岚川考典"), QByteArray("Exec=lanchuan-kaodian"), "Icon=" + kAppId.toUtf8(),
              QByteArray("Type=Application"), QByteArray("StartupNotify=true"), QByteArray("SingleMainWindow=true")})
            QVERIFY2(lines.contains(line), line.constData());
    }

    void installsTheIcons_data()
    {
        QTest::addColumn<int>("side");
        for (int side : {16, 24, 32, 48, 64, 128, 256, 512})
            QTest::addRow("%d px", side) << side;
    }

    void installsTheIcons()
    {
        QFETCH(int, side);
        const QImageReader icon(
            root_.filePath(QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(side).arg(kAppId)));
        QCOMPARE(icon.size(), QSize(side, side));
    }

    // The scalable icon reads as SVG and draws the same badge.
    void installsTheScalableIcon()
    {
        const QString path = root_.filePath(QStringLiteral("usr/share/icons/hicolor/scalable/apps/%1.svg").arg(kAppId));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("svg"));
        reader.setScaledSize(QSize(256, 256));
        const QImage drawn = reader.read();
        QVERIFY2(!drawn.isNull(), qPrintable(reader.errorString()));
        const QImage png(root_.filePath(QStringLiteral("usr/share/icons/hicolor/256x256/apps/%1.png").arg(kAppId)));
        QCOMPARE(drawn.pixelColor(128, 128).name(), png.pixelColor(128, 128).name());
    }

    // lintian, as Debian's archive runs it: no error and no warning.
    void lintianFindsNoFault()
    {
        QProcess lintian;
        lintian.setProcessChannelMode(QProcess::MergedChannels);
        lintian.start(QStringLiteral("lintian"), {QStringLiteral("--allow-root"), deb()});
        QVERIFY(lintian.waitForFinished(300000));
        const QString report = QString::fromUtf8(lintian.readAll());
        QStringList faults;
        for (const QString &line : report.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("E: ")) || line.startsWith(QLatin1String("W: ")))
                faults << line;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(lintian.exitCode(), 0);
    }

    void appStreamAcceptsTheMetainfo()
    {
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start(QStringLiteral("appstreamcli"),
                       {QStringLiteral("validate"), QStringLiteral("--no-net"),
                        root_.filePath(QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(kAppId))});
        QVERIFY(validate.waitForFinished(60000));
        QVERIFY2(validate.exitCode() == 0, validate.readAll().constData());
    }

    // --help and --version answer at once, on a machine without a display;
    // an unknown option is refused.
    void answersTheCommandLine_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("--version") << "--version" << 0 << QByteArray("lanchuan-kaodian 1.0.0\n");
        QTest::newRow("-v") << "-v" << 0 << QByteArray("lanchuan-kaodian 1.0.0\n");
        QTest::newRow("--help") << "--help" << 0 << QByteArray("--version");
        QTest::newRow("unknown") << "--frobnicate" << 2 << QByteArray("frobnicate");
    }

    void answersTheCommandLine()
    {
        QFETCH(QString, option);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, output);
        QProcessEnvironment env = userEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(launcher(), {option});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        const QByteArray said = exitCode == 0 ? program.readAllStandardOutput() : program.readAllStandardError();
        QVERIFY2(output.endsWith('\n') ? said == output : said.contains(output), said.constData());
        QVERIFY(!QFileInfo::exists(userData()));
    }

    // A new user's first start copies the delivered database into the user's
    // data folder; a note written there survives a second start and an
    // upgrade, which brings a fresh delivered database of its own.
    void userDataSurvivesRestartAndUpgrade()
    {
        startOnce();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(sql(userData(QStringLiteral("data/Lc_Data.db3")), QStringLiteral("select count(*) from kemu")),
                 sql(installed(QStringLiteral("data/Lc_Data.db3")), QStringLiteral("select count(*) from kemu")));
        QCOMPARE(sql(userData(QStringLiteral("data/Lc_Data.db3")),
                     QStringLiteral("insert into tbl_collect (LEVEL_ID, LEVEL_TYPE, TREE_ID, FUNCTION_TYPE, notes) "
                                    "values (1, 1, 1, 2, '%1')")
                         .arg(kNote)),
                 QByteArray("1 rows changed\n"));
        const QString noteQuery = QStringLiteral("select notes from tbl_collect where FUNCTION_TYPE=2");
        startOnce();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(sql(userData(QStringLiteral("data/Lc_Data.db3")), noteQuery).contains(kNote.toUtf8()));

        unpack();
        startOnce();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(sql(userData(QStringLiteral("data/Lc_Data.db3")), noteQuery).contains(kNote.toUtf8()));
        QVERIFY(!sql(installed(QStringLiteral("data/Lc_Data.db3")), noteQuery).contains(kNote.toUtf8()));
    }
};

QTEST_GUILESS_MAIN(TestPackage)
#include "test_package.moc"
