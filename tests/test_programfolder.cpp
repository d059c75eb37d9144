// Where the program reads and writes its files: a writable program folder
// keeps everything, a read-only one sends what the program writes to the
// user's folders (data, state, cache), and the data folder gets its own
// database. An installed copy is known by where its executable lies.
#include "TestFolder.h"
#include "base/IniFile.h"
#include "base/ProcessLog.h"
#include "base/ProgramFolder.h"
#include "mainwin/UpdateCheck.h"
#include "store/DataModule.h"
#include <QDate>
#include <QDir>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>

using namespace lc;

namespace {

const auto kReadOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                       | QFileDevice::ReadOther | QFileDevice::ExeOther;
const auto kWritable = kReadOnly | QFileDevice::WriteOwner;

// The user's data folder of this test program, below XDG_DATA_HOME.
QString userFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/'); }

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The notes column of the one note row of the database at `path`.
QString noteIn(const QString &path)
{
    Connection db;
    db.open(path);
    Query q(db);
    return q.open(QStringLiteral("select notes from tbl_collect where FUNCTION_TYPE=2"))
        .asString(QStringLiteral("notes"));
}

}  // namespace

class TestProgramFolder : public QObject {
    Q_OBJECT

    QTemporaryDir dataHome_, stateHome_, cacheHome_;
    test::TestFolder *program_ = nullptr;

    QString stateFolder() const { return stateHome_.filePath(QStringLiteral("test_programfolder/")); }
    QString cacheFolder() const { return cacheHome_.filePath(QStringLiteral("test_programfolder/")); }

    // The program folder, as an installation lays it out: the delivered
    // database, and no write bits when `writable` is false.
    void install(bool writable)
    {
        program_->buildDatabase();
        QVERIFY(QFile::setPermissions(program_->path(), writable ? kWritable : kReadOnly));
    }

private slots:
    void init()
    {
        QVERIFY(dataHome_.isValid());
        qputenv("XDG_DATA_HOME", dataHome_.path().toUtf8());
        qputenv("XDG_STATE_HOME", stateHome_.path().toUtf8());
        qputenv("XDG_CACHE_HOME", cacheHome_.path().toUtf8());
        program_ = new test::TestFolder;
    }

    void cleanup()
    {
        QFile::setPermissions(program_->path(), kWritable);
        delete program_;
        QDir(userFolder()).removeRecursively();
        QDir(stateFolder()).removeRecursively();
        QDir(cacheFolder()).removeRecursively();
    }

    // Every file the program writes lies in one folder, every file it only
    // reads in the program folder.
    void filesLieWhereTheyBelong_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::newRow("writable program folder") << true;
        QTest::newRow("read-only program folder") << false;
    }

    void filesLieWhereTheyBelong()
    {
        QFETCH(bool, writable);
        install(writable);
        const QString written = writable ? program_->path() : userFolder();
        const QString logs = writable ? program_->path(QStringLiteral("log/")) : stateFolder() + QStringLiteral("log/");
        QCOMPARE(isWritableFolder(program_->path()), writable);
        QCOMPARE(writablePath(), written);
        QCOMPARE(logFolder(), logs);
        QCOMPARE(DataModule::databasePath(), written + QStringLiteral("data/Lc_Data.db3"));
        QCOMPARE(downloadedDescriptorPath(), (writable ? program_->path() : cacheFolder()) + QStringLiteral("tmp.ini"));
        QCOMPARE(installedDescriptorPath(), program_->path() + QStringLiteral("predate.ini"));
        QCOMPARE(programFile(QStringLiteral("Images")), program_->path(QStringLiteral("Images")));

        prepareWritablePath();
        ProcessLog(QStringLiteral("一行"));
        QVERIFY(QFile::exists(logs + QStringLiteral("%1Log.txt").arg(QDate::currentDate().toString("yyyy-MM-dd"))));
        QCOMPARE(noteIn(DataModule::databasePath()), QString());  // a question database, opened with the key
        // A writable program folder makes no user's folders.
        for (const QString &folder : {userFolder(), stateFolder(), cacheFolder()})
            QCOMPARE(QFileInfo::exists(folder), !writable);
    }

    // A writable program folder whose database or data folder cannot be
    // written would lock every write out: the user's data folder takes over
    // with a copy of that database, which takes writes.
    void readOnlyDatabaseMovesToTheUserFolder_data()
    {
        QTest::addColumn<QString>("readOnly");
        QTest::newRow("data folder") << QStringLiteral("data");
        QTest::newRow("database file") << QStringLiteral("data/Lc_Data.db3");
    }

    void readOnlyDatabaseMovesToTheUserFolder()
    {
        QFETCH(QString, readOnly);
        install(true);
        const QString path = program_->path(readOnly);
        const auto before = QFile::permissions(path);
        auto restore = qScopeGuard([&] { QFile::setPermissions(path, before); });
        QVERIFY(QFile::setPermissions(path, before
                                                & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser
                                                    | QFileDevice::WriteGroup | QFileDevice::WriteOther)));
        QCOMPARE(writablePath(), userFolder());
        prepareWritablePath();
        QCOMPARE(DataModule::databasePath(), userFolder() + QStringLiteral("data/Lc_Data.db3"));
        Connection db;
        db.open(DataModule::databasePath());
        Query(db).exec(QStringLiteral("insert into tbl_collect (LEVEL_ID, LEVEL_TYPE, TREE_ID, FUNCTION_TYPE, notes) "
                                      "values (1, 1, 1, 2, ?)"),
                       {QStringLiteral("写得进")});
        db.close();
        QCOMPARE(noteIn(DataModule::databasePath()), QStringLiteral("写得进"));
    }

    // The user's copy keeps the user's records: a later start, and a new
    // delivered database (an upgrade), leave it alone.
    void userCopySurvivesRestartAndUpgrade()
    {
        install(false);
        prepareWritablePath();
        const QString copy = DataModule::databasePath();
        QCOMPARE(QDir(userFolder() + QStringLiteral("data")).entryList(QDir::Files), QStringList{"Lc_Data.db3"});
        {
            Connection db;
            db.open(copy);
            Query(db).exec(
                QStringLiteral("insert into tbl_collect (LEVEL_ID, LEVEL_TYPE, TREE_ID, FUNCTION_TYPE, notes) "
                               "values (1, 1, 1, 2, ?)"),
                {QStringLiteral("我的笔记")});
        }
        prepareWritablePath();
        QCOMPARE(noteIn(copy), QStringLiteral("我的笔记"));

        QFile::setPermissions(program_->path(), kWritable);
        QVERIFY(QFile::remove(program_->path(QStringLiteral("data/Lc_Data.db3"))));
        install(false);
        prepareWritablePath();
        QCOMPARE(noteIn(copy), QStringLiteral("我的笔记"));
        QCOMPARE(noteIn(program_->path(QStringLiteral("data/Lc_Data.db3"))), QString());
    }

    // A delivered database that cannot be copied is reported, and nothing is
    // left where the user's database belongs.
    void failedCopyLeavesNoDatabase()
    {
        QVERIFY(QDir(program_->path()).mkpath(QStringLiteral("data/Lc_Data.db3")));  // not a file
        QVERIFY(QFile::setPermissions(program_->path(), kReadOnly));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, prepareWritablePath());
        QCOMPARE(QDir(userFolder() + QStringLiteral("data")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // Without the delivered database there is nothing to copy; the data
    // module reports the missing file when it opens.
    void missingDeliveredDatabaseCopiesNothing()
    {
        QVERIFY(QFile::setPermissions(program_->path(), kReadOnly));
        prepareWritablePath();
        QVERIFY(QDir(logFolder()).exists());
        QVERIFY(!QFile::exists(DataModule::databasePath()));
    }

    // The package's layout is found from the executable's folder alone.
    void installedLayoutFollowsTheExecutable_data()
    {
        QTest::addColumn<QString>("executableFolder");
        QTest::addColumn<QString>("readOnlyFolder");  // empty: no installed copy
        QTest::addColumn<QString>("settingsFolder");
        QTest::newRow("/usr") << "/usr/lib/lanchuan-kaodian"
                              << "/usr/share/lanchuan-kaodian/"
                              << "/etc/lanchuan-kaodian/";
        QTest::newRow("/usr/local") << "/usr/local/lib/lanchuan-kaodian/"
                                    << "/usr/local/share/lanchuan-kaodian/"
                                    << "/usr/local/etc/lanchuan-kaodian/";
        QTest::newRow("unpacked below a folder") << "/tmp/root/usr/lib/lanchuan-kaodian"
                                                 << "/tmp/root/usr/share/lanchuan-kaodian/"
                                                 << "/tmp/root/etc/lanchuan-kaodian/";
        QTest::newRow("the build's folder") << "/work/build/program"
                                            << ""
                                            << "";
        QTest::newRow("another program in lib") << "/usr/lib/other"
                                                << ""
                                                << "";
        QTest::newRow("named so, outside lib") << "/opt/lanchuan-kaodian"
                                               << ""
                                               << "";
    }

    void installedLayoutFollowsTheExecutable()
    {
        QFETCH(QString, executableFolder);
        QFETCH(QString, readOnlyFolder);
        QFETCH(QString, settingsFolder);
        const auto layout = installedLayout(executableFolder);
        QCOMPARE(layout.has_value(), !readOnlyFolder.isEmpty());
        if (layout) {
            QCOMPARE(layout->readOnlyFolder, readOnlyFolder);
            QCOMPARE(layout->systemSettingsFolder, settingsFolder);
        }
        QVERIFY(!isInstalledCopy());  // LC_HOME is set
    }

    // Layered lc.ini files: a key of a later file wins, a key it lacks comes
    // from an earlier one, a missing file counts as empty.
    void laterSettingsFileWins()
    {
        const QString system = program_->path(QStringLiteral("system.ini"));
        const QString user = program_->path(QStringLiteral("user.ini"));
        writeFile(system, "[Update]\nBaseUrl=https://system.test/\n[Links]\nHomePage=https://system.test/home\n");
        writeFile(user, "[links]\nhomepage = https://user.test/\n");
        const QStringList files{program_->path(QStringLiteral("missing.ini")), system, user};
        QCOMPARE(readIniValue(files, "Links", "HomePage", "built-in"), QStringLiteral("https://user.test/"));
        QCOMPARE(readIniValue(files, "Update", "BaseUrl", "built-in"), QStringLiteral("https://system.test/"));
        QCOMPARE(readIniValue(files, "Links", "SupportChat", "built-in"), QStringLiteral("built-in"));
        QCOMPARE(settingsFiles(), QStringList{program_->path(QStringLiteral("lc.ini"))});
    }

    // Daily logs older than 30 days go at start; the rest stays.
    void oldLogsArePruned()
    {
        install(true);
        const QDate today(2026, 3, 31);
        QVERIFY(QDir().mkpath(logFolder()));
        const QStringList names{"2026-02-28Log.txt", "2026-03-01Log.txt", "2026-03-31Log.txt", "notes.txt",
                                "garbageLog.txt"};
        for (const QString &name : names)
            writeFile(logFolder() + name, "x");
        pruneLogs(today);
        QStringList kept = names.mid(1);
        kept.sort();
        QCOMPARE(QDir(logFolder()).entryList(QDir::Files, QDir::Name), kept);
    }
};

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "test_programfolder.moc"
