// Backup, restore and the exam date: the copies of the open database, the
// checks a restore makes before it replaces anything, and the three windows
// with the main window's home panel.
#include "OpenWindows.h"
#include "TestFolder.h"
#include "WebTestMain.h"
#include "backup/DataBackup.h"
#include "backup/DataFileWindows.h"
#include "mainwin/DataTree.h"
#include "mainwin/MainWindow.h"
#include "questions/NotesFeedback.h"
#include "shell/Dialogs.h"
#include "shell/PictureButton.h"
#include "store/Collections.h"
#include "store/DataModule.h"
#include "store/DatabaseCopy.h"
#include "study/ExamDate.h"
#include "study/ExamDateWindow.h"
#include <QCalendarWidget>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>
#include <functional>
#include <memory>
#include <sys/stat.h>

using namespace lc;

namespace {

// A bank with one question set of two single-choice chapters.
QJsonObject bank(const char *setTitle)
{
    // The set title is put in with QString::arg as %1, so a test can give the set a name and look
    // for it after a restore.
    return QJsonDocument::fromJson(QStringLiteral(R"({"title":"内科学","subject":1,"sets":[
        {"title":"%1","chapters":[
          {"title":"第一章","kind":1,"questions":[
            {"stem":"甲题","options":["对","错"],"answer":"A"},
            {"stem":"乙题","options":["对","错"],"answer":"B"}]},
          {"title":"第二章","kind":1,"questions":[
            {"stem":"丙题","options":["对","错"],"answer":"A"}]}]}]})")
                                       .arg(QString::fromUtf8(setTitle))
                                       .toUtf8())
        .object();
}

// The user's own records, table by table, every field of every row.
const char *const kUserTables[] = {"tbl_collect",        "COLLECT_TREE",        "TBL_ERROR_FEEDBACK",
                                   "TBL_SETDATE",        "ICOM_Person_Machine", "ICOM_Person_Machine_Answer",
                                   "TBL_KNOWLEDGE_SCORE"};

// One string per row, "table|field|field…", in rowid order through the seven user tables. Two
// dumps are equal only when every user row is the same and in the same place. The question tables
// are not part of it.
QStringList dump(Connection &c)
{
    QStringList rows;
    Query q(c);
    for (const char *table : kUserTables)
        for (q.open(QStringLiteral("select * from %1 order by rowid").arg(QLatin1String(table))); !q.eof(); q.next()) {
            QStringList fields{QLatin1String(table)};
            for (int i = 0; i < q.fieldCount(); ++i)
                fields << q.asString(i);
            rows << fields.join('|');
        }
    return rows;
}

// The SHA-256 of the whole file, compared before and after a refused restore to show the database
// kept every byte.
QByteArray digest(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// QVERIFY returns from this helper when it fails. The test is then marked failed, but the caller
// goes on with the missing file.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A program folder with the bank open, and the user's records in it.
struct Bank {
    // The folder is declared before dm, so LC_HOME names it before the module opens, and dm is
    // destroyed before the folder is removed.
    test::TestFolder folder;
    std::unique_ptr<DataModule> dm;

    explicit Bank(const char *setTitle = "集一") { dm = test::openBuiltDatabase(folder, {bank(setTitle)}); }
    QString database() const { return folder.path("data/Lc_Data.db3"); }
    // Finds a question by part of its stem: "甲题" becomes the pattern "%甲题%", and the first
    // matching row gives the level and tree ids. The kind is set to single choice, as every
    // question of this bank is.
    QuestionRef question(const char *stem)
    {
        Query q(dm->connection);
        q.open(QStringLiteral("select LEVEL_ID, TREE_ID from ICOM_RADIO_LEVEL_TABLE where LEVEL_VALUE like ?"),
               {QStringLiteral("%%1%").arg(QString::fromUtf8(stem))});
        return {q.asInt(0), QuestionKind::SingleChoice, q.asInt(1)};
    }
    // Writes one record of each kind a restore has to bring back: a collection, a note, a feedback
    // report with its fourth box ticked, the exam date, an exam answer row with LSID 7, and a
    // knowledge score named after the note.
    void addRecords(const char *stem, const QString &note, const QDate &examDay)
    {
        const QuestionRef ref = question(stem);
        collectQuestion(*dm, ref);
        storeNote(*dm, ref, note);
        FeedbackReport report;
        report.ticked[3] = true;
        report.remark = note;
        storeFeedback(*dm, ref, report);
        storeExamDate(*dm, examDay);
        Query(dm->connection)
            .exec(QStringLiteral("insert into ICOM_Person_Machine (LEVEL_ID, LSID, USER_ANSWER, IF_TRUE) "
                                 "values (?, 7, 'B', 1)"),
                  {ref.levelId});
        Query(dm->connection)
            .exec(QStringLiteral("insert into TBL_KNOWLEDGE_SCORE (SUBJECT_TYPE_TITLE, SCORE) values (?, 88.5)"),
                  {note});
    }
    // The database is open and its queries answer.
    bool usable()
    {
        // The count query is run only to show that the connection answers; a count is never
        // negative.
        return dm->connection.isOpen() && dm->questionSetTree.active()
               && Query(dm->connection).open(QStringLiteral("select count(*) from tbl_collect")).asInt(0) >= 0;
    }
};

// Runs `steps` inside the modal run of `window` (shown by `show`), then
// closes it if it is still open.
void whileModal(QWidget *window, const std::function<void()> &steps, const std::function<void()> &show)
{
    // A zero timer fires only once an event loop runs, and here that is the modal loop started by
    // show(). So the steps run while the window is modal, and closing the window afterwards lets
    // show() return. If the steps already closed it, nothing more is done.
    QTimer::singleShot(0, window, [window, steps] {
        steps();
        if (window->isVisible())
            window->close();
    });
    show();
}

}  // namespace

// Each test starts dialog automation in init and stops it in cleanup, so file dialogs take the
// queued files and the messages shown are recorded in shown() rather than waiting for a user.
class TestBackup : public QObject {
    Q_OBJECT

private slots:
    void init() { DialogAutomation::start(); }
    void cleanup() { DialogAutomation::stop(); }

    void backupNames()
    {
        // The name is the fixed stem plus the date as yyyyMMdd, so 20 March 2015 gives the stem
        // followed by 20150320.
        const QString name = defaultBackupName(QDate(2015, 3, 20));
        QCOMPARE(name, QString("岚川考典医药软件数据备份20150320"));
        QVERIFY(!name.contains('.'));
        // A path counts as a backup when its folder or file name holds the stem. A plain 备份 folder
        // holding a file with the database's own name does not.
        QVERIFY(isBackupPath("/home/u/岚川考典医药软件数据备份/old-copy.db3"));
        QVERIFY(isBackupPath("/home/u/岚川考典医药软件数据备份20150320"));
        QVERIFY(!isBackupPath("/home/u/备份/Lc_Data.db3"));
    }

    // A backup brings back collections, notes, reports and the exam date
    // exactly, however the records changed in between.
    void roundTripBringsBackTheUserRecords()
    {
        Bank b;
        b.addRecords("甲题", "甲的笔记", QDate(2030, 5, 18));
        const QStringList before = dump(b.dm->connection);
        QCOMPARE(before.filter("tbl_collect|").size(), 2);  // collected and noted
        // The backup is written inside the test folder under today's default name, so the folder's
        // removal cleans it up.
        const QString backup = b.folder.path(defaultBackupName(QDate::currentDate()));
        takeBackup(*b.dm, backup);
        QVERIFY(!digest(backup).isEmpty());
        // After a successful backup its temporary ".part" file has been renamed away.
        QVERIFY(!QFile::exists(backup + ".part"));
        requireQuestionDatabase(backup);  // encrypted with the key, complete

        // The changes after the backup touch several tables: one collection removed, a second
        // question's records added, the exam date moved, and the first knowledge score deleted.
        // This way the restore has to undo each kind of change.
        uncollectQuestion(*b.dm, b.question("甲题").levelId, b.question("甲题").treeId);
        b.addRecords("丙题", "丙的笔记", QDate(2031, 1, 1));
        b.dm->connection.execute("delete from TBL_KNOWLEDGE_SCORE where SCORE = 88.5 and rowid = 1");
        QVERIFY(dump(b.dm->connection) != before);

        restoreBackup(*b.dm, backup);
        QVERIFY(b.usable());
        // The restored records equal the dump taken before the backup, row by row and in the same
        // order.
        QCOMPARE(dump(b.dm->connection), before);
        QCOMPARE(plannedExamDate(*b.dm), QDate(2030, 5, 18).startOfDay());
        QCOMPARE(loadNote(*b.dm, b.question("甲题").levelId), QString("甲的笔记"));
        for (const char *left : {".restore", ".previous", "-journal"})
            QVERIFY2(!QFile::exists(b.database() + left), left);
    }

    // The backup is a consistent copy of the open database: what was written
    // on the open connection is in it, though the file is held locked.
    void backupTakesTheOpenDatabase()
    {
        Bank b;
        b.addRecords("乙题", "未关闭时写入", QDate(2029, 1, 2));
        const QString backup = b.folder.path("copy");
        // The backup is taken while the module's connection is still open on the database.
        takeBackup(*b.dm, backup);
        Connection copy;
        // The copy opens through a Connection, and its first bytes are not the plain SQLite
        // header, so it was written encrypted rather than as a raw file.
        copy.open(backup);
        QCOMPARE(dump(copy), dump(b.dm->connection));
        QFile raw(backup);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QVERIFY(!raw.read(16).startsWith("SQLite format 3"));
    }

    // A failed backup leaves nothing new under the chosen name.
    void failedBackupLeavesNoFile()
    {
        Bank b;
        // A missing parent folder makes takeBackup throw DbError and create nothing under the
        // chosen name.
        QVERIFY_THROWS_EXCEPTION(DbError, takeBackup(*b.dm, b.folder.path("no/such/folder/backup")));
        QVERIFY(!QFile::exists(b.folder.path("no/such/folder/backup")));

        // A folder that may not be written is named in the error.
        const QString locked = b.folder.path("locked");
        QVERIFY(QDir().mkpath(locked));
        // The folder can be read and entered but not written. The error has to quote its native
        // path followed by " 不能写入".
        const auto readOnly =
            QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser | QFileDevice::ExeUser;
        QVERIFY(QFile::setPermissions(locked, readOnly));
        try {
            takeBackup(*b.dm, locked + "/backup");
            QFAIL("a backup into a read-only folder succeeded");
        } catch (const DbError &e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QDir::toNativeSeparators(locked) + " 不能写入"), e.what());
        }
        // Nothing is left in the read-only folder, not even a temporary part.
        QVERIFY(QDir(locked).isEmpty());
        // Write permission is given back so the temporary folder can be removed at the end.
        QFile::setPermissions(locked, readOnly | QFileDevice::WriteOwner | QFileDevice::WriteUser);

        QDir(b.folder.path()).mkdir("taken");  // a folder of that name: the rename fails
        QVERIFY_THROWS_EXCEPTION(DbError, takeBackup(*b.dm, b.folder.path("taken")));
        // The existing folder stays as it was, and the part written before the failed rename is
        // cleaned up.
        QVERIFY(QFileInfo(b.folder.path("taken")).isDir());
        QVERIFY(!QFile::exists(b.folder.path("taken.part")));

        // The database itself is never a backup's target.
        const QByteArray before = digest(b.database());
        // Naming the open database as the target throws, and the digest shows the file kept every
        // byte.
        QVERIFY_THROWS_EXCEPTION(DbError, takeBackup(*b.dm, b.database()));
        QCOMPARE(digest(b.database()), before);
        QVERIFY(b.usable());
    }

    // Files that are no backup of this program are refused before anything
    // is replaced, with the cause: the database stays byte for byte as it
    // was, and open. Some are this program's backups with the right table
    // names whose tables were made again with other columns.
    void restoreRefusesWhatIsNoBackup_data()
    {
        // Each row pairs a way of spoiling the candidate file with the words its refusal has to
        // contain.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        const struct {
            const char *kind;
            const char *cause;
        } rows[] = {{"garbage", "不是本程序的数据库"},
                    {"empty", "不是本程序的数据库"},
                    {"plain SQLite", "不是本程序的数据库"},
                    {"another key", "不是本程序的数据库"},
                    {"another program", "缺少表 ICOM_OUTLINE_TABLE"},
                    {"truncated", "损坏"},
                    {"damaged page", "损坏"},
                    {"missing", "不存在"},
                    {"directory", "是文件夹，不是数据库文件"},
                    {"fifo", "是管道或设备，不是数据库文件"},
                    {"link to /dev/zero", "是管道或设备，不是数据库文件"},
                    {"tbl_collect with other columns", "表 tbl_collect 缺少列 LEVEL_ID"},
                    {"TBL_SETDATE missing a column", "表 TBL_SETDATE 缺少列 KAOSDATE"},
                    {"ICOM_RADIO_LEVEL_TABLE of one column", "表 ICOM_RADIO_LEVEL_TABLE 缺少列 TREE_ID"},
                    {"every table of one column", "缺少列"},
                    {"a view in place of tbl_collect", "缺少表 tbl_collect"},
                    {"study_answer with other columns", "表 study_answer 缺少列"}};
        for (const auto &row : rows)
            QTest::newRow(row.kind) << row.kind << row.cause;
    }
    void restoreRefusesWhatIsNoBackup()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        Bank b;
        b.addRecords("甲题", "原有笔记", QDate(2030, 5, 18));
        // The candidate carries the backup stem in its name, so it passes the name test and
        // reaches the checks of its content.
        const QString candidate = b.folder.path(kBackupStem + "x");
        // A backup of this program in which `sql` has been run.
        auto alteredBackup = [&](const QString &sql) {
            // Each altered backup starts from a real backup of the current records, and the one
            // statement is then run on that copy.
            takeBackup(*b.dm, candidate);
            Connection backup;
            backup.open(candidate);
            backup.execute(sql);
        };
        if (kind == "garbage") {
            writeFile(candidate, QByteArray(8192, 'z'));
        } else if (kind == "empty") {
            writeFile(candidate, {});
        } else if (kind == "plain SQLite" || kind == "another key" || kind == "another program") {
            Connection other;
            // Three databases that are not backups: plain SQLite without a key, one encrypted with
            // another key, and one with the program's own key but foreign tables. The last is
            // refused for a missing table, not for its key.
            other.create(candidate, kind == "plain SQLite"  ? QByteArray()
                                    : kind == "another key" ? QByteArray("other")
                                                            : QByteArray(kDatabaseKey));
            other.execute(kind == "another program" ? "create table accounts (id integer, name text)"
                                                    : "create table ICOM_QUESTION_TREE_TABLE (TREE_ID integer); "
                                                      "create table tbl_collect (level_id integer)");
        } else if (kind == "truncated") {
            takeBackup(*b.dm, candidate);
            QFile f(candidate);
            // Cutting the file to half its size leaves incomplete pages, which is reported as 损坏.
            QVERIFY(f.resize(f.size() / 2));
        } else if (kind == "damaged page") {
            takeBackup(*b.dm, candidate);
            QFile f(candidate);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Half the size, rounded down to a 4096-byte boundary. For a 40960-byte file, 40960 /
            // 2 / 4096 * 4096 = 20480, so the sixth block is overwritten with 'x'.
            QVERIFY(f.seek(f.size() / 2 / 4096 * 4096));
            f.write(QByteArray(4096, 'x'));
        } else if (kind == "directory") {
            QVERIFY(QDir().mkpath(candidate));
        } else if (kind == "fifo") {
            // mkfifo returns 0 on success, so a failure here stops the row before the restore is
            // tried.
            QCOMPARE(mkfifo(QFile::encodeName(candidate).constData(), 0600), 0);
        } else if (kind == "link to /dev/zero") {
            QVERIFY(QFile::link("/dev/zero", candidate));
        } else if (kind == "tbl_collect with other columns") {
            alteredBackup("drop table tbl_collect; create table tbl_collect(x text)");
        } else if (kind == "TBL_SETDATE missing a column") {
            alteredBackup("drop table TBL_SETDATE; create table TBL_SETDATE(id integer)");
        } else if (kind == "ICOM_RADIO_LEVEL_TABLE of one column") {
            alteredBackup("drop table ICOM_RADIO_LEVEL_TABLE; create table ICOM_RADIO_LEVEL_TABLE(LEVEL_ID integer)");
        } else if (kind == "every table of one column") {
            takeBackup(*b.dm, candidate);
            Connection backup;
            backup.open(candidate);
            Query tables(backup);
            QStringList sql;
            // sqlite_master lists every table of the backup. Each one is remade with a single
            // column, with its name quoted.
            for (tables.open("select name from sqlite_master where type='table'"); !tables.eof(); tables.next())
                sql << QStringLiteral("drop table \"%1\"; create table \"%1\"(x)").arg(tables.asString(0));
            backup.execute(sql.join("; "));
        } else if (kind == "a view in place of tbl_collect") {
            alteredBackup("alter table tbl_collect rename to collected; "
                          "create view tbl_collect as select * from collected");
        } else if (kind == "study_answer with other columns") {
            alteredBackup("drop table study_answer; create table study_answer(ID integer primary key)");
        }
        // The digest and the dump are taken after the candidate is made and before the restore, so
        // only the restore is measured.
        const QByteArray before = digest(b.database());
        const QStringList records = dump(b.dm->connection);

        try {
            restoreBackup(*b.dm, candidate);
            QFAIL("the restore was not refused");
        } catch (const DbError &e) {
            // The cause is looked for in the DbError's message, so it reaches the user whatever
            // else the message says.
            QVERIFY2(e.message().contains(cause), qPrintable(e.message()));
        }
        // After the refusal the database is unchanged byte for byte, still open with the same
        // records, and has no restore leftovers beside it.
        QCOMPARE(digest(b.database()), before);
        QVERIFY(b.usable());
        QCOMPARE(dump(b.dm->connection), records);
        for (const char *left : {".restore", ".previous"})
            QVERIFY2(!QFile::exists(b.database() + left), left);
    }

    // A backup killed half-way leaves its temporary file (and a restore its
    // copy) only until the next backup or the next start.
    void killedBackupLeavesNothingForLong_data()
    {
        // The stale files go either with the next takeBackup, or with removeStaleParts as the
        // program runs it at a start.
        QTest::addColumn<bool>("byNextBackup");
        QTest::newRow("next backup") << true;
        QTest::newRow("next start") << false;
    }
    void killedBackupLeavesNothingForLong()
    {
        QFETCH(bool, byNextBackup);
        Bank b;
        const QString target = b.folder.path(defaultBackupName(QDate(2030, 1, 1)));
        // runOnFullDisk needs the parent's databases closed; the forked child opens its own module
        // on the same folder.
        b.dm->close();
        const QString ended = test::runOnFullDisk(
            16 * 1024,
            [&] {
                DataModule dm;
                dm.open();
                takeBackup(dm, target);
                return QStringLiteral("finished");
            },
            true);
        QCOMPARE(ended, QString("killed"));
        QVERIFY(QFile::exists(backupPartPath(target)));
        // These stand in for what a killed restore would leave, including a name with a random
        // suffix, so the cleanup has to remove those too.
        for (const char *left : {".restore", ".restore.x1Y2z3", ".previous"})
            writeFile(b.database() + left, "left by a killed restore");
        // The parent's module opens again once the child has ended.
        b.dm->open();
        if (byNextBackup)
            takeBackup(*b.dm, b.folder.path("another backup"));
        else
            removeStaleParts();
        QVERIFY(!QFile::exists(backupPartPath(target)));
        QVERIFY(!QFile::exists(backupPartPath(target) + "-journal"));
        // Beside the database only its own WAL, which the open connection keeps.
        QStringList files = QDir(b.folder.path("data")).entryList(QDir::Files);
        files.removeOne(QStringLiteral("Lc_Data.db3-wal"));
        // Only the database itself remains among the files of data.
        QCOMPARE(files, QStringList{"Lc_Data.db3"});
        QVERIFY(b.usable());
    }

    // A full disk during a note or a backup: the user reads the cause and
    // what to do in Chinese, without SQLite's English text or the statement,
    // and nothing is half-written.
    void fullDiskIsSaidInChinese_data()
    {
        QTest::addColumn<QString>("work");
        QTest::newRow("note") << "note";
        QTest::newRow("backup") << "backup";
    }
    void fullDiskIsSaidInChinese()
    {
        QFETCH(QString, work);
        Bank b;
        const QStringList records = dump(b.dm->connection);
        const QString target = b.folder.path(defaultBackupName(QDate(2030, 1, 1)));
        const QuestionRef question = b.question("甲题");
        b.dm->close();
        const qint64 size = QFileInfo(b.database()).size();
        // For a note the limit is the database's own size, so a 300000-character note cannot be
        // added. For a backup it is half that size, so the copy fails part-way. SIGXFSZ is
        // ignored, so the write fails and the DbError message comes back through the pipe.
        const QString said = test::runOnFullDisk(work == "note" ? size : size / 2, [&] {
            DataModule dm;
            dm.open();
            try {
                if (work == "note")
                    storeNote(dm, question, QString(300000, QChar(u'记')));
                else
                    takeBackup(dm, target);
            } catch (const DbError &e) {
                return e.message();
            }
            return QStringLiteral("stored");
        });
        // The message names the disk (磁盘) and asks the user to act (请). None of the English words,
        // the statement's verbs or a table name may show through.
        QVERIFY2(said.contains("磁盘") && said.contains("请"), qPrintable(said));
        for (const char *raw : {"disk", "full", "I/O", "update", "insert", "tbl_collect"})
            QVERIFY2(!said.contains(raw, Qt::CaseInsensitive), qPrintable(said));
        b.dm->open();
        // After reopening, the records are those from before, and neither the target nor its part
        // file exists.
        QCOMPARE(dump(b.dm->connection), records);
        QVERIFY(!QFile::exists(target));
        QVERIFY(!QFile::exists(backupPartPath(target)));
    }

    // A backup made when databases had 1 KiB pages is restored like any other.
    void restoreTakesABackupWithSmallerPages()
    {
        Bank b;
        b.addRecords("甲题", "旧备份", QDate(2030, 5, 18));
        const QStringList before = dump(b.dm->connection);
        const QString backup = b.folder.path("old-backup.db3");
        Connection().create(backup);  // attach creates no file
        // The backup is attached with the program's key and a 1024-byte page size, and the whole
        // database is exported into it, as older databases were made.
        b.dm->connection.execute(
            QStringLiteral("attach database '%1' as old key '%2'; pragma old.cipher_page_size=1024; "
                           "select sqlcipher_export('old'); detach database old")
                .arg(backup, QLatin1String(kDatabaseKey)));
        // A change after the old backup, which the restore has to undo.
        uncollectQuestion(*b.dm, b.question("甲题").levelId, b.question("甲题").treeId);

        restoreBackup(*b.dm, backup);
        QVERIFY(b.usable());
        // The restored database keeps the backup's 1 KiB pages rather than taking another size.
        QCOMPARE(b.dm->connection.cipherPageSize(), 1024);
        QCOMPARE(dump(b.dm->connection), before);
    }

    // The user's database is damaged beyond opening: the backup still comes
    // back in its place and opens.
    void restoreReplacesADamagedDatabase()
    {
        Bank b;
        b.addRecords("乙题", "损坏前", QDate(2030, 1, 1));
        const QStringList records = dump(b.dm->connection);
        const QString backup = b.folder.path(defaultBackupName(QDate::currentDate()));
        takeBackup(*b.dm, backup);
        // The module is closed before the file is overwritten with zeros and text, so the next
        // open throws DbError.
        b.dm->close();
        writeFile(b.database(), QByteArray(4096, '\0') + "damaged");
        QVERIFY_THROWS_EXCEPTION(DbError, b.dm->open());

        // The restore works on a module whose last open failed.
        restoreBackup(*b.dm, backup);
        QVERIFY(b.usable());
        QCOMPARE(dump(b.dm->connection), records);
    }

    void examDateKeepsOneRow()
    {
        Bank b;
        auto rows = [&b] {
            QStringList list;
            Query q(b.dm->connection);
            for (q.open("select id, KAOSDATE from TBL_SETDATE"); !q.eof(); q.next())
                list << q.asString(0) + '|' + q.asString(1);
            return list;
        };
        // No row exists before the first store.
        QCOMPARE(rows(), QStringList());
        storeExamDate(*b.dm, QDate(2030, 5, 18));
        // The date is stored as text with a midnight time in row id 1. The second store replaces
        // that row rather than adding a second one.
        QCOMPARE(rows(), QStringList{"1|2030-05-18 00:00:00.000"});
        storeExamDate(*b.dm, QDate(2031, 6, 1));
        QCOMPARE(rows(), QStringList{"1|2031-06-01 00:00:00.000"});
        QCOMPARE(plannedExamDate(*b.dm), QDate(2031, 6, 1).startOfDay());
    }

    // Every control a user clicks in the three windows carries its name.
    void accessibleNames()
    {
        // The three windows are built on a data module that has not been opened; only their
        // controls are looked at.
        DataModule data;
        BackupWindow backup(data);
        RestoreWindow restore(data);
        ExamDateWindow date(data);
        auto *dateEdit = test::child<CalendarDateEdit>(&date, "dateEdit");
        const QList<QPair<QWidget *, QString>> controls{
            {test::child<QToolButton>(&backup, "browseButton"), "浏览"},
            {test::child<QPushButton>(&backup, "okButton"), "确定"},
            {test::child<QPushButton>(&backup, "cancelButton"), "取消"},
            {test::child<QLineEdit>(&backup, "pathEdit"), "备份路径"},
            {test::child<QToolButton>(&restore, "browseButton"), "浏览"},
            {test::child<QPushButton>(&restore, "okButton"), "确定"},
            {test::child<QPushButton>(&restore, "cancelButton"), "取消"},
            {test::child<QLineEdit>(&restore, "pathEdit"), "恢复路径"},
            {test::child<QPushButton>(&date, "okButton"), "确定"},
            {test::child<QPushButton>(&date, "cancelButton"), "取消"},
            {dateEdit, "考试日期"},
            {dateEdit->calendarWidget(), "日历"},
        };
        for (const auto &[control, name] : controls)
            QCOMPARE(control->accessibleName(), name);
        // Each window has a fixed size, checked to the pixel.
        QCOMPARE(backup.size(), QSize(400, 200));
        QCOMPARE(restore.size(), QSize(398, 199));
        QCOMPARE(date.size(), QSize(389, 63));
    }

    // The calendar speaks Chinese, starts on Monday and draws weekends red;
    // the date box takes typed digits and the arrow keys.
    void calendarInChinese()
    {
        DataModule data;
        ExamDateWindow window(data);
        auto *dateEdit = test::child<CalendarDateEdit>(&window, "dateEdit");
        QCalendarWidget *calendar = dateEdit->calendarWidget();
        // The calendar shows March 2015. Row 0 of its day table model is the header of weekday
        // names, read column by column.
        calendar->setCurrentPage(2015, 3);
        auto *days = calendar->findChild<QTableView *>();
        QStringList header;
        for (int column = 0; column < 7; ++column)
            header << days->model()->index(0, column).data().toString();
        QCOMPARE(header, (QStringList{"周一", "周二", "周三", "周四", "周五", "周六", "周日"}));
        // qt_calendar_monthbutton is the name Qt gives the calendar's month button.
        auto *month = calendar->findChild<QToolButton *>("qt_calendar_monthbutton");
        QCOMPARE(month->text(), QString("三月"));
        for (int m = 1; m <= 12; ++m)
            QVERIFY(calendar->locale().standaloneMonthName(m).endsWith("月"));
        QCOMPARE(calendar->locale().standaloneMonthName(12), QString("十二月"));
        for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday})
            QCOMPARE(calendar->weekdayTextFormat(day).foreground().color(), QColor(Qt::red));
        QVERIFY(calendar->weekdayTextFormat(Qt::Monday).foreground().color() != QColor(Qt::red));

        dateEdit->setDate(QDate(2015, 3, 20));
        dateEdit->setFocus();
        // The four digits typed fill the year section, and after a full year the cursor moves on
        // to the month.
        dateEdit->setSelectedSection(QDateTimeEdit::YearSection);
        QTest::keyClicks(dateEdit, "2016");
        QCOMPARE(dateEdit->date(), QDate(2016, 3, 20));
        QTest::keyClick(dateEdit, Qt::Key_Up);  // the cursor has moved on to the month
        QCOMPARE(dateEdit->date(), QDate(2016, 4, 20));
        dateEdit->setSelectedSection(QDateTimeEdit::DaySection);
        // In the day section Down takes one day off, so 20 April becomes 19 April.
        QTest::keyClick(dateEdit, Qt::Key_Down);
        QCOMPARE(dateEdit->date(), QDate(2016, 4, 19));
    }

    void backupWindow()
    {
        Bank b;
        BackupWindow window(*b.dm);
        auto *path = test::child<QLineEdit>(&window, "pathEdit");
        const QString target = b.folder.path(defaultBackupName(QDate::currentDate()));
        whileModal(
            &window,
            [&] {
                window.takeBackup();  // no path yet
                QCOMPARE(DialogAutomation::shown(), QStringList{"请选择备份路径！"});
                window.chooseFile();  // the save dialog is cancelled
                QCOMPARE(path->text(), QString());
                // A queued file is what the next chooseFile gets, as if the user had picked it.
                DialogAutomation::queueFile(b.folder.path("taken"));
                window.chooseFile();
                // The folder is made after choosing its name, so the rename at the end of the copy
                // fails.
                QDir(b.folder.path()).mkdir("taken");
                window.takeBackup();  // the copy fails: the window stays
                // The fixed text, then the cause on its own line.
                QVERIFY(DialogAutomation::shown().last().startsWith("备份失败，请重试！\n无法写入备份文件 "));
                QVERIFY(window.isVisible());
                DialogAutomation::queueFile(target);
                QTest::mouseClick(test::child<QToolButton>(&window, "browseButton"), Qt::LeftButton);
                QCOMPARE(path->text(), target);
                // A good path and 确定 accept the window, so exec returns Accepted.
                QTest::mouseClick(test::child<QPushButton>(&window, "okButton"), Qt::LeftButton);
            },
            [&] { QCOMPARE(window.exec(), int(QDialog::Accepted)); });
        QCOMPARE(DialogAutomation::shown().last(), QString("备份成功！"));
        // The target is a complete database of the program.
        requireQuestionDatabase(target);
        QCOMPARE(path->text(), target);  // kept for the next opening
    }

    void restoreWindowBrowse()
    {
        Bank b;
        RestoreWindow window(*b.dm);
        auto *path = test::child<QLineEdit>(&window, "pathEdit");
        // A file named like the database outside a stem folder is refused with a message, and the
        // path stays empty.
        DialogAutomation::queueFile("/home/u/Lc_Data.db3");
        window.chooseFile();
        QCOMPARE(DialogAutomation::shown(), QStringList{"请恢复您备份的文件！"});
        QCOMPARE(path->text(), QString());
        // A path inside a folder named with the stem is taken without any message.
        const QString inStemFolder = "/home/u/" + kBackupStem + "/copy.db3";
        DialogAutomation::queueFile(inStemFolder);
        window.chooseFile();
        QCOMPARE(path->text(), inStemFolder);
        QCOMPARE(DialogAutomation::shown().size(), 1);

        // A path of spaces counts as no path.
        path->setText("   ");
        window.restoreBackup();
        QCOMPARE(DialogAutomation::shown().last(), QString("请选择恢复路径！"));
        path->setText(b.database());  // typed: the same stem test
        window.restoreBackup();
        QCOMPARE(DialogAutomation::shown().last(), QString("请恢复您备份的文件！"));

        // Success is said only after a restore: a path of nothing and a file
        // that is no backup each say why not, and what to do.
        const QString stemFolder = b.folder.path(kBackupStem);
        QVERIFY(QDir().mkpath(stemFolder));
        // The ini file sits in a stem folder, so it passes the name test and is refused as no
        // database.
        writeFile(stemFolder + "/predate.ini", "[File1]\nDate=2030-01-01\n");
        const struct {
            QString path;
            const char *cause;
        } refused[] = {{stemFolder + "/nothing.db3", "不存在"},
                       {stemFolder + "/predate.ini", "不是本程序的数据库"},
                       {stemFolder, "是文件夹"}};
        for (const auto &r : refused) {
            path->setText(r.path);
            window.restoreBackup();
            const QString said = DialogAutomation::shown().last();
            // Each refusal begins with the fixed failure text, names its cause, and ends by saying
            // the data is unchanged and which file to choose.
            QVERIFY2(said.startsWith("恢复失败，请重试!\n") && said.contains(r.cause)
                         && said.endsWith("当前的数据没有改变。请选择用“数据备份”保存的备份文件。"),
                     qPrintable(said));
        }
        QVERIFY(!DialogAutomation::shown().contains("成功恢复数据！"));
    }

    // The file dialog speaks Chinese whatever the system's language: its
    // filter, and the dates of the files it lists.
    void fileDialogInChinese()
    {
        // Automation is stopped, so the real file dialog opens. The timer looks every 50 ms for it
        // as the active modal widget.
        DialogAutomation::stop();
        Bank b;
        writeFile(b.folder.path("一个文件"), "x");
        BackupWindow window(*b.dm);
        QString filter, date;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll.stop();
            dialog->setDirectory(b.folder.path());
            // fileTypeCombo and treeView are the names QFileDialog gives its filter box and file
            // list.
            filter = dialog->findChild<QComboBox *>("fileTypeCombo")->currentText();
            auto *list = dialog->findChild<QTreeView *>("treeView");
            // Whether the date came is checked after the dialog.
            static_cast<void>(QTest::qWaitFor(
                [&] {
                    const QModelIndex root = list->rootIndex();
                    for (int row = 0; row < list->model()->rowCount(root); ++row)
                        if (list->model()->index(row, 0, root).data().toString() == "一个文件")
                            date = list->model()->index(row, 3, root).data().toString();
                    return !date.isEmpty();
                },
                10000));
            // Rejecting the dialog ends chooseFile, so the checks run after it returns.
            dialog->reject();
        });
        poll.start(50);
        window.chooseFile();
        QCOMPARE(filter, QString("所有文件"));
        // The date has to read like 2030/1/1 12:00: year, month and day with slashes, then hours
        // and minutes.
        QVERIFY2(QRegularExpression("^\\d{4}/\\d{1,2}/\\d{1,2} \\d\\d:\\d\\d$").match(date).hasMatch(),
                 qPrintable(date));
    }

    // From the home panel: a backup, other records, a failed restore, then the
    // restore that brings the backup back into the main window at once.
    void restoreFromTheHomePanel()
    {
        // The set gets a name, so it can be seen whether the restore brings it back.
        Bank b("备份时的题集");
        // An exam date 30 days ahead, which the countdown later shows as 30.
        b.addRecords("甲题", "备份时", QDate::currentDate().addDays(30));
        const QStringList records = dump(b.dm->connection);
        MainWindow main(*b.dm);
        main.show();
        // The main window makes its three windows in advance, and windowOfType finds exactly one
        // of each.
        BackupWindow &backupWindow = *test::windowOfType<BackupWindow>();
        RestoreWindow &restoreWindow = *test::windowOfType<RestoreWindow>();
        const QString backup = b.folder.path(defaultBackupName(QDate::currentDate()));
        whileModal(
            &backupWindow,
            [&] {
                // The backup window is the active modal widget while the steps run.
                QCOMPARE(QApplication::activeModalWidget(), &backupWindow);
                DialogAutomation::queueFile(backup);
                backupWindow.chooseFile();
                backupWindow.takeBackup();
            },
            [&] { QTest::mouseClick(test::child<PictureButton>(&main, "backupButton"), Qt::LeftButton); });
        QVERIFY(QFile::exists(backup));

        // The question set changes its name and the records change.
        b.dm->connection.execute("update ICOM_QUESTION_TREE_TABLE set TREE_TITLE='后来的题集' "
                                 "where TREE_TITLE='备份时的题集'");
        // The question set tree is opened again so the module reads the new title.
        b.dm->questionSetTree.open();
        storeExamDate(*b.dm, QDate::currentDate().addDays(5));
        storeNote(*b.dm, b.question("甲题"), "后来");
        // The renamed set shows as the first child of the first top-level item of the tree.
        main.openQuestionBank();
        QCOMPARE(test::child<DataTree>(&main, "questionSetTree")->topLevelItem(0)->child(0)->text(0),
                 QString("后来的题集"));
        main.showHome();

        // A garbage file under the stem name passes the name test and is refused by its content.
        const QString garbage = b.folder.path(kBackupStem + "-garbage");
        writeFile(garbage, "not a database");
        whileModal(
            &restoreWindow,
            [&] {
                test::child<QLineEdit>(&restoreWindow, "pathEdit")->setText(garbage);
                restoreWindow.restoreBackup();
                // The failed restore leaves the window open and the database usable.
                QVERIFY(DialogAutomation::shown().last().startsWith("恢复失败，请重试!\n"));
                QVERIFY(restoreWindow.isVisible());
                QVERIFY(b.usable());
                DialogAutomation::queueFile(backup);
                QTest::mouseClick(test::child<QToolButton>(&restoreWindow, "browseButton"), Qt::LeftButton);
                QTest::mouseClick(test::child<QPushButton>(&restoreWindow, "okButton"), Qt::LeftButton);
            },
            [&] { QTest::mouseClick(test::child<PictureButton>(&main, "restoreButton"), Qt::LeftButton); });
        // The restore reloads the main window at once: the countdown is 30 again, and the set has
        // its old title.
        QCOMPARE(DialogAutomation::shown().last(), QString("成功恢复数据！"));
        QVERIFY(!restoreWindow.isVisible());
        QCOMPARE(dump(b.dm->connection), records);
        QCOMPARE(test::child<QLabel>(&main, "countdownLabel")->text(), QString("30"));
        QCOMPARE(test::child<DataTree>(&main, "questionSetTree")->topLevelItem(0)->child(0)->text(0),
                 QString("备份时的题集"));
    }

    // The home panel's entries open their windows modally.
    void homePanelEntries_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("window");
        QTest::newRow("backupButton") << "backupButton"
                                      << "BackupWindow";
        QTest::newRow("restoreButton") << "restoreButton"
                                       << "RestoreWindow";
        QTest::newRow("examDateButton") << "examDateButton"
                                        << "ExamDateWindow";
    }
    void homePanelEntries()
    {
        QFETCH(QString, control);
        QFETCH(QString, window);
        Bank b;
        MainWindow main(*b.dm);
        main.show();
        QString modal;
        auto *button = main.findChild<PictureButton *>(control);
        QVERIFY(!button->accessibleName().isEmpty());
        // The timer fires in the modal loop of whichever window the click opens. It records that
        // window's object name, or "none" when none is modal, and closes it.
        QTimer::singleShot(0, [&modal] {
            QWidget *w = QApplication::activeModalWidget();
            modal = w ? w->objectName() : "none";
            if (w)
                w->close();
        });
        // The signal is emitted directly rather than through a mouse click.
        emit button->clicked();
        QCOMPARE(modal, window);
    }

    // One control is named 数据备份; the divider lines beside it are pictures.
    void dividerLinesAreNoControls()
    {
        // Of all the main window's widgets, only backupButton carries the name 数据备份.
        Bank b;
        MainWindow main(*b.dm);
        QStringList named;
        for (QWidget *w : main.findChildren<QWidget *>())
            if (w->accessibleName() == QStringLiteral("数据备份"))
                named << w->objectName();
        QCOMPARE(named, QStringList{"backupButton"});
    }

    // The exam date from the calendar, and the countdown that follows it at
    // once, shown whole at any length.
    void examDateWindowSetsTheCountdown_data()
    {
        QTest::addColumn<int>("daysAhead");
        QTest::addColumn<QString>("countdown");
        QTest::addColumn<bool>("byEnter");  // confirmed by Enter in the date box, else by a click on 确定
        // Today gives 0, and past dates give negative numbers of any length.
        QTest::newRow("today") << 0 << "0" << false;
        QTest::newRow("yesterday") << -1 << "-1" << false;
        QTest::newRow("long past") << -2366 << "-2366" << false;
        QTest::newRow("years away, by Enter") << 3651 << "3651" << true;
    }
    void examDateWindowSetsTheCountdown()
    {
        QFETCH(int, daysAhead);
        QFETCH(QString, countdown);
        QFETCH(bool, byEnter);
        Bank b;
        MainWindow main(*b.dm);
        // The window is found before the main window shows, because it exists from construction.
        ExamDateWindow &window = *test::windowOfType<ExamDateWindow>();
        auto *dateEdit = test::child<CalendarDateEdit>(&window, "dateEdit");
        main.show();
        const QDate chosen = QDate::currentDate().addDays(daysAhead);
        whileModal(
            &window,
            [&] {
                // With no stored date the date box opens on today.
                QCOMPARE(dateEdit->date(), QDate::currentDate());  // nothing stored yet
                dateEdit->calendarWidget()->setSelectedDate(chosen);
                // setSelectedDate does not emit clicked, so the click is emitted by hand to make
                // the date box take the date.
                emit dateEdit->calendarWidget()->clicked(chosen);
                QCOMPARE(dateEdit->date(), chosen);
                if (byEnter)
                    QTest::keyClick(dateEdit, Qt::Key_Return);
                else
                    QTest::mouseClick(test::child<QPushButton>(&window, "okButton"), Qt::LeftButton);
                QCOMPARE(test::child<QLabel>(&main, "countdownLabel")->text(), countdown);  // before the window closes
            },
            [&] { main.setExamDate(); });
        QCOMPARE(DialogAutomation::shown(), QStringList{"考试时间设定成功！！！"});
        QCOMPARE(test::child<QLabel>(&main, "countdownLabel")->text(), countdown);
        // The label is wide enough for the whole number, and the word after it starts right of the
        // label's edge.
        const int textWidth = test::child<QLabel>(&main, "countdownLabel")->fontMetrics().horizontalAdvance(countdown);
        QVERIFY2(test::child<QLabel>(&main, "countdownLabel")->contentsRect().width() >= textWidth,
                 qPrintable(countdown));
        QVERIFY(test::child<QLabel>(&main, "daysWord")->x()
                > test::child<QLabel>(&main, "countdownLabel")->geometry().right());
        QCOMPARE(plannedExamDate(*b.dm), chosen.startOfDay());

        // The next opening shows the stored date; 取消 changes nothing.
        whileModal(
            &window,
            [&] {
                // The next opening shows the stored date. After 取消 both the countdown and the
                // stored date stay as they were.
                QCOMPARE(dateEdit->date(), chosen);
                dateEdit->setDate(chosen.addDays(7));
                window.cancel();
            },
            [&] { main.setExamDate(); });
        QCOMPARE(test::child<QLabel>(&main, "countdownLabel")->text(), countdown);
        QCOMPARE(plannedExamDate(*b.dm), chosen.startOfDay());
    }
};

LC_WEB_TEST_MAIN(TestBackup)
#include "test_backup.moc"
