// The Debian package: what it declares and installs, and the installed
// program with a new user: the first start, a second start and an upgrade.
#include "TestFolder.h"
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QProcess>
#include <QtTest>

namespace {

const QString kProgramFolder = QStringLiteral("usr/lib/lanchuan-kaodian/");
const QString kNote = QStringLiteral("升级后仍在的笔记");

// Runs a tool to its end; its standard output, or a failed check.
QByteArray run(const QString &program, const QStringList &args)
{
    QProcess p;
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

    QString installed(const QString &relative = {}) const { return root_.filePath(kProgramFolder + relative); }
    QString userData(const QString &relative = {}) const
    {
        return home_.filePath(QStringLiteral(".local/share/Lc_Pc/") + relative);
    }

    // Unpacks the package over the root, as an upgrade replaces the files.
    void unpack()
    {
        QDirIterator it(root_.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            QFile::setPermissions(it.next(), QFile::permissions(it.filePath()) | QFileDevice::WriteOwner);
        QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb(), root_.path()}) != "failed");
    }

    // Starts the installed program through its launcher as the user, waits
    // until it has opened the user's database, checks that it wrote nothing
    // into the program folder, and stops it.
    void startOnce()
    {
        const QByteArray delivered = hashOf(installed(QStringLiteral("data/Lc_Data.db3")));
        const QStringList files = contents(installed());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("LC_HOME"));
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        env.insert(QStringLiteral("HOME"), home_.path());
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(root_.filePath(QStringLiteral("usr/bin/lanchuan-kaodian")));
        QVERIFY(program.waitForStarted());
        auto stop = qScopeGuard([&program] {
            program.kill();
            program.waitForFinished();
        });
        QTRY_VERIFY_WITH_TIMEOUT(
            lc::test::lockHeldBy(userData(QStringLiteral("data/Lc_Data.db3")), program.processId()), 30000);
        QVERIFY(lc::test::lockHeldBy(userData(QStringLiteral("LC_MUTEX.lock")), program.processId()));
        QVERIFY(QDir(userData(QStringLiteral("log"))).exists());
        QCOMPARE(contents(installed()), files);
        QCOMPARE(hashOf(installed(QStringLiteral("data/Lc_Data.db3"))), delivered);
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

    // The program folder without write bits, the launcher on the PATH, and
    // the desktop entry with its icon.
    void installsTheProgram()
    {
        QVERIFY(!(QFile::permissions(installed())
                  & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther)));
        for (const char *file : {"Lc_Pc", "data/Lc_Data.db3", "Images/Splash.jpg", "predate.ini"})
            QVERIFY2(QFile::exists(installed(QLatin1String(file))), file);
        const QFileInfo launcher(root_.filePath(QStringLiteral("usr/bin/lanchuan-kaodian")));
        QVERIFY(launcher.isSymLink());
        QCOMPARE(launcher.canonicalFilePath(), QFileInfo(installed(QStringLiteral("Lc_Pc"))).canonicalFilePath());
        QVERIFY(launcher.isExecutable());

        QFile entry(root_.filePath(QStringLiteral("usr/share/applications/lanchuan-kaodian.desktop")));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = entry.readAll().split('\n');
        for (const QByteArray &line : {QByteArray("Name=岚川考典"), QByteArray("Exec=lanchuan-kaodian"),
                                       QByteArray("Icon=lanchuan-kaodian"), QByteArray("Type=Application")})
            QVERIFY2(lines.contains(line), line.constData());
        const QImageReader icon(
            root_.filePath(QStringLiteral("usr/share/icons/hicolor/256x256/apps/lanchuan-kaodian.png")));
        QCOMPARE(icon.size(), QSize(256, 256));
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
