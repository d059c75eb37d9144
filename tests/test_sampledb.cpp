// The delivered question database and the builder's handling of bad sources.
#include "TestFolder.h"
#include "lcdb/BankBuilder.h"
#include "store/BankCounts.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

using namespace lc;

// Checks the delivered sample database named by LC_SAMPLE_DB, the lcdb tool named by LCDB, and
// BankBuilder::buildFolder on small JSON sources. The slots that read the sample share one
// connection opened in initTestCase. Any slot that changes data works on a copy, on temporary
// files or inside an uncommitted transaction.
class TestSampleDb : public QObject {
    Q_OBJECT

    // A small good content folder: one chapter of each kind but subjective.
    const QByteArray goodConfig = R"({"kemu":{"ID":"科目","mz":"km"},
        "subject_types":[{"id":1,"title":"单选题"},{"id":2,"title":"多选题"}],
        "sections":[{"config":1,"subject_type":1},{"config":2,"subject_type":2},{"config":3,"subject_type":1},
                    {"config":4,"subject_type":2},{"config":5,"subject_type":1}],
        "paper_parts":[{"config":1,"subject_type":1,"title":"单选题","count":20,"real_type":1},
                       {"config":2,"subject_type":2,"title":"多选题","count":10,"real_type":2}]})";
    // One part with one leaf that holds text, so the outline source passes as it is; the
    // control-character row edits that text.
    const QByteArray goodOutline = R"([{"title":"篇","children":[{"title":"节","text":"<p>内容</p>"}]}])";
    // Four chapters of kinds 1 to 4 with one question each: a plain question, a multiple-choice
    // question, a case (mode 1) with one sub-question, and a shared-option group (type 8) whose
    // sub-question has an answer but no options of its own. Every fragment a bad-source row
    // replaces must occur exactly once in these texts.
    const QByteArray goodBank = R"({"title":"科","subject":1,"sets":[{"title":"集","chapters":[
        {"title":"章一","kind":1,"questions":[{"stem":"题","options":["甲一","乙一"],"answer":"A","explain":"略"}]},
        {"title":"章二","kind":2,"questions":[{"stem":"多","options":["甲二","乙二","丙二"],"answer":"AB"}]},
        {"title":"章三","kind":3,"questions":[{"mode":1,"stem":"案例","subs":[
            {"stem":"问","options":["甲三","乙三"],"answer":"B"}]}]},
        {"title":"章四","kind":4,"questions":[{"type":8,"stem":"共用","options":["共甲","共乙"],"subs":[
            {"stem":"配","answer":"A"}]}]}]}]})";

    // The sample database, opened once in initTestCase and shared by every slot that reads it.
    Connection db_;

    // Runs a one-row query and returns its first column as an integer. Besides count(*) queries it
    // also reads single values, such as IF_TRUE in paperRowsStartUnanswered.
    qint64 count(const QString &sql)
    {
        Query q(db_);
        q.open(sql);
        return q.asInt(0);
    }

private slots:
    void initTestCase()
    {
        // The path comes only from the environment, and the path itself is the failure message
        // when the file cannot be opened.
        const QString file = qEnvironmentVariable("LC_SAMPLE_DB");
        QFile f(file);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(file));
        // The delivered file must not begin with the plain SQLite header string in its first 16
        // bytes, yet Connection must still open it.
        QVERIFY(!f.read(16).startsWith("SQLite format 3"));
        db_.open(file);
    }

    // Each listed table must appear exactly once in sqlite_master. The table name is the failure
    // message, so a missing table is named directly.
    void hasEveryTable()
    {
        for (const char *table : {"ICOM_OUTLINE_TABLE",
                                  "ICOM_OUTLINE_VALUE_TABLE",
                                  "ICOM_QUESTION_TREE_TABLE",
                                  "ICOM_RADIO_LEVEL_TABLE",
                                  "ICOM_CHECK_LEVEL_TABLE",
                                  "ICOM_ALL_LEVEL_TABLE",
                                  "ICOM_EXERCISE_LEVEL_TABLE",
                                  "ICOM_MAIN_LEVEL_TABLE",
                                  "ICOM_B_RADIO_LEVEL_TABLE",
                                  "ICOM_RADIO_QUESTION_TABLE",
                                  "ICOM_CHECK_QUESTION_TABLE",
                                  "ICOM_ALL_QUESTION_TABLE",
                                  "ICOM_EXERCISE_QUESTION_TABLE",
                                  "ICOM_SUBJECT_TYPE_CONFIG",
                                  "ICOM_SUBJECT_TYPE_TABLE",
                                  "problem_type_config",
                                  "kemu",
                                  "tbl_collect",
                                  "COLLECT_TREE",
                                  "TBL_ERROR_FEEDBACK",
                                  "TBL_SETDATE",
                                  "ICOM_Person_Machine",
                                  "ICOM_Person_Machine_Answer",
                                  "TBL_KNOWLEDGE_SCORE",
                                  "tbl_temp_threetree"}) {
            QVERIFY2(count(QStringLiteral("select count(*) from sqlite_master where type='table' and name='%1'")
                               .arg(QLatin1String(table)))
                         == 1,
                     table);
        }
    }

    // Each row is a query whose first column must reach a minimum. Rows written as "select 1 -
    // count(*)" with minimum 1 demand that no row offends: 1 - count reaches 1 only when count is
    // 0, and a single offender gives 0, which is below the minimum.
    void hasEnoughForFullMockPapers_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("minimum");
        QTest::newRow("single choice") << "select count(*) from ICOM_RADIO_LEVEL_TABLE" << 30;
        QTest::newRow("multiple choice") << "select count(*) from ICOM_CHECK_LEVEL_TABLE" << 35;
        // Shared-stem groups are top rows (UPPER_LEVEL_ID -1) of level_type 0, and the subquery
        // counts their children. A stem with 4 children counts towards the 10; one with 7 does
        // not.
        QTest::newRow("shared-stem groups of 2-6")
            << "select count(*) from ICOM_ALL_LEVEL_TABLE s where UPPER_LEVEL_ID=-1 and level_type=0 and "
               "(select count(*) from ICOM_ALL_LEVEL_TABLE q where q.UPPER_LEVEL_ID=s.LEVEL_ID) between 2 and 6"
            << 10;
        // Cases are top rows of level_type 1 with at least three child rows.
        QTest::newRow("cases with 3+ sub-questions")
            << "select count(*) from ICOM_ALL_LEVEL_TABLE s where UPPER_LEVEL_ID=-1 and level_type=1 and "
               "(select count(*) from ICOM_ALL_LEVEL_TABLE q where q.UPPER_LEVEL_ID=s.LEVEL_ID) >= 3"
            << 12;
        // Each sub-question of a case must have 6 to 12 options. A single sub-question with 5
        // options makes the result 0 and fails the row.
        QTest::newRow("case sub-questions outside 6-12 options (none)")
            << "select 1 - count(*) from ICOM_ALL_LEVEL_TABLE q join ICOM_ALL_LEVEL_TABLE s on "
               "q.UPPER_LEVEL_ID=s.LEVEL_ID "
               "where s.level_type=1 and (select count(*) from ICOM_ALL_QUESTION_TABLE o where o.LEVEL_ID=q.LEVEL_ID) "
               "not between 6 and 12"
            << 1;
        // All six listed chapter kinds must be present. The IN filter keeps other LEVEL_TYPE
        // values from counting towards the 6.
        QTest::newRow("chapter kinds") << "select count(distinct LEVEL_TYPE) from ICOM_QUESTION_TREE_TABLE "
                                          "where LEVEL_TYPE in (1,2,3,4,6,8)"
                                       << 6;
        // Exercise rows must show each of the six listed level_type values; here 7 takes the place
        // that 4 has in the chapter list.
        QTest::newRow("exercise row kinds") << "select count(distinct level_type) from ICOM_EXERCISE_LEVEL_TABLE "
                                               "where level_type in (1,2,3,7,6,8)"
                                            << 6;
        // At least one single-choice explanation must be exactly the text 略.
        QTest::newRow("explanations 略") << "select count(*) from ICOM_RADIO_LEVEL_TABLE where EXPLAIN_VALUE='略'" << 1;
        QTest::newRow("outline leaves with text") << "select count(*) from ICOM_OUTLINE_VALUE_TABLE" << 10;
        // Counts outline rows that have both a parent and a grandparent through ICO_OUTLINE_ID,
        // that is, third-level entries.
        QTest::newRow("outline of three levels")
            << "select count(*) from ICOM_OUTLINE_TABLE c join ICOM_OUTLINE_TABLE p on c.ICO_OUTLINE_ID=p.OUTLINE_ID "
               "join ICOM_OUTLINE_TABLE g on p.ICO_OUTLINE_ID=g.OUTLINE_ID"
            << 10;
        QTest::newRow("paper parts") << "select count(*) from problem_type_config" << 4;
        QTest::newRow("kemu row") << "select count(*) from kemu" << 1;
        // A multiple-choice question with fewer than two options marked IF_RIGHT=1 makes the
        // result 0 and fails the row.
        QTest::newRow("every multiple answer has 2+ letters")
            << "select 1 - count(*) from ICOM_CHECK_LEVEL_TABLE l where "
               "(select count(*) from ICOM_CHECK_QUESTION_TABLE o where o.LEVEL_ID=l.LEVEL_ID and IF_RIGHT=1) < 2"
            << 1;
    }

    void hasEnoughForFullMockPapers()
    {
        QFETCH(QString, sql);
        QFETCH(int, minimum);
        // The failure message shows the actual count against the minimum, for example "3 < 4". The
        // query runs again to build that message.
        QVERIFY2(count(sql) >= minimum, qPrintable(QStringLiteral("%1 < %2").arg(count(sql)).arg(minimum)));
    }

    // A row inserted with only LEVEL_ID and LSID must read back IF_TRUE as 0, so a new paper row
    // starts out unanswered by default.
    void paperRowsStartUnanswered()
    {
        // Later slots use the shared connection, so the insert happens inside a Transaction that
        // is never committed.
        Transaction tx(db_);
        Query q(db_);
        q.exec(QStringLiteral("insert into ICOM_Person_Machine (LEVEL_ID, LSID) values (1, 1)"));
        QCOMPARE(count(QStringLiteral("select IF_TRUE from ICOM_Person_Machine where LSID=1")), 0);
    }  // rolled back

    // The builder stores the bank's counts; they are those of a fresh count,
    // and lcdb sql counts again (and indexes again for the search) after it
    // changes the questions.
    void countsFollowTheQuestions()
    {
        // The counts read from the sample as delivered. Both totals must be positive, so that the
        // later "fewer questions" check has something to shrink.
        const BankCounts built = bankCounts(db_);
        QVERIFY(built.questions > 0 && built.checked > 0);
        QTemporaryDir dir;
        const QString file = dir.filePath("x.db3");
        // lcdb changes the file, so the slot works on a copy in a temporary folder and leaves the
        // shared sample untouched.
        QVERIFY(QFile::copy(qEnvironmentVariable("LC_SAMPLE_DB"), file));
        // Returns the counts as stored and the counts read again after bank_count is dropped; the
        // second value is taken as the fresh count. Because every call drops the table, a later
        // call sees only a bank_count that lcdb has written back.
        auto recounted = [&] {
            Connection c;
            c.open(file);
            const BankCounts stored = bankCounts(c);
            c.execute(QStringLiteral("drop table bank_count"));
            return std::pair(stored, bankCounts(c));
        };
        // Before any change, the stored counts, the fresh counts and those read through the shared
        // connection must all agree.
        QCOMPARE(recounted(), std::pair(built, built));
        QProcess lcdb;
        // Deletes every single-choice question through lcdb's sql command. A run longer than 30
        // seconds or a non-zero exit fails the slot.
        lcdb.start(qEnvironmentVariable("LCDB"), {"sql", file, "delete from ICOM_RADIO_LEVEL_TABLE"});
        QVERIFY(lcdb.waitForFinished(30000));
        QCOMPARE(lcdb.exitCode(), 0);
        // This call reads the bank_count that lcdb wrote after the delete, since the first call
        // dropped the old one, and that bank_count must equal a recount.
        const auto [stored, fresh] = recounted();
        QCOMPARE(stored, fresh);
        QVERIFY(fresh.questions < built.questions);
        // The statement struck the single-choice index off; lcdb built it again.
        Connection c;
        c.open(file);
        // Kind 1 is still listed as indexed next to 2 and 3, and its index holds no keys, because
        // no single-choice question is left.
        QCOMPARE(Query(c).open("select group_concat(KIND) from search_indexed_kind order by KIND").asString(0),
                 QStringLiteral("1,2,3"));
        QCOMPARE(Query(c).open("select count(*) from search_key where KIND=1").asInt(0), 0);
    }

    // lcdb on a file that is no usable database: a non-zero exit, a message
    // naming the file and the cause, and the folder exactly as it was.
    void lcdbLeavesUnusableFilesAlone_data()
    {
        // One row for each file and command, 5 × 3 = 15 rows, named like "first half: sql create
        // table X (a)".
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("message");
        // The truncated contents are cut from the sample itself.
        QFile sample(qEnvironmentVariable("LC_SAMPLE_DB"));
        sample.open(QIODevice::ReadOnly);
        const QByteArray real = sample.readAll();
        // The two truncations must give different messages: the first 1000 bytes count as not this
        // program's database, while the first half counts as damaged. The missing file is never
        // created, and the garbage file is 8192 copies of one byte.
        const struct {
            const char *name;
            bool exists;
            QByteArray contents;
            const char *message;
        } files[] = {{"missing", false, {}, "不存在"},
                     {"zero bytes", true, {}, "不是本程序的数据库"},
                     {"first 1000 bytes", true, real.left(1000), "不是本程序的数据库"},
                     {"first half", true, real.left(real.size() / 2), "已损坏"},
                     {"garbage", true, QByteArray(8192, '\x5a'), "不是本程序的数据库"}};
        // A read, a write and the page command, so the refusal must hold whether the command would
        // only read the file or would change it.
        const QList<QStringList> commands{
            {"sql", "select count(*) from sqlite_master"}, {"sql", "create table X (a)"}, {"page", "1"}};
        for (const auto &f : files)
            for (const QStringList &c : commands)
                QTest::addRow("%s: %s %s", f.name, qPrintable(c[0]), qPrintable(c[1]))
                    << f.exists << f.contents << c << QString::fromUtf8(f.message);
    }

    void lcdbLeavesUnusableFilesAlone()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, contents);
        QFETCH(QStringList, command);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString file = dir.filePath("x.db3");
        // In the missing case no file is written and the listing taken next is empty, so lcdb must
        // not create the file.
        if (exists) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contents);
        }
        // The folder listing before the run must equal the listing afterwards, so lcdb may neither
        // add nor remove a file.
        const QStringList before = QDir(dir.path()).entryList(QDir::Files);
        QProcess lcdb;
        lcdb.start(qEnvironmentVariable("LCDB"), {command[0], file, command[1]});
        QVERIFY(lcdb.waitForFinished(30000));
        const QString err = QString::fromUtf8(lcdb.readAllStandardError());
        // A crash must not pass as a refusal, so a normal exit is checked before the non-zero
        // code.
        QCOMPARE(lcdb.exitStatus(), QProcess::NormalExit);
        QVERIFY2(lcdb.exitCode() != 0, qPrintable(err));
        QVERIFY2(err.contains(message) && err.contains(QStringLiteral("x.db3")), qPrintable(err));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
        // A file that existed must keep its bytes exactly.
        if (exists) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), contents);
        }
    }

    // Each row changes one spot of a small good source (an empty `from`: the
    // whole file). A bad source is refused with a message naming the file and
    // the entry, and leaves no output behind.
    void badSourcesNameFileAndEntryAndLeaveNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("message");
        // The bank source sits in a bank subfolder, yet messages name it only by its file name,
        // 01-x.json.
        const QString config = "config.json", outline = "outline.json", bank = "bank/01-x.json";
        // Location prefixes that messages about the first and second chapters begin with. An
        // expected message only has to occur inside the error text, so several rows give just its
        // start.
        const QString chapter1 = "第 1 个题集 / 第 1 章“章一”", chapter2 = "第 1 个题集 / 第 2 章“章二”";
        // The control row: the whole bank is replaced by itself, no message is expected and the
        // build must produce its output.
        QTest::newRow("good sources") << bank << QByteArray() << goodBank << QString();
        // Shapes and JSON.
        QTest::newRow("not JSON") << bank << QByteArray("\"sets\":[") << QByteArray("\"sets\":[[") << "JSON 有误";
        QTest::newRow("config a list") << config << QByteArray() << QByteArray("[]") << "config.json：应为一个对象";
        QTest::newRow("outline an object")
            << outline << QByteArray() << QByteArray(R"({"title":"篇","text":"<p>内容</p>"})")
            << "outline.json：应为一个列表";
        QTest::newRow("bank a list") << bank << QByteArray() << QByteArray("[]") << "01-x.json：应为一个对象";
        // Integers.
        QTest::newRow("kind 2^32+1") << bank << QByteArray(R"("kind":1)") << QByteArray(R"("kind":4294967297)")
                                     << chapter1 + "：“kind”应为 -2147483648 到 2147483647 之间的整数";
        QTest::newRow("kind 1.5") << bank << QByteArray(R"("kind":1)") << QByteArray(R"("kind":1.5)")
                                  << chapter1 + "：“kind”应为";
        QTest::newRow("kind a text") << bank << QByteArray(R"("kind":1)") << QByteArray(R"("kind":"1")")
                                     << chapter1 + "：“kind”应为";
        // A well-formed integer kind that the builder does not accept is refused and named by its
        // number.
        QTest::newRow("unknown kind") << bank << QByteArray(R"("kind":1)") << QByteArray(R"("kind":5)")
                                      << "题型 5 不存在";
        QTest::newRow("subject 1e300") << bank << QByteArray(R"("subject":1)") << QByteArray(R"("subject":1e300)")
                                       << "01-x.json：“subject”应为";
        QTest::newRow("mode 0.5") << bank << QByteArray(R"("mode":1)") << QByteArray(R"("mode":0.5)")
                                  << "第 3 章“章三” / 第 1 题：“mode”应为";
        QTest::newRow("mode 2") << bank << QByteArray(R"("mode":1)") << QByteArray(R"("mode":2)")
                                << "第 3 章“章三” / 第 1 题：mode 应为 0 或 1";
        // 4294967304 is 2^32 + 8, which would read as type 8 if cut to 32 bits.
        QTest::newRow("exercise type 2^32+8") << bank << QByteArray(R"("type":8)") << QByteArray(R"("type":4294967304)")
                                              << "第 4 章“章四” / 第 1 题：“type”应为";
        // The edit hits the second subject type, so the message names that entry.
        QTest::newRow("config id -1e300") << config << QByteArray(R"({"id":2,)") << QByteArray(R"({"id":-1e300,)")
                                          << "config.json：subject_types 第 2 项：“id”应为";
        // Answers.
        QTest::newRow("answer not an option")
            << bank << QByteArray(R"("answer":"A","explain")") << QByteArray(R"("answer":"C","explain")")
            << chapter1 + " / 第 1 题：答案“C”中的 C 不是选项字母";
        // Chapter two is multiple choice, so a single letter is refused. In the next row, AA is
        // refused as a repeated letter rather than counted as two letters.
        QTest::newRow("multiple choice of one letter")
            << bank << QByteArray(R"("answer":"AB")") << QByteArray(R"("answer":"B")")
            << chapter2 + " / 第 1 题：多选题的答案应为两个或更多字母";
        QTest::newRow("multiple choice AA") << bank << QByteArray(R"("answer":"AB")") << QByteArray(R"("answer":"AA")")
                                            << chapter2 + " / 第 1 题：答案“AA”中的 A 重复";
        // Texts.
        QTest::newRow("missing stem") << bank << QByteArray(R"("stem":"多",)") << QByteArray()
                                      << chapter2 + " / 第 1 题：缺少文本“stem”";
        // The JSON escape becomes a real NUL character in the parsed text, and the message names
        // it by code point.
        QTest::newRow("NUL in a stem") << bank << QByteArray(R"("stem":"题")") << QByteArray(R"("stem":"题\u0000")")
                                       << chapter1 + " / 第 1 题：文本“stem”含有控制字符 U+0000";
        QTest::newRow("NUL in an option") << bank << QByteArray(R"("乙一")") << QByteArray(R"("乙\u0000")")
                                          << chapter1 + " / 第 1 题：第 2 个选项含有控制字符 U+0000";
        QTest::newRow("control character in the outline")
            << outline << QByteArray("内容") << QByteArray(R"(内\u0001容)")
            << "outline.json：第 1 项“篇” / 第 1 项“节”：文本“text”含有控制字符 U+0001";
        // A number stands in place of the second shared option.
        QTest::newRow("shared option not a text")
            << bank << QByteArray(R"("共乙")") << QByteArray("7") << "第 4 章“章四” / 第 1 题：第 2 个选项不是非空文本";
        // Configuration keys that must be unique.
        QTest::newRow("subject type id twice") << config << QByteArray(R"({"id":2,)") << QByteArray(R"({"id":1,)")
                                               << "config.json：subject_types 第 2 项：id 1 与第 1 项重复";
        QTest::newRow("section twice") << config << QByteArray(R"({"config":2,"subject_type":2})")
                                       << QByteArray(R"({"config":1,"subject_type":2})")
                                       << "config.json：sections 第 2 项：config 1 与第 1 项重复";
        QTest::newRow("paper part twice") << config << QByteArray(R"({"config":2,"subject_type":2,"title")")
                                          << QByteArray(R"({"config":1,"subject_type":2,"title")")
                                          << "config.json：paper_parts 第 2 项：config 1 与第 1 项重复";
    }

    void badSourcesNameFileAndEntryAndLeaveNothing()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // The bank folder must exist before bank/01-x.json can be written.
        QDir(dir.path()).mkpath("bank");
        const QList<std::pair<QString, QByteArray>> sources{
            {"config.json", goodConfig}, {"outline.json", goodOutline}, {"bank/01-x.json", goodBank}};
        // Each pair is taken by value, so replace edits a copy and the list keeps the good texts.
        for (auto [name, text] : sources) {
            if (name == file) {
                // The fragment must occur exactly once, so each row changes exactly one spot; the
                // fragment itself is the failure message.
                QVERIFY2(from.isEmpty() || text.count(from) == 1, from.constData());
                // For example, in "kind 1.5" the bank's "kind":1 becomes "kind":1.5, and the other
                // two files are written unchanged.
                text = from.isEmpty() ? to : text.replace(from, to);
            }
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
        const QString out = dir.filePath("out.db3");
        try {
            // Only the good-sources row may pass this call, and it must leave the output file
            // behind.
            lcdb::BankBuilder::buildFolder(dir.path(), out);
            QVERIFY2(message.isEmpty(), "a bad source should be refused");
            QVERIFY(QFile::exists(out));
            return;
        } catch (const std::exception &e) {
            // A refusal must name the edited file by its bare name (01-x.json for bank/01-x.json)
            // and contain the row's message. The good row has an empty message, so any exception
            // fails it.
            const QString text = QString::fromUtf8(e.what());
            QVERIFY2(!message.isEmpty() && text.contains(QFileInfo(file).fileName()) && text.contains(message),
                     qPrintable(text));
        }
        // After a refusal, neither the output nor a ".part" file next to it may remain.
        QVERIFY(!QFile::exists(out));
        QVERIFY(!QFile::exists(out + ".part"));
    }
};

// Runs with a QCoreApplication, since no slot here opens a window.
QTEST_GUILESS_MAIN(TestSampleDb)
#include "test_sampledb.moc"
