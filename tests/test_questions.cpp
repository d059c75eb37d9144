// The notes and error-feedback windows: the read-only question fragment, the
// storing rules of notes and reports, and the windows themselves in the real
// web engine.
#include "OpenWindows.h"
#include "TestFolder.h"
#include "WebTestMain.h"
#include "browser/WebBrowser.h"
#include "questions/FeedbackWindow.h"
#include "questions/NotesFeedback.h"
#include "questions/NotesWindow.h"
#include "render/StudyQuestion.h"
#include "shell/Dialogs.h"
#include "store/Collections.h"
#include "store/DataModule.h"
#include <QCheckBox>
#include <QImageReader>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace lc;

namespace {

// A three-level tree (subject 1, question set 2, chapters) with questions of
// every kind, ids chosen here. Chapter 50 hangs below a node whose parent id
// is not a number, so climbing its chain fails.
const char kFixture[] = R"SQL(
insert into ICOM_QUESTION_TREE_TABLE (TREE_ID, ICO_TREE_ID, SUBJECT_ID, TREE_TITLE, LEVEL_TYPE, ORDERNUMBER) values
  (1, -1, 7, '内科学', 0, 1), (2, 1, 7, '章节练习', 0, 2), (10, 2, 7, '单选章', 1, 3), (11, 2, 7, '单选章二', 1, 4),
  (30, 2, 7, '病例章', 3, 5), (40, 2, 7, '练习章', 4, 6), (60, 2, 7, '主观章', 6, 7), (80, 2, 7, 'B型章', 8, 8),
  (50, 'x', 7, '坏链章', 1, 9);
insert into ICOM_RADIO_LEVEL_TABLE (LEVEL_ID, TREE_ID, LEVEL_VALUE, LEVEL_CODE, EXPLAIN_VALUE) values
  (101, 10, '甲题', 1, '解析甲'), (111, 11, '乙题', 1, '解析乙'), (501, 50, '坏链题', 1, '略');
insert into ICOM_RADIO_QUESTION_TABLE (QUESTION_ID, LEVEL_ID, QUESTION_CODE, QUESTION_VALUE, IF_RIGHT) values
  (1012, 101, 'B', '甲B', 1), (1011, 101, 'A', '甲A', 0);
insert into ICOM_CHECK_LEVEL_TABLE (LEVEL_ID, TREE_ID, LEVEL_VALUE, LEVEL_CODE, EXPLAIN_VALUE) values
  (201, 20, '多选题', 2, '解析多');
insert into ICOM_CHECK_QUESTION_TABLE (QUESTION_ID, LEVEL_ID, QUESTION_CODE, QUESTION_VALUE, IF_RIGHT) values
  (2011, 201, 'A', '多A', 1), (2012, 201, 'B', '多B', 1);
insert into ICOM_ALL_LEVEL_TABLE (LEVEL_ID, TREE_ID, UPPER_LEVEL_ID, LEVEL_VALUE, LEVEL_CODE, level_type) values
  (301, 30, -1, '病例无模式', 1, NULL), (302, 30, 301, '小题302', 1, 1),
  (303, 30, -1, '病例空模式', 2, ''), (304, 30, 303, '小题304', 2, 1),
  (305, 30, -1, '病例多选', 3, 1), (306, 30, 305, '小题306', 3, 0),
  (307, 30, -1, '病例他模式', 4, 5), (308, 30, 307, '小题308', 4, 0);
insert into ICOM_ALL_QUESTION_TABLE (QUESTION_ID, LEVEL_ID, QUESTION_CODE, QUESTION_VALUE, IF_RIGHT) values
  (3021, 302, 'A', '三A', 1), (3041, 304, 'A', '四A', 1), (3061, 306, 'A', '六A', 1), (3081, 308, 'A', '八A', 1);
insert into ICOM_EXERCISE_LEVEL_TABLE (LEVEL_ID, TREE_ID, UPPER_LEVEL_ID, LEVEL_VALUE, LEVEL_CODE, level_type) values
  (401, 40, -1, '练习单选', 1, 1), (402, 40, -1, '练习多选', 2, 2),
  (403, 40, -1, '练习题干', 3, 3), (404, 40, 403, '小题404', 3, 3),
  (405, 40, -1, '多选题干', 4, 7), (406, 40, 405, '小题406', 4, 7),
  (407, 40, -1, '主观题干', 5, 6), (408, 40, 407, '主观小题', 5, 6);
insert into ICOM_EXERCISE_QUESTION_TABLE (QUESTION_ID, LEVEL_ID, QUESTION_CODE, QUESTION_VALUE, IF_RIGHT) values
  (4011, 401, 'A', '练A', 1), (4021, 402, 'A', '多A', 1), (4041, 404, 'A', '题A', 1), (4061, 406, 'A', '选A', 1);
insert into ICOM_MAIN_LEVEL_TABLE (LEVEL_ID, TREE_ID, UPPER_LEVEL_ID, LEVEL_VALUE, LEVEL_CODE) values
  (601, 60, -1, '主观病例', 1), (602, 60, 601, '主观问', 2);
insert into ICOM_B_RADIO_LEVEL_TABLE (LEVEL_ID, TREE_ID, UPPER_LEVEL_ID, LEVEL_VALUE, LEVEL_CODE, Answer_Count, ANSWER)
  values (801, 80, -1, 'B题干<br/>A．甲<br/>B．乙', 1, 2, NULL), (802, 80, 801, 'B小题', 1, NULL, 'B');
)SQL";

// A program folder of its own with the fixture in its database.
struct Bank {
    // Declared before dm, so it is constructed first and destroyed last; the database file it
    // builds has to exist before dm opens it.
    test::TestFolder folder;
    // The data module under test; every study, note and report function in these tests is handed
    // this one.
    DataModule dm;

    // The order matters: build the database in the folder, open it, then load the fixture. Each
    // test makes its own Bank, so no rows carry over from one test to the next.
    Bank()
    {
        folder.buildDatabase();
        dm.open();
        // The whole fixture runs in one call as a multi-statement string.
        dm.connection.execute(QString::fromUtf8(kFixture));
    }

    // Every row of a select, its fields joined by '|'.
    QStringList rows(const QString &sql, const QVariantList &values = {})
    {
        Query q(dm.connection);
        QStringList list;
        // Opens the select with its bound values and walks it to eof. Each row becomes one string,
        // so a tree row with fields 1, -1 and 7 reads "1|-1|7". The list keeps the select's order
        // and is empty when no row matches.
        for (q.open(sql, values); !q.eof(); q.next()) {
            QStringList fields;
            for (int i = 0; i < q.fieldCount(); ++i)
                fields << q.asString(i);
            list << fields.join(QLatin1Char('|'));
        }
        return list;
    }

    // Reads the first column of the first row as an integer, meant for "select count(*)" queries.
    qint64 count(const QString &sql, const QVariantList &values = {})
    {
        return Query(dm.connection).open(sql, values).asInt(0);
    }
};

// Question 101 of the fixture, a single choice in chapter 10. The third field is the chapter,
// because the tests expect it back as TREE_ID in tbl_collect.
const QuestionRef kSingle{101, QuestionKind::SingleChoice, 10};

// Expected pieces, written out from the page conventions.
QString span(const QString &id, const QString &code, const QString &stem)
{
    // The wrapper around one question: its id, its LEVEL_CODE as the number, its stem, and a
    // hidden result div. For example, span("101", "1", "甲题") starts "<span id=problem_101><p>1、".
    return "<span id=problem_" + id + "><p>" + code + "、&nbsp&nbsp" + stem
           + "</p><div  style=\"DISPLAY: none\" value=\"error\" id=\"result_" + id + "\"></div></span>";
}
// A read-only option; `blanks` before name=: two for a stand-alone question, one below a stem.
QString input(const QString &blanks, const QString &type, const QString &id, const QString &optionId,
              const QString &letter, const QString &text)
{
    // An option with the question id as its name and the option's QUESTION_ID in its element id.
    // For option 1012, letter B, that gives id answer_select_1012 and value "B". It carries no
    // onclick, which is what makes it read-only.
    return "<input  style=\"cursor:hand;\"" + blanks + "name=\"answer_" + id + "\"  id=\"answer_select_" + optionId
           + "\" type=\"" + type + "\" value=\"" + letter + "\" />" + letter + "、" + text + "</br></br>";
}
const QString kStandAlone = "  ";
const QString kBelowStem = " ";

// A report with the given box indexes ticked and the remark set. ticking({0, 9}, …) ticks the
// first and last of the ten boxes.
FeedbackReport ticking(std::initializer_list<int> boxes, const QString &remark)
{
    FeedbackReport r;
    for (int i : boxes)
        r.ticked[size_t(i)] = true;
    r.remark = remark;
    return r;
}

// The ten flags of the reports of a question as stored, "1" or "0" each.
QString storedFlags(Bank &bank, qint64 levelId)
{
    // The ten flag columns are concatenated with SQL ||, so each stored report reads as a
    // ten-character string in kFeedbackColumns order. Several reports for one question are joined
    // by ','.
    QStringList columns;
    for (const char *c : kFeedbackColumns)
        columns << QLatin1String(c);
    return bank.rows("select " + columns.join(" || ") + " from TBL_ERROR_FEEDBACK where LEVEL_ID=?", {levelId})
        .join(',');
}

}  // namespace

// These declarations let QTest::addColumn and QFETCH carry reports and kinds in data rows.
Q_DECLARE_METATYPE(lc::FeedbackReport)
Q_DECLARE_METATYPE(lc::QuestionKind)

class TestQuestions : public QObject {
    Q_OBJECT

private slots:
    // ---- The question as the study windows show it ----

    void fragment_data()
    {
        QTest::addColumn<QuestionKind>("kind");
        QTest::addColumn<qint64>("levelId");
        QTest::addColumn<QString>("expected");
        // The fixture inserts option B (1012) before option A (1011), yet A is expected first. So
        // options come out ordered by letter, not by insertion.
        QTest::newRow("single choice, options by letter")
            << QuestionKind::SingleChoice << qint64(101)
            << span("101", "1", "甲题") + input(kStandAlone, "radio", "101", "1011", "A", "甲A")
                   + input(kStandAlone, "radio", "101", "1012", "B", "甲B");
        // Choices of this kind come from the check tables and are drawn as check boxes.
        QTest::newRow("multiple choice") << QuestionKind::MultipleChoice << qint64(201)
                                         << span("201", "2", "多选题")
                                                + input(kStandAlone, "checkbox", "201", "2011", "A", "多A")
                                                + input(kStandAlone, "checkbox", "201", "2012", "B", "多B");
        // For a case question, the stem's level_type picks the inputs, not the sub-question's own
        // level_type. NULL or '' gives radios, 1 gives check boxes, and 5 gives none. Sub-question
        // 306 has level_type 0, yet it gets check boxes because stem 305 has 1.
        QTest::newRow("case, stem without level_type: radio")
            << QuestionKind::CaseAnalysis << qint64(302)
            << "<p>病例无模式</p>" + span("302", "1", "小题302")
                   + input(kBelowStem, "radio", "302", "3021", "A", "三A");
        QTest::newRow("case, stem with an empty level_type: radio")
            << QuestionKind::CaseAnalysis << qint64(304)
            << "<p>病例空模式</p>" + span("304", "2", "小题304")
                   + input(kBelowStem, "radio", "304", "3041", "A", "四A");
        QTest::newRow("case, stem with one or more answers: check boxes")
            << QuestionKind::CaseAnalysis << qint64(306)
            << "<p>病例多选</p>" + span("306", "3", "小题306")
                   + input(kBelowStem, "checkbox", "306", "3061", "A", "六A");
        // Option 3081 exists, but stem 307's level_type of 5 suppresses every input.
        QTest::newRow("case, stem of another mode: no inputs")
            << QuestionKind::CaseAnalysis << qint64(308) << "<p>病例他模式</p>" + span("308", "4", "小题308");
        // A stand-alone exercise takes its input type from its own level_type: 1 gives a radio and
        // 2 gives a check box.
        QTest::newRow("exercise single choice")
            << QuestionKind::MixedExercise << qint64(401)
            << span("401", "1", "练习单选") + input(kStandAlone, "radio", "401", "4011", "A", "练A");
        QTest::newRow("exercise multiple choice")
            << QuestionKind::MixedExercise << qint64(402)
            << span("402", "2", "练习多选") + input(kStandAlone, "checkbox", "402", "4021", "A", "多A");
        // Below a stem, stem 403 with level_type 3 yields radios, stem 405 with 7 yields check
        // boxes, and stem 407 with 6 yields no inputs.
        QTest::newRow("exercise group with single answers")
            << QuestionKind::MixedExercise << qint64(404)
            << "<p>练习题干</p>" + span("404", "3", "小题404") + input(kBelowStem, "radio", "404", "4041", "A", "题A");
        QTest::newRow("exercise group with one or more answers")
            << QuestionKind::MixedExercise << qint64(406)
            << "<p>多选题干</p>" + span("406", "4", "小题406")
                   + input(kBelowStem, "checkbox", "406", "4061", "A", "选A");
        QTest::newRow("exercise subjective item below its stem")
            << QuestionKind::MixedExercise << qint64(408) << "<p>主观题干</p>" + span("408", "5", "主观小题");
        // A sub-question is preceded by its stem's paragraph. Asking for the stem itself returns
        // only that paragraph, with no span.
        QTest::newRow("subjective sub-question below its stem")
            << QuestionKind::Subjective << qint64(602) << "<p>主观病例</p>" + span("602", "2", "主观问");
        QTest::newRow("subjective stem alone") << QuestionKind::Subjective << qint64(601) << QString("<p>主观病例</p>");
        // The B-type stem holds the shared options as text, so the sub-question gets a span but no
        // inputs of its own.
        QTest::newRow("B-type sub-question below the shared options")
            << QuestionKind::BType << qint64(802) << "<p>B题干<br/>A．甲<br/>B．乙</p>" + span("802", "1", "B小题");
        QTest::newRow("B-type stem alone")
            << QuestionKind::BType << qint64(801) << QString("<p>B题干<br/>A．甲<br/>B．乙</p>");
        // Level 201 exists only in the check tables, so looking it up as a single choice finds
        // nothing and yields an empty string.
        QTest::newRow("question not in the table of its kind")
            << QuestionKind::SingleChoice << qint64(201) << QString();
    }

    void fragment()
    {
        QFETCH(QuestionKind, kind);
        QFETCH(qint64, levelId);
        QFETCH(QString, expected);
        // A fresh database for each data row.
        Bank bank;
        QCOMPARE(studyQuestionFragment(bank.dm, levelId, kind), expected);
    }

    // ---- Notes ----

    void noteRowAndChain_data()
    {
        // treeRows holds the values inserted into COLLECT_TREE before the note is stored; an empty
        // string means none. Its last column is FUNCTION_TYPE, and the notes tree is the set of
        // rows with 2 there.
        QTest::addColumn<QString>("treeRows");  // COLLECT_TREE before the note
        QTest::addColumn<qint64>("levelId");
        QTest::addColumn<qint64>("chapter");
        QTest::addColumn<QStringList>("notesTree");
        // Storing the first note climbs from chapter 10 through set 2 to subject 1, whose parent
        // is -1. It copies each node with function type 2.
        QTest::newRow("first note: chapter, set and subject")
            << QString() << qint64(101) << qint64(10)
            << QStringList{"1|-1|7|内科学|0|2", "2|1|7|章节练习|0|2", "10|2|7|单选章|1|2"};
        // Set 2 is already a notes node, so storing a note in chapter 11 adds only chapter 11.
        // Subject 1 is never reached.
        QTest::newRow("set already in the notes tree: the climb stops there")
            << "(2, 1, 7, '章节练习', 0, 2)" << qint64(111) << qint64(11)
            << QStringList{"2|1|7|章节练习|0|2", "11|2|7|单选章二|1|2"};
        // Rows with function types 1 and 3 don't stop the climb, so all three nodes are added
        // again with type 2.
        QTest::newRow("other collections do not count")
            << "(1, -1, 7, '内科学', 0, 1), (2, 1, 7, '章节练习', 0, 3), (10, 2, 7, '单选章', 1, 1)" << qint64(101)
            << qint64(10) << QStringList{"1|-1|7|内科学|0|2", "2|1|7|章节练习|0|2", "10|2|7|单选章|1|2"};
    }

    void noteRowAndChain()
    {
        QFETCH(QString, treeRows);
        QFETCH(qint64, levelId);
        QFETCH(qint64, chapter);
        QFETCH(QStringList, notesTree);
        Bank bank;
        if (!treeRows.isEmpty())
            bank.dm.connection.execute("insert into COLLECT_TREE values " + treeRows);
        // Before any store, loadNote gives an empty string.
        QCOMPARE(loadNote(bank.dm, levelId), QString());
        storeNote(bank.dm, {levelId, QuestionKind::SingleChoice, chapter}, "心电图要点");
        // Exactly one row, holding the level id, LEVEL_TYPE 1 for a single choice, the chapter,
        // FUNCTION_TYPE 2 and the text.
        QCOMPARE(bank.rows("select LEVEL_ID, LEVEL_TYPE, TREE_ID, FUNCTION_TYPE, notes from tbl_collect"),
                 QStringList{QString("%1|1|%2|2|心电图要点").arg(levelId).arg(chapter)});
        QCOMPARE(bank.rows("select * from COLLECT_TREE where FUNCTION_TYPE=2 order by TREE_ID"), notesTree);
        QCOMPARE(loadNote(bank.dm, levelId), QString("心电图要点"));
    }

    // A second store edits the existing note row. The tree stays at the three rows written by the
    // first store, with none duplicated.
    void storingAgainEditsTheSameRow()
    {
        Bank bank;
        storeNote(bank.dm, kSingle, "初稿");
        storeNote(bank.dm, kSingle, "定稿");
        QCOMPARE(bank.rows("select LEVEL_ID, notes from tbl_collect"), QStringList{"101|定稿"});
        QCOMPARE(bank.count("select count(*) from COLLECT_TREE"), 3);
        QCOMPARE(loadNote(bank.dm, 101), QString("定稿"));
    }

    // An empty note is still written as a row with notes '' and counts as being in the Notes
    // collection. The tree chain is written as for any other note.
    void emptyNoteIsStored()
    {
        Bank bank;
        storeNote(bank.dm, kSingle, QString());
        QCOMPARE(bank.count("select count(*) from tbl_collect where FUNCTION_TYPE=2 and notes=''"), 1);
        QVERIFY(inCollection(bank.dm, 101, CollectionKind::Notes));
        QCOMPARE(bank.count("select count(*) from COLLECT_TREE where FUNCTION_TYPE=2"), 3);
    }

    // With two note rows already present, loadNote returns the first by rowid. storeNote then
    // appends a third row instead of editing either one. The function-type 1 row is neither read
    // nor changed.
    void twoNoteRowsMakeAThird()
    {
        Bank bank;
        bank.dm.connection.execute("insert into tbl_collect values (101, 1, 10, 2, '旧一'), (101, 1, 10, 2, '旧二'),"
                                   " (101, 1, 10, 1, null)");
        QCOMPARE(loadNote(bank.dm, 101), QString("旧一"));
        storeNote(bank.dm, kSingle, "新");
        QCOMPARE(bank.rows("select notes from tbl_collect where FUNCTION_TYPE=2 order by rowid"),
                 (QStringList{"旧一", "旧二", "新"}));
    }

    // Chapter 50's parent id is 'x', so the climb throws DbError. The store must leave no open
    // transaction and no row in either table. A note row or tree node written before the failure
    // has to be undone.
    void failedChainLeavesNothingWritten()
    {
        Bank bank;
        QVERIFY_THROWS_EXCEPTION(DbError, storeNote(bank.dm, {501, QuestionKind::SingleChoice, 50}, "写不进去"));
        QVERIFY(!bank.dm.connection.inTransaction());
        QCOMPARE(bank.count("select count(*) from tbl_collect"), 0);
        QCOMPARE(bank.count("select count(*) from COLLECT_TREE"), 0);
    }

    // ---- Error reports ----

    void reportRoundTrip_data()
    {
        QTest::addColumn<FeedbackReport>("report");
        QTest::addColumn<QString>("flags");
        // Each flag string has ten characters, and character i is '1' exactly when box i is
        // ticked.
        QTest::newRow("nothing ticked, no remark: ten zeros") << ticking({}, {}) << "0000000000";
        QTest::newRow("every box and a remark") << ticking({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "全部有误") << "1111111111";
        QTest::newRow("first and last box") << ticking({0, 9}, "图片不显示") << "1000000001";
        QTest::newRow("right column only") << ticking({5, 6, 7, 8}, "解析") << "0000011110";
    }

    void reportRoundTrip()
    {
        QFETCH(FeedbackReport, report);
        QFETCH(QString, flags);
        Bank bank;
        // A case-analysis question, stored with LEVEL_TYPE 3.
        const QuestionRef question{302, QuestionKind::CaseAnalysis, 30};
        // Nothing is stored yet, so loading yields no report.
        QVERIFY(!loadFeedback(bank.dm, question));
        storeFeedback(bank.dm, question, report);
        QCOMPARE(storedFlags(bank, 302), flags);
        // The remark goes to FEEDBACK_CONTENT. An empty remark leaves the row reading "302|3|".
        QCOMPARE(bank.rows("select LEVEL_ID, LEVEL_TYPE, FEEDBACK_CONTENT from TBL_ERROR_FEEDBACK"),
                 QStringList{"302|3|" + report.remark});
        // The loaded report must equal the stored one in every box and in its remark.
        QVERIFY(loadFeedback(bank.dm, question) == report);
    }

    // The second store rewrites every flag of the one report. Boxes 1 and 2 from the first store
    // are cleared, which leaves "0001000000".
    void storingAgainEditsTheOneReport()
    {
        Bank bank;
        storeFeedback(bank.dm, kSingle, ticking({1, 2}, "第一次"));
        storeFeedback(bank.dm, kSingle, ticking({3}, "第二次"));
        QCOMPARE(storedFlags(bank, 101), QString("0001000000"));
        QVERIFY(loadFeedback(bank.dm, kSingle) == ticking({3}, "第二次"));
    }

    // With two reports present, loadFeedback returns none, unlike loadNote, which takes the first.
    // The next store appends a third report.
    void twoReportsOpenEmptyAndMakeAThird()
    {
        Bank bank;
        bank.dm.connection.execute("insert into TBL_ERROR_FEEDBACK (LEVEL_ID, LEVEL_TYPE, FEEDBACK_CONTENT, "
                                   "image_not_show) values (101, 1, '甲', 1), (101, 1, '乙', 1)");
        QVERIFY(!loadFeedback(bank.dm, kSingle));
        storeFeedback(bank.dm, kSingle, ticking({4}, "丙"));
        QCOMPARE(bank.rows("select FEEDBACK_CONTENT from TBL_ERROR_FEEDBACK order by rowid"),
                 (QStringList{"甲", "乙", "丙"}));
    }

    // The same level id under two kinds makes two separate reports, each loaded back on its own.
    void reportsAreKeptPerKind()
    {
        Bank bank;
        storeFeedback(bank.dm, {101, QuestionKind::SingleChoice, 10}, ticking({0}, "单选章"));
        storeFeedback(bank.dm, {101, QuestionKind::MixedExercise, 40}, ticking({9}, "练习章"));
        QCOMPARE(bank.count("select count(*) from TBL_ERROR_FEEDBACK"), 2);
        QVERIFY(loadFeedback(bank.dm, {101, QuestionKind::SingleChoice, 10}) == ticking({0}, "单选章"));
        QVERIFY(loadFeedback(bank.dm, {101, QuestionKind::MixedExercise, 40}) == ticking({9}, "练习章"));
    }

    // Snapshots taken before two report stores, one of them an empty report, must match the tables
    // afterwards row for row.
    void reportTouchesNoCollection()
    {
        Bank bank;
        bank.dm.connection.execute(
            "insert into tbl_collect values (101, 1, 10, 1, null), (101, 1, 10, 2, '笔记'), (101, 1, 10, 3, null);"
            "insert into COLLECT_TREE values (10, 2, 7, '单选章', 1, 1), (10, 2, 7, '单选章', 1, 2)");
        const QStringList collect = bank.rows("select * from tbl_collect order by rowid");
        const QStringList tree = bank.rows("select * from COLLECT_TREE order by rowid");
        storeFeedback(bank.dm, kSingle, ticking({2}, "报告"));
        storeFeedback(bank.dm, kSingle, ticking({}, {}));
        QCOMPARE(bank.rows("select * from tbl_collect order by rowid"), collect);
        QCOMPARE(bank.rows("select * from COLLECT_TREE order by rowid"), tree);
    }

    // ---- The windows ----

    void backgroundPictures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("notes") << "NotesBack.jpg";
        QTest::newRow("feedback") << "FeedbackBack.jpg";
    }

    void backgroundPictures()
    {
        QFETCH(QString, file);
        test::TestFolder folder;
        // Makes the program's images available under the folder's Images directory.
        folder.linkImages();
        // Both backgrounds are the same size as the notes window checked below.
        QCOMPARE(QImageReader(folder.path("Images/" + file)).size(), QSize(997, 514));
    }

    void notesWindowShowsTheQuestionAndStoresTheNote()
    {
        Bank bank;
        bank.folder.linkImages();
        // Message boxes are captured so that shown() lists their texts; stop() at the end undoes
        // this.
        DialogAutomation::start();
        auto *window = new NotesWindow(bank.dm, kSingle);
        // The pointer becomes null once the window is deleted, which is how closing is shown to
        // free it.
        const QPointer<NotesWindow> alive(window);
        window->show();
        QCOMPARE(window->windowTitle(), QString("笔记"));
        QCOMPARE(window->size(), QSize(997, 514));
        auto *page = test::child<WebBrowser>(window, "questionPage");
        auto *text = test::child<QPlainTextEdit>(window, "textEdit");
        auto *ok = test::child<QPushButton>(window, "okButton");
        QCOMPARE(page->size(), QSize(978, 285));
        QCOMPARE(text->size(), QSize(979, 165));
        // The question page loads asynchronously. The test waits up to 20000 ms before reading its
        // DOM.
        QVERIFY(page->waitUntilLoaded(20000));
        QCOMPARE(page->elementAttributeSync("answer_select_1012", "type"), QString("radio"));
        // Radio type with no onclick handler means the option is shown read-only.
        QCOMPARE(page->elementAttributeSync("answer_select_1012", "onclick"), QString());
        QCOMPARE(text->toPlainText(), QString());

        text->setPlainText("先看心电图");
        // OK stores the note and shows the success text, but the window stays open.
        ok->click();
        QCOMPARE(DialogAutomation::shown(), QStringList{"笔记保存成功！"});
        QVERIFY(window->isVisible());
        text->setPlainText("再看心电图");
        // The second OK edits the same row rather than adding one, and the tree still holds three
        // notes nodes.
        ok->click();
        QCOMPARE(bank.rows("select LEVEL_ID, LEVEL_TYPE, TREE_ID, FUNCTION_TYPE, notes from tbl_collect"),
                 QStringList{"101|1|10|2|再看心电图"});
        QCOMPARE(bank.count("select count(*) from COLLECT_TREE where FUNCTION_TYPE=2"), 3);

        test::child<QPushButton>(window, "cancelButton")->click();
        // Cancel closes the window and it is deleted. QTRY keeps polling until the pointer goes
        // null.
        QTRY_VERIFY(alive.isNull());
        // A new window for the same question loads the stored note into its text box.
        auto *reopened = new NotesWindow(bank.dm, kSingle);
        reopened->show();
        QCOMPARE(test::child<QPlainTextEdit>(reopened, "textEdit")->toPlainText(), QString("再看心电图"));
        reopened->close();
        DialogAutomation::stop();
    }

    void notesWindowReportsAFailedStore()
    {
        Bank bank;
        DialogAutomation::start();
        // Question 501 in chapter 50, whose chain climb fails as in
        // failedChainLeavesNothingWritten.
        auto *window = new NotesWindow(bank.dm, {501, QuestionKind::SingleChoice, 50});
        window->show();
        test::child<QPlainTextEdit>(window, "textEdit")->setPlainText("写不进去");
        test::child<QPushButton>(window, "okButton")->click();
        // The failure is reported in exactly one message that is not the success text. The window
        // stays open, and no row is stored.
        QCOMPARE(DialogAutomation::shown().size(), 1);
        QVERIFY(DialogAutomation::shown().first() != QString("笔记保存成功！"));
        QCOMPARE(bank.count("select count(*) from tbl_collect"), 0);
        QVERIFY(window->isVisible());
        window->close();
        DialogAutomation::stop();
    }

    void feedbackWindowBringsTheReportBack()
    {
        Bank bank;
        bank.folder.linkImages();
        DialogAutomation::start();
        const QuestionRef question{302, QuestionKind::CaseAnalysis, 30};
        auto *window = new FeedbackWindow(bank.dm, question);
        window->show();
        QCOMPARE(window->windowTitle(), QString("错题反馈"));
        QCOMPARE(test::child<QPlainTextEdit>(window, "textEdit")->size(), QSize(489, 113));
        QStringList names;
        // Exactly ten check boxes, in this child order, each found by its object name.
        for (const QCheckBox *box : window->findChildren<QCheckBox *>())
            names << box->objectName();
        QCOMPARE(names, (QStringList{"imageMissingBox", "notInOutlineBox", "notInSubjectBox", "outdatedBox", "typoBox",
                                     "explanationOffStemBox", "explanationImageMissingBox",
                                     "explanationContradictsAnswerBox", "explanationTypoBox", "duplicateBox"}));
        auto *page = test::child<WebBrowser>(window, "questionPage");
        QVERIFY(page->waitUntilLoaded(20000));
        // Option 3021 is a radio because stem 301 has a NULL level_type.
        QCOMPARE(page->elementAttributeSync("answer_select_3021", "type"), QString("radio"));

        test::child<QCheckBox>(window, "notInOutlineBox")->setChecked(true);
        test::child<QCheckBox>(window, "explanationTypoBox")->setChecked(true);
        test::child<QPlainTextEdit>(window, "textEdit")->setPlainText("选项与题干不符");
        test::child<QPushButton>(window, "okButton")->click();
        QCOMPARE(DialogAutomation::shown(), QStringList{"错题反馈成功！"});
        window->close();

        auto *reopened = new FeedbackWindow(bank.dm, question);
        reopened->show();
        // Reopening restores the two ticked boxes and the remark. Exactly two of the ten boxes are
        // ticked, and the notes table stays empty.
        QVERIFY(test::child<QCheckBox>(reopened, "notInOutlineBox")->isChecked()
                && test::child<QCheckBox>(reopened, "explanationTypoBox")->isChecked());
        QCOMPARE(reopened->findChildren<QCheckBox *>().count(), 10);
        int ticked = 0;
        for (const QCheckBox *box : reopened->findChildren<QCheckBox *>())
            ticked += box->isChecked() ? 1 : 0;
        QCOMPARE(ticked, 2);
        QCOMPARE(test::child<QPlainTextEdit>(reopened, "textEdit")->toPlainText(), QString("选项与题干不符"));
        QCOMPARE(bank.count("select count(*) from tbl_collect"), 0);
        reopened->close();
        DialogAutomation::stop();
    }

    // The window opens with the focus in the remark box, ready for typing;
    // Tab moves the focus on to 确定, then 取消; the box takes no tab character.
    void tabLeavesTheRemarkBox_data()
    {
        // Selects which of the two windows is built; both are used through QuestionDialog.
        QTest::addColumn<bool>("feedback");
        QTest::newRow("notes") << false;
        QTest::newRow("feedback") << true;
    }

    void tabLeavesTheRemarkBox()
    {
        QFETCH(bool, feedback);
        Bank bank;
        // The cast gives both branches of ?: the same pointer type.
        QuestionDialog *window = feedback ? static_cast<QuestionDialog *>(new FeedbackWindow(bank.dm, kSingle))
                                          : new NotesWindow(bank.dm, kSingle);
        window->show();
        window->activateWindow();  // a window manager activates a window it maps; Xvfb runs none
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *text = test::child<QPlainTextEdit>(window, "textEdit");
        // Focus can settle after showing, so the comparison is retried until it holds.
        QTRY_COMPARE(QApplication::focusWidget(), text);
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), test::child<QPushButton>(window, "okButton"));
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), test::child<QPushButton>(window, "cancelButton"));
        // Tab moved the focus instead of inserting a character, so the remark box is still empty.
        QCOMPARE(text->toPlainText(), QString());
        window->close();
    }

    void execRunsModallyAndFreesTheWindow()
    {
        Bank bank;
        DialogAutomation::start();
        auto *window = new FeedbackWindow(bank.dm, kSingle);
        const QPointer<FeedbackWindow> alive(window);
        bool loaded = false;
        // A zero-delay timer fires only once exec() is running its loop. It waits for the page,
        // presses OK to store an empty report, then presses Cancel, which ends exec() and frees
        // the window. Capturing loaded by reference works because exec() returns before this
        // function does.
        QTimer::singleShot(0, window, [window, &loaded] {
            loaded = test::child<WebBrowser>(window, "questionPage")->waitUntilLoaded(20000);
            test::child<QPushButton>(window, "okButton")->click();
            test::child<QPushButton>(window, "cancelButton")->click();
        });
        window->exec();
        // By the time exec() returns, the window has been deleted.
        QVERIFY(alive.isNull());
        QVERIFY(loaded);
        QCOMPARE(DialogAutomation::shown(), QStringList{"错题反馈成功！"});
        // The empty report was stored as ten zeros for question 101.
        QCOMPARE(storedFlags(bank, 101), QString("0000000000"));
        DialogAutomation::stop();
    }
};

// The Q_OBJECT class is declared in this .cpp, which is why the moc include follows.
LC_WEB_TEST_MAIN(TestQuestions)
#include "test_questions.moc"
