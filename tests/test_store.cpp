// The query layer and the data module on real SQLCipher files.
#include "DoomedChild.h"
#include "TestFolder.h"
#include "lcdb/BankBuilder.h"
#include "questions/NotesFeedback.h"
#include "store/Collections.h"
#include "store/DataModule.h"
#include "store/DatabaseCopy.h"
#include "study/StudyRecord.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>
#include <csignal>
#include <functional>
#include <memory>
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lc;
using lc::test::DoomedChild;
using lc::test::sayReadyAndWait;

namespace {

// Opens without checking the result, so an unreadable file yields an empty array; the tests use
// these bytes to show a refused file was left exactly as it was.
QByteArray readAll(const QString &file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// WriteOnly truncates, so afterwards the file holds exactly these bytes; an empty array leaves a
// zero-byte file, which the "zero bytes" row needs.
void writeFile(const QString &file, const QByteArray &contents)
{
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(contents);
}

// Update hook of a writer that is to be killed: at its first row of a
// chapter chain it tells the parent and waits.
void waitAtTheChapterChain(void *pipeEnd, int, const char *, const char *table, sqlite3_int64)
{
    // SQLite calls the hook for every changed row. Only rows of the chain table pause the child,
    // so the row it writes into tbl_collect first is already inside the open, uncommitted
    // transaction when the parent is told.
    if (qstricmp(table, "COLLECT_TREE") == 0)
        sayReadyAndWait(*static_cast<int *>(pipeEnd));
}

// Update hook of a program that is to be killed while it records an answer.
void waitAtTheAnswerRow(void *pipeEnd, int, const char *, const char *table, sqlite3_int64)
{
    // pipeEnd points at the child's sayReady descriptor; the answers written before the hook was
    // set are already committed, so only this insert is caught halfway.
    if (qstricmp(table, "study_answer") == 0)
        sayReadyAndWait(*static_cast<int *>(pipeEnd));
}

}  // namespace

// Qt Test runs init before each slot and cleanup after it, so every test gets its own temporary
// directory and a fresh table T.
class TestStore : public QObject {
    Q_OBJECT

    // A keyed database with one small table.
    static void makeDb(const QString &path, const QByteArray &key = kDatabaseKey, int pageSize = kCipherPageSizes[0])
    {
        Connection c;
        c.create(path, key, pageSize);
        // Row 2 carries only its ID, with Name and Score null, and row 3 gives an integer to the
        // float column; the tests read these as null, empty and text values.
        c.execute(QStringLiteral("create table T (ID integer, Name text, Score float);"
                                 "insert into T values (1, 'a', 1.5), (2, NULL, NULL), (3, 'c', 2);"));
    }

    // The database of table T most tests work on, fresh for each test.
    std::unique_ptr<QTemporaryDir> dir_;
    // Declared after dir_, so the connection is destroyed before the directory holding its file.
    std::unique_ptr<Connection> db_;

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        // A separate connection creates the file with the default key and the first page size
        // before db_ opens it.
        makeDb(dir_->filePath("t.db3"));
        db_ = std::make_unique<Connection>();
        db_->open(dir_->filePath("t.db3"));
    }

    void cleanup()
    {
        // The connection goes first so its file is no longer in use when the temporary directory
        // removes it.
        db_.reset();
        dir_.reset();
    }

    void fieldsByNameWithoutCase()
    {
        Connection &c = *db_;
        Query q(c);
        q.open(QStringLiteral("select * from T order by ID"));
        QCOMPARE(q.recordCount(), 3);
        QCOMPARE(q.asString("name"), QStringLiteral("a"));
        QCOMPARE(q.asInt("id"), 1);
        QCOMPARE(q.fieldCount(), 3);  // the hidden row id is not a field
        QCOMPARE(q.fieldName(0), QStringLiteral("ID"));
        q.next();
        QVERIFY(q.isNull("NAME"));
        // A null reads as an empty string here and as 0 from asInt on the next line, without
        // throwing.
        QCOMPARE(q.asString("Name"), QString());
        QCOMPARE(q.asInt("Score"), 0);
        q.next();
        QCOMPARE(q.asString("SCORE"), QStringLiteral("2"));
        q.next();
        QVERIFY(q.eof());
        // An unknown field name throws instead of reading as null.
        QVERIFY_THROWS_EXCEPTION(DbError, q.value("missing"));
    }

    void boundValuesAreNeverPartOfTheText()
    {
        Connection &c = *db_;
        Query q(c);
        // Both values are bound, so the apostrophe and semicolon are stored literally and T still
        // exists for the following queries.
        q.exec(QStringLiteral("insert into T (ID, Name) values (?, ?)"), {4, QStringLiteral("O'Brien; drop table T")});
        q.open(QStringLiteral("select Name from T where Name like ?"), {QStringLiteral("%'Brien%")});
        QCOMPARE(q.recordCount(), 1);
        // The parameter is declared as :Low and set as "low", so names match without case; ID > 1
        // counts rows 2, 3 and the inserted 4, giving 3.
        q.setSql(QStringLiteral("select count(*) from T where ID > :Low"));
        q.setParam(QStringLiteral("low"), 1);
        q.open();
        QCOMPARE(q.asInt(0), 3);
        // Integers written as text compare equal to numbers.
        q.open(QStringLiteral("select count(*) from T where ID = ?"), {QStringLiteral("4")});
        QCOMPARE(q.asInt(0), 1);
    }

    void nonNumericIntegerIsAnError()
    {
        Connection &c = *db_;
        Query q(c);
        q.open(QStringLiteral("select 'abc' as level_type"));
        // Unlike a null, which reads as 0, text that is no integer makes asInt throw.
        QVERIFY_THROWS_EXCEPTION(DbError, q.asInt("level_type"));
    }

    // The user reads the failure in Chinese; the statement and SQLite's own
    // text go to the log.
    void failedWorkInsideTransactionRollsBack()
    {
        // The folder provides the log directory read below.
        test::TestFolder folder;
        Connection &c = *db_;
        Query q(c);
        try {
            // The second statement throws before commit, so tx leaves scope uncommitted; the
            // checks after the catch show that the delete was undone and that no transaction
            // stayed open.
            Transaction tx(c);
            q.exec(QStringLiteral("delete from T"));
            q.exec(QStringLiteral("insert into Missing values (1)"));
            tx.commit();
            QFAIL("the statement should have failed");
        } catch (const DbError &e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("数据库操作失败")) && !e.message().contains("Missing"),
                     qPrintable(e.message()));
        }
        // The log file's name is the current date as yyyy-MM-dd followed by Log.txt.
        QFile log(folder.path("log/" + QDate::currentDate().toString("yyyy-MM-dd") + "Log.txt"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString logged = QString::fromUtf8(log.readAll());
        QVERIFY2(logged.contains("no such table: Missing") && logged.contains("insert into Missing values (1)"),
                 qPrintable(logged));
        QVERIFY(!c.inTransaction());
        q.open(QStringLiteral("select count(*) from T"));
        QCOMPARE(q.asInt(0), 3);
    }

    void appendEditPostWriteTheTable()
    {
        Connection &c = *db_;
        // The where clause selects rows 2 and 3; after the appended row 9 is posted the open
        // result holds 3 records.
        Query q(c, QStringLiteral("select * from T where ID > 1"));
        q.open();
        q.append();
        q.setField(QStringLiteral("id"), 9);
        q.setField(QStringLiteral("NAME"), QStringLiteral("new"));
        // Before post the new value exists only in the query's pending row.
        QCOMPARE(q.asString("name"), QStringLiteral("new"));  // the pending value reads back
        q.post();
        QCOMPARE(q.recordCount(), 3);
        // locate moves the current record to the row whose ID is 2, so the following edit changes
        // that row.
        QVERIFY(q.locate(QStringLiteral("ID"), 2));
        q.edit();
        q.setField(QStringLiteral("Name"), QStringLiteral("edited"));
        q.post();
        Query check(c);
        check.open(QStringLiteral("select ID, Name from T order by ID"));
        QStringList rows;
        for (; !check.eof(); check.next())
            rows << check.asString("ID") + QLatin1Char('=') + check.asString("Name");
        QCOMPARE(rows, (QStringList{"1=a", "2=edited", "3=c", "9=new"}));

        Query joined(c);
        joined.open(QStringLiteral("select a.ID from T a, T b where a.ID = b.ID"));
        // A join has no single table to write into, so append refuses it.
        QVERIFY_THROWS_EXCEPTION(DbError, joined.append());
    }

    void missingFileIsReportedAndNotCreated()
    {
        test::TestFolder folder;
        DataModule dm;
        try {
            dm.open();
            QFAIL("opening a missing database should fail");
        } catch (const DbError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("不存在")), qPrintable(e.message()));
        }
        // A failed open must not leave an empty database at the path.
        QVERIFY(!QFile::exists(folder.path("data/Lc_Data.db3")));
        try {
            // Since open failed there is no connection, and the shared scratch query reports that
            // instead of running.
            dm.scratch.open(QStringLiteral("select 1"));
            QFAIL("a statement without a connection should fail");
        } catch (const DbError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("未连接")), qPrintable(e.message()));
        }
    }

    // Something that is no file in the database's place is named for what it
    // is (opening a pipe would wait for ever), not as a missing file.
    void noFileInTheDatabasesPlace_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("directory") << "directory"
                                   << "是文件夹，不是数据库文件。请移走它";
        QTest::newRow("fifo") << "fifo"
                              << "是管道或设备，不是数据库文件。请移走它";
    }
    void noFileInTheDatabasesPlace()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        test::TestFolder folder;
        const QString database = folder.path("data/Lc_Data.db3");
        // mkdir and mkfifo create only the last path component, so this relies on the test folder
        // already holding the data directory.
        if (kind == "directory")
            QVERIFY(QDir().mkdir(database));
        else
            QCOMPARE(mkfifo(QFile::encodeName(database).constData(), 0600), 0);
        DataModule dm;
        try {
            dm.open();
            QFAIL("opening should fail");
        } catch (const DbError &e) {
            QVERIFY2(e.message().contains(said), qPrintable(e.message()));
        }
    }

    // A file opens whatever page size it was made with, takes writes, and its
    // backup keeps that size: the backup facility copies pages as they are.
    void filesOfEitherPageSizeOpenAndBackUp_data()
    {
        QTest::addColumn<int>("pageSize");
        // One row for each size in kCipherPageSizes, named after it.
        for (const int size : kCipherPageSizes)
            QTest::addRow("%d-byte pages", size) << size;
    }

    void filesOfEitherPageSizeOpenAndBackUp()
    {
        QFETCH(int, pageSize);
        const QString file = dir_->filePath("sized.db3"), copy = dir_->filePath("sized-copy.db3");
        makeDb(file, kDatabaseKey, pageSize);
        Connection c;
        c.open(file);
        QCOMPARE(c.cipherPageSize(), pageSize);
        c.execute(QStringLiteral("insert into T values (4, 'd', 0)"));
        // The backup runs while c is still open, right after the insert, so the copy must carry
        // row 4.
        backupDatabase(c, copy);
        c.close();
        // The same Connection object is reopened on each file in turn; group_concat giving 1,2,3,4
        // shows that both the original and the copy hold the inserted row.
        for (const QString &f : {file, copy}) {
            c.open(f);
            QCOMPARE(c.cipherPageSize(), pageSize);
            QCOMPARE(Query(c).open(QStringLiteral("select group_concat(ID) from T")).asString(0),
                     QStringLiteral("1,2,3,4"));
        }
    }

    void wrongKeyIsReportedAtOpen_data()
    {
        QTest::addColumn<QByteArray>("fileKey");
        QTest::newRow("another key") << QByteArray("not the key");
        // The empty key gives the row named for a plain, unkeyed file.
        QTest::newRow("plain SQLite file") << QByteArray();
    }

    void wrongKeyIsReportedAtOpen()
    {
        QFETCH(QByteArray, fileKey);
        test::TestFolder folder;
        // The file sits where the data module looks for it, but was made with a key other than the
        // module's.
        makeDb(folder.path("data/Lc_Data.db3"), fileKey);
        DataModule dm;
        try {
            dm.open();
            QFAIL("a database with another key should not open");
        } catch (const DbError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("密钥无效")), qPrintable(e.message()));
        }
        // After a refused key the connection is not left open.
        QVERIFY(!dm.connection.isOpen());
    }

    // Files that are no database of this program: refused at open with the
    // same kind of message as a wrong key, and left byte for byte as they were.
    void unusableFileIsRefusedAndLeftAsItWas_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");
        QTemporaryDir dir;
        makeDb(dir.filePath("real.db3"));
        {
            // Made with default settings; writing user_version gives the file real pages while it
            // holds no table.
            Connection tableless;
            tableless.create(dir.filePath("tableless.db3"));
            tableless.execute(QStringLiteral("pragma user_version=7"));
        }
        const QByteArray real = readAll(dir.filePath("real.db3"));
        QTest::newRow("zero bytes") << QByteArray() << "不是本程序的数据库";
        QTest::newRow("keyed, no tables") << readAll(dir.filePath("tableless.db3")) << "不是本程序的数据库";
        // A prefix of a real keyed file counts as no database of this program, while half of it is
        // reported as damaged.
        QTest::newRow("first 1000 bytes") << real.left(1000) << "不是本程序的数据库";
        QTest::newRow("first half") << real.left(real.size() / 2) << "已损坏";
        // 8192 copies of one filler byte, with no valid header.
        QTest::newRow("garbage") << QByteArray(8192, '\x5a') << "不是本程序的数据库";
    }

    void unusableFileIsRefusedAndLeftAsItWas()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString file = dir.filePath("x.db3");
        writeFile(file, contents);
        Connection c;
        try {
            c.open(file);
            QFAIL("the file should not open");
        } catch (const DbError &e) {
            // The message must name the file as well as the kind of failure.
            QVERIFY2(e.message().contains(message) && e.message().contains(QStringLiteral("x.db3")),
                     qPrintable(e.message()));
        }
        QVERIFY(!c.isOpen());
        QCOMPARE(readAll(file), contents);
        // No journal, WAL or other side file may be left beside the refused file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"x.db3"});
    }

    // A writer killed after its uncommitted changes reached the file or the
    // WAL: the next open rolls them back (rollback journal) or leaves them
    // out (WAL).
    void writerKilledMidTransactionLeavesTheDatabaseIntact_data()
    {
        QTest::addColumn<QString>("journalMode");
        QTest::addColumn<QString>("sideFile");
        QTest::newRow("rollback journal") << "delete"
                                          << "-journal";
        QTest::newRow("wal") << "wal"
                             << "-wal";
    }

    void writerKilledMidTransactionLeavesTheDatabaseIntact()
    {
        QFETCH(QString, journalMode);
        QFETCH(QString, sideFile);
        QTemporaryDir dir;
        const QString file = dir.filePath("t.db3");
        makeDb(file);
        // A missing WAL has size 0 here, so the sum is simply the file's size in rollback mode.
        const qint64 sizeBefore = QFileInfo(file).size() + QFileInfo(file + "-wal").size();
        {
            DoomedChild child([&](int sayReady) {
                Connection c;
                c.open(file);
                // With a cache of 2 pages, 2000 rows of 1000 hex characters each (500 random
                // bytes) cannot stay in memory, so uncommitted pages must reach the file or the
                // WAL before the child stops.
                c.execute(
                    QStringLiteral("pragma journal_mode=%1; pragma cache_size=2; begin; delete from T; "
                                   "with recursive n(i) as (select 1 union all select i + 1 from n where i < 2000) "
                                   "insert into T (ID, Name) select i, hex(randomblob(500)) from n;")
                        .arg(journalMode));
                sayReadyAndWait(sayReady);
            });
            QVERIFY2(child.ready(), "the child did not get to write");
            // pages spilled into the file or the WAL
            QVERIFY(QFileInfo(file).size() + QFileInfo(file + "-wal").size() > sizeBefore);
            // The side file for the chosen mode shows the transaction was still open when the
            // child stopped.
            QVERIFY(QFile::exists(file + sideFile));
        }

        Connection c;
        c.open(file);
        Query q(c);
        q.open(QStringLiteral("pragma integrity_check"));
        QCOMPARE(q.asString(0), QStringLiteral("ok"));
        // Only the three original rows remain, with row 2's null Name shown as '-'.
        q.open(QStringLiteral("select group_concat(ID || '=' || coalesce(Name, '-'), ' ') from T order by ID"));
        QCOMPARE(q.asString(0), QStringLiteral("1=a 2=- 3=c"));
    }

    // The data module records answers in WAL mode, its index in the
    // process's memory: answers recorded before the program is killed are
    // there at the next start, the one it was writing is not, and a backup
    // taken while answers are still in the WAL holds them in its single file.
    void answersSurviveAKillAndGoIntoBackups()
    {
        test::TestFolder folder;
        folder.buildDatabase({QJsonDocument::fromJson(R"({"title":"科","subject":1,"sets":[{"title":"集","chapters":[
            {"title":"章","kind":1,"questions":[{"stem":"题","options":["甲","乙"],"answer":"A","explain":""}]}]}]})")
                                  .object()});
        const QString database = DataModule::databasePath();
        // levelId and treeId are filled in from the bank's single question just below.
        QuestionRef question{0, QuestionKind::SingleChoice, 0};
        {
            DataModule dm;
            dm.open();
            // The bank holds one question, so the first row is it.
            const Query &q = dm.scratch.open(QStringLiteral("select LEVEL_ID, TREE_ID from ICOM_RADIO_LEVEL_TABLE"));
            question.levelId = q.asInt(0);
            question.treeId = q.asInt(1);
        }
        // i % 2 == 0 is true for i = 0, 2 and 4, so 3 of the 5 answers are right; this gives the
        // "5/3" expected after the restart.
        const int answers = 5;
        {
            DoomedChild child([&](int sayReady) {
                DataModule dm;
                dm.open();
                for (int i = 0; i < answers; ++i)
                    PracticeRecord().answered(dm, question, i % 2 == 0);
                // Killed inside the next answer's insert, before its commit.
                sqlite3_update_hook(dm.connection.handle(), waitAtTheAnswerRow, &sayReady);
                // This sixth answer pauses in its insert and is never committed.
                PracticeRecord().answered(dm, question, true);
            });
            QVERIFY2(child.ready(), "the child did not get to record");
            // The committed answers are still in the WAL; no -shm file exists and no rollback
            // journal was used.
            QVERIFY(QFileInfo(database + "-wal").size() > 0);
            QVERIFY(!QFile::exists(database + "-shm"));
            QVERIFY(!QFile::exists(database + "-journal"));
        }
        auto recorded = [](DataModule &dm) {
            const Query &q =
                dm.scratch.open(QStringLiteral("select count(*) || '/' || sum(IF_RIGHT) from study_answer"));
            return q.asString(0);
        };
        DataModule dm;
        dm.open();
        QCOMPARE(dm.scratch.open(QStringLiteral("pragma integrity_check")).asString(0), QStringLiteral("ok"));
        QCOMPARE(recorded(dm), QStringLiteral("5/3"));

        // A sixth committed answer is made while the WAL is still non-empty, so the backup below
        // has to take rows that exist only in the WAL.
        PracticeRecord().answered(dm, question, true);
        QVERIFY(QFileInfo(database + "-wal").size() > 0);
        const QString backup = folder.path("backup.db3");
        backupDatabase(dm.connection, backup);
        // The backup is a single file with no -wal or other side file beside it.
        QCOMPARE(QDir(folder.path()).entryList({"backup.db3*"}, QDir::Files), QStringList{"backup.db3"});
        {
            // A file with a rollback journal: it reads without writing a WAL
            // beside it, also from a medium that cannot be written.
            Connection copy;
            copy.open(backup);
            QCOMPARE(Query(copy).open(QStringLiteral("pragma journal_mode")).asString(0), QStringLiteral("delete"));
            QCOMPARE(Query(copy).open(QStringLiteral("select count(*) from study_answer")).asInt(0), 6);
        }
        // Reading the copy added no side file either.
        QCOMPARE(QDir(folder.path()).entryList({"backup.db3*"}, QDir::Files), QStringList{"backup.db3"});
    }

    // A copy killed between a question's collection row and its chapter
    // chain: the next start finds neither, and the same write then succeeds.
    void killedMidCollectionWriteLeavesNoHalf_data()
    {
        QTest::addColumn<int>("collection");
        QTest::newRow("collect") << code(CollectionKind::Collected);
        QTest::newRow("note") << code(CollectionKind::Notes);
    }

    void killedMidCollectionWriteLeavesNoHalf()
    {
        QFETCH(int, collection);
        test::TestFolder folder;
        folder.buildDatabase({QJsonDocument::fromJson(R"({"title":"科","subject":1,"sets":[{"title":"集","chapters":[
            {"title":"章","kind":1,"questions":[{"stem":"题","options":["甲","乙"],"answer":"A","explain":""}]}]}]})")
                                  .object()});
        QuestionRef question{0, QuestionKind::SingleChoice, 0};
        {
            DataModule dm;
            dm.open();
            const Query &q = dm.scratch.open(QStringLiteral("select LEVEL_ID, TREE_ID from ICOM_RADIO_LEVEL_TABLE"));
            question.levelId = q.asInt(0);
            question.treeId = q.asInt(1);
        }
        // The row's collection code decides which of the two writes runs, both in the child and
        // after the restart.
        auto store = [&](DataModule &dm) {
            if (collection == code(CollectionKind::Collected))
                collectQuestion(dm, question);
            else
                storeNote(dm, question, QStringLiteral("记"));
        };
        {
            DoomedChild child([&](int sayReady) {
                DataModule dm;
                dm.open();
                // The hook is set after open, so only the collection write's own rows reach it.
                sqlite3_update_hook(dm.connection.handle(), waitAtTheChapterChain, &sayReady);
                store(dm);
            });
            QVERIFY2(child.ready(), "the child did not get to the chapter chain");
        }

        DataModule dm;
        dm.open();
        auto rows = [&](const char *table) {
            return dm.scratch.open(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).asInt(0);
        };
        QCOMPARE(dm.scratch.open(QStringLiteral("pragma integrity_check")).asString(0), QStringLiteral("ok"));
        // Neither table holds a row, so the collection row and its chain were written in one
        // transaction that the kill discarded.
        QCOMPARE(rows("tbl_collect"), 0);
        QCOMPARE(rows("COLLECT_TREE"), 0);
        store(dm);
        QCOMPARE(rows("tbl_collect"), 1);
        // Three chain rows for the one question; the bank above has three levels: the subject, its
        // set and the chapter.
        QCOMPARE(rows("COLLECT_TREE"), 3);
    }

    void outlineTextFollowsTheOutlineRow()
    {
        test::TestFolder folder;
        lcdb::BankBuilder::buildFile(folder.path("data/Lc_Data.db3"), [](lcdb::BankBuilder &b) {
            b.addOutline(QJsonDocument::fromJson(R"([{"title":"篇","children":[
                {"title":"甲","text":"<p>甲的内容</p>"},{"title":"乙","text":"<p>乙的内容</p>"}]}])")
                             .array(),
                         QStringLiteral("fixture"));
        });
        DataModule dm;
        dm.open();
        // Locating a row in outlineTree moves outlineText to that row's text.
        QVERIFY(dm.outlineTree.locate(QStringLiteral("OUTLINE_TITLE"), QStringLiteral("乙")));
        QCOMPARE(dm.outlineText.asString("OUTLINE_VALUE_STR"), QStringLiteral("<p>乙的内容</p>"));
        QVERIFY(dm.outlineTree.locate(QStringLiteral("OUTLINE_TITLE"), QStringLiteral("篇")));
        // The parent heading has no text of its own, so outlineText has no record.
        QVERIFY(dm.outlineText.isEmpty());
    }
};

// Runs the tests without a GUI application object; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestStore)
#include "test_store.moc"
