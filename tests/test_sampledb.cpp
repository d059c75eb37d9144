// The delivered question database and the builder's handling of bad sources.
#include "TestFolder.h"
#include "lcdb/BankBuilder.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

using namespace lc;

class TestSampleDb : public QObject {
    Q_OBJECT

    Connection db_;

    qint64 count(const QString &sql)
    {
        Query q(db_);
        q.open(sql);
        return q.asInt(0);
    }

private slots:
    void initTestCase()
    {
        const QString file = qEnvironmentVariable("LC_SAMPLE_DB");
        QFile f(file);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(file));
        QVERIFY(!f.read(16).startsWith("SQLite format 3"));
        db_.open(file);
    }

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

    void hasEnoughForFullMockPapers_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("minimum");
        QTest::newRow("single choice") << "select count(*) from ICOM_RADIO_LEVEL_TABLE" << 30;
        QTest::newRow("multiple choice") << "select count(*) from ICOM_CHECK_LEVEL_TABLE" << 35;
        QTest::newRow("shared-stem groups of 2-6")
            << "select count(*) from ICOM_ALL_LEVEL_TABLE s where UPPER_LEVEL_ID=-1 and level_type=0 and "
               "(select count(*) from ICOM_ALL_LEVEL_TABLE q where q.UPPER_LEVEL_ID=s.LEVEL_ID) between 2 and 6"
            << 10;
        QTest::newRow("cases with 3+ sub-questions")
            << "select count(*) from ICOM_ALL_LEVEL_TABLE s where UPPER_LEVEL_ID=-1 and level_type=1 and "
               "(select count(*) from ICOM_ALL_LEVEL_TABLE q where q.UPPER_LEVEL_ID=s.LEVEL_ID) >= 3"
            << 12;
        QTest::newRow("case sub-questions outside 6-12 options (none)")
            << "select 1 - count(*) from ICOM_ALL_LEVEL_TABLE q join ICOM_ALL_LEVEL_TABLE s on "
               "q.UPPER_LEVEL_ID=s.LEVEL_ID "
               "where s.level_type=1 and (select count(*) from ICOM_ALL_QUESTION_TABLE o where o.LEVEL_ID=q.LEVEL_ID) "
               "not between 6 and 12"
            << 1;
        QTest::newRow("chapter kinds") << "select count(distinct LEVEL_TYPE) from ICOM_QUESTION_TREE_TABLE "
                                          "where LEVEL_TYPE in (1,2,3,4,6,8)"
                                       << 6;
        QTest::newRow("exercise row kinds") << "select count(distinct level_type) from ICOM_EXERCISE_LEVEL_TABLE "
                                               "where level_type in (1,2,3,7,6,8)"
                                            << 6;
        QTest::newRow("explanations 略") << "select count(*) from ICOM_RADIO_LEVEL_TABLE where EXPLAIN_VALUE='略'" << 1;
        QTest::newRow("outline leaves with text") << "select count(*) from ICOM_OUTLINE_VALUE_TABLE" << 10;
        QTest::newRow("outline of three levels")
            << "select count(*) from ICOM_OUTLINE_TABLE c join ICOM_OUTLINE_TABLE p on c.ICO_OUTLINE_ID=p.OUTLINE_ID "
               "join ICOM_OUTLINE_TABLE g on p.ICO_OUTLINE_ID=g.OUTLINE_ID"
            << 10;
        QTest::newRow("paper parts") << "select count(*) from problem_type_config" << 4;
        QTest::newRow("kemu row") << "select count(*) from kemu" << 1;
        QTest::newRow("every multiple answer has 2+ letters")
            << "select 1 - count(*) from ICOM_CHECK_LEVEL_TABLE l where "
               "(select count(*) from ICOM_CHECK_QUESTION_TABLE o where o.LEVEL_ID=l.LEVEL_ID and IF_RIGHT=1) < 2"
            << 1;
    }

    void hasEnoughForFullMockPapers()
    {
        QFETCH(QString, sql);
        QFETCH(int, minimum);
        QVERIFY2(count(sql) >= minimum, qPrintable(QStringLiteral("%1 < %2").arg(count(sql)).arg(minimum)));
    }

    void paperRowsStartUnanswered()
    {
        Transaction tx(db_);
        Query q(db_);
        q.exec(QStringLiteral("insert into ICOM_Person_Machine (LEVEL_ID, LSID) values (1, 1)"));
        QCOMPARE(count(QStringLiteral("select IF_TRUE from ICOM_Person_Machine where LSID=1")), 0);
    }  // rolled back

    // lcdb on a file that is no usable database: a non-zero exit, a message
    // naming the file and the cause, and the folder exactly as it was.
    void lcdbLeavesUnusableFilesAlone_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("message");
        QFile sample(qEnvironmentVariable("LC_SAMPLE_DB"));
        sample.open(QIODevice::ReadOnly);
        const QByteArray real = sample.readAll();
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
        if (exists) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contents);
        }
        const QStringList before = QDir(dir.path()).entryList(QDir::Files);
        QProcess lcdb;
        lcdb.start(qEnvironmentVariable("LCDB"), {command[0], file, command[1]});
        QVERIFY(lcdb.waitForFinished(30000));
        const QString err = QString::fromUtf8(lcdb.readAllStandardError());
        QCOMPARE(lcdb.exitStatus(), QProcess::NormalExit);
        QVERIFY2(lcdb.exitCode() != 0, qPrintable(err));
        QVERIFY2(err.contains(message) && err.contains(QStringLiteral("x.db3")), qPrintable(err));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
        if (exists) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), contents);
        }
    }

    void badSourcesNameFileAndEntryAndLeaveNothing_data()
    {
        QTest::addColumn<QByteArray>("bank");
        QTest::addColumn<QString>("message");
        const QByteArray head =
            R"({"title":"科","subject":1,"sets":[{"title":"集","chapters":[{"title":"章一","kind":)";
        QTest::newRow("answer not an option")
            << head + R"(1,"questions":[{"stem":"题","options":["甲","乙"],"answer":"C","explain":"略"}]}]}]})"
            << "第 1 个题集 / 第 1 章“章一” / 第 1 题：答案“C”中的 C 不是选项字母";
        QTest::newRow("missing stem") << head + R"(2,"questions":[{"options":["甲","乙"],"answer":"AB"}]}]}]})"
                                      << "第 1 题：缺少文本“stem”";
        QTest::newRow("unknown kind") << head + R"(5,"questions":[{}]}]}]})"
                                      << "题型 5 不存在";
        QTest::newRow("not JSON") << QByteArray("{\"title\": ") << "JSON 有误";
    }

    void badSourcesNameFileAndEntryAndLeaveNothing()
    {
        QFETCH(QByteArray, bank);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("bank");
        QFile::copy(QStringLiteral(":/lcdb/config.json"), dir.filePath("config.json"));
        QFile outline(dir.filePath("outline.json"));
        outline.open(QIODevice::WriteOnly);
        outline.write("[]");
        outline.close();
        QFile source(dir.filePath("bank/01-x.json"));
        source.open(QIODevice::WriteOnly);
        source.write(bank);
        source.close();
        const QString out = dir.filePath("out.db3");
        try {
            lcdb::BankBuilder::buildFolder(dir.path(), out);
            QFAIL("a malformed source should fail");
        } catch (const lcdb::SourceError &e) {
            const QString text = QString::fromUtf8(e.what());
            QVERIFY2(text.contains(QStringLiteral("01-x.json")) && text.contains(message), qPrintable(text));
        }
        QVERIFY(!QFile::exists(out));
        QVERIFY(!QFile::exists(out + ".part"));
    }
};

QTEST_GUILESS_MAIN(TestSampleDb)
#include "test_sampledb.moc"
