// Where the program reads and writes its files: a writable program folder
// keeps everything, a read-only one (an installed program) sends what the
// program writes to the user's data folder, which gets its own database.
#include "TestFolder.h"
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

    QTemporaryDir dataHome_;
    test::TestFolder *program_ = nullptr;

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
        program_ = new test::TestFolder;
    }

    void cleanup()
    {
        QFile::setPermissions(program_->path(), kWritable);
        delete program_;
        QDir(userFolder()).removeRecursively();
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
        QCOMPARE(isWritableFolder(program_->path()), writable);
        QCOMPARE(writablePath(), written);
        QCOMPARE(DataModule::databasePath(), written + QStringLiteral("data/Lc_Data.db3"));
        QCOMPARE(downloadedDescriptorPath(), written + QStringLiteral("tmp.ini"));
        QCOMPARE(installedDescriptorPath(), program_->path() + QStringLiteral("predate.ini"));
        QCOMPARE(programFile(QStringLiteral("Images")), program_->path(QStringLiteral("Images")));

        prepareWritablePath();
        ProcessLog(QStringLiteral("一行"));
        QVERIFY(
            QFile::exists(written + QStringLiteral("log/%1Log.txt").arg(QDate::currentDate().toString("yyyy-MM-dd"))));
        QCOMPARE(noteIn(DataModule::databasePath()), QString());  // a question database, opened with the key
        // A writable program folder makes no user's data folder.
        QCOMPARE(QFileInfo::exists(userFolder()), !writable);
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
        QVERIFY(QDir(userFolder() + QStringLiteral("log")).exists());
        QVERIFY(!QFile::exists(DataModule::databasePath()));
    }
};

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "test_programfolder.moc"
