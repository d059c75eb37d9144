// The question kinds and their tables, the practice page, the collections
// view's renderers and the navigation layout, on a small database whose rows
// are written here directly.
#include "TestFolder.h"
#include "render/PracticePage.h"
#include "render/QuestionPages.h"
#include "store/DataModule.h"
#include <QtTest>
#include <memory>

using namespace lc;

namespace {

// Rows the bank builder would refuse (empty or odd level_type, Answer_Count
// 20, no right option, explanations "略" and "...null..."), ids chosen here.
const char kFixture[] = R"SQL(
insert into ICOM_RADIO_LEVEL_TABLE (LEVEL_ID, TREE_ID, LEVEL_VALUE, LEVEL_CODE, EXPLAIN_VALUE, config_id) values
  (101, 10, '甲题', 1, '解析甲', 1), (102, 10, '乙题', 2, '略', 1), (103, 10, '丙题', 3, '见null说明', 1),
  (104, 10, '丁题', 4, '解析丁', 1), (111, 11, '无分类', 1, '解析', NULL);
insert into ICOM_RADIO_QUESTION_TABLE (QUESTION_ID, LEVEL_ID, QUESTION_CODE, QUESTION_VALUE, IF_RIGHT) values
  (1011, 101, 'A', '甲A', 0), (1012, 101, 'B', '甲B', 1), (1021, 102, 'A', '乙A', 1), (1022, 102, 'B', '乙B', 0),
  (1031, 103, 'A', '丙A', 1), (1041, 104, 'A', '丁A', 0), (1042, 104, 'B', '丁B', 2), (1111, 111, 'A', '无A', 1);
insert into ICOM_CHECK_LEVEL_TABLE (LEVEL_ID, TREE_ID, LEVEL_VALUE, LEVEL_CODE, EXPLAIN_VALUE, config_id) values
  (201, 20, '多选题干', 1, '多选解析', 2);
insert into ICOM_CHECK_QUESTION_TABLE (QUESTION_ID, LEVEL_ID, QUESTION_CODE, QUESTION_VALUE, IF_RIGHT) values
  (2014, 201, 'D', '多D', 1), (2012, 201, 'B', '多B', 0), (2011, 201, 'A', '多A', 1), (2013, 201, 'C', '多C', 1);
insert into ICOM_ALL_LEVEL_TABLE (LEVEL_ID, TREE_ID, UPPER_LEVEL_ID, LEVEL_VALUE, LEVEL_CODE, EXPLAIN_VALUE, config_id,
                                  level_type) values
  (301, 30, -1, '病例一', 1, NULL, 4, ''), (302, 30, 301, '小题302', 1, '解析302', 4, ''),
  (303, 30, -1, '病例二', 2, NULL, 4, 0), (304, 30, 303, '小题304', 2, '解析304', 4, 0),
  (305, 30, -1, '病例三', 3, NULL, 4, 5), (306, 30, 305, '小题306', 3, '略', 4, 2),
  (311, 31, -1, '病例四', 1, NULL, 4, 'abc'), (312, 31, 311, '小题312', 1, '解析312', 4, 'abc');
insert into ICOM_ALL_QUESTION_TABLE (QUESTION_ID, LEVEL_ID, QUESTION_CODE, QUESTION_VALUE, IF_RIGHT) values
  (3021, 302, 'A', '三A', 1), (3022, 302, 'B', '三B', 0), (3041, 304, 'A', '四A', 0), (3042, 304, 'B', '四B', 1),
  (3061, 306, 'A', '六A', 1), (3121, 312, 'A', '七A', 1);
insert into ICOM_EXERCISE_LEVEL_TABLE (LEVEL_ID, TREE_ID, UPPER_LEVEL_ID, LEVEL_VALUE, LEVEL_CODE, EXPLAIN_VALUE,
                                       config_id, level_type, Answer_Count, ANSWER) values
  (401, 40, -1, '练习单选', 1, '解401', 1, 1, NULL, NULL), (402, 40, -1, '练习多选', 2, '解402', 2, 2, NULL, NULL),
  (403, 40, -1, '练习共用题干', 3, NULL, 3, 3, NULL, NULL), (404, 40, 403, '小题404', 3, '解404', 3, 3, NULL, NULL),
  (411, 41, -1, '主观案例', 1, NULL, 6, 6, NULL, NULL), (412, 41, 411, '主观小题', 1, '要点412', 6, 6, NULL, NULL),
  (413, 41, -1, '多选案例', 2, NULL, 6, 7, NULL, NULL), (414, 41, 413, '小题414', 2, '略', 6, 7, NULL, NULL),
  (415, 41, -1, 'B型题干', 3, NULL, 6, 8, 2, NULL), (416, 41, 415, 'B小题', 3, '解416', 6, 8, NULL, 'B'),
  (417, 41, -1, '未知题型', 9, NULL, 6, 5, NULL, NULL),
  (421, 42, -1, '坏行', 1, NULL, 1, 'x', NULL, NULL);
insert into ICOM_EXERCISE_QUESTION_TABLE (QUESTION_ID, LEVEL_ID, QUESTION_CODE, QUESTION_VALUE, IF_RIGHT) values
  (4011, 401, 'A', '练A', 1), (4012, 401, 'B', '练B', 0), (4021, 402, 'A', '多A', 1), (4022, 402, 'B', '多B', 1),
  (4041, 404, 'A', '题A', 0), (4042, 404, 'B', '题B', 1),
  (4141, 414, 'A', '选A', 1), (4142, 414, 'B', '选B', 0), (4143, 414, 'C', '选C', 1);
insert into ICOM_MAIN_LEVEL_TABLE (LEVEL_ID, TREE_ID, UPPER_LEVEL_ID, LEVEL_VALUE, LEVEL_CODE, EXPLAIN_VALUE,
                                   config_id) values
  (601, 60, -1, '主观题干', 1, NULL, 6), (602, 60, 601, '主观小题', 2, '要点602', 6);
insert into ICOM_B_RADIO_LEVEL_TABLE (LEVEL_ID, TREE_ID, UPPER_LEVEL_ID, LEVEL_VALUE, LEVEL_CODE, EXPLAIN_VALUE,
                                      config_id, Answer_Count, ANSWER) values
  (801, 80, -1, 'B题干一', 1, NULL, 5, 3, NULL), (802, 80, 801, 'B小题802', 1, '略', 5, NULL, 'B'),
  (803, 80, -1, 'B题干二', 2, NULL, 5, 0, NULL), (804, 80, 803, 'B小题804', 2, '解804', 5, NULL, 'A'),
  (805, 80, -1, 'B题干三', 3, NULL, 5, 20, NULL), (806, 80, 805, 'B小题806', 3, '解806', 5, NULL, 'O');
insert into tbl_collect (LEVEL_ID, LEVEL_TYPE, TREE_ID, FUNCTION_TYPE) values
  (101, 1, 10, 1), (101, 1, 10, 2), (103, 1, 10, 1), (104, 1, 10, 3), (201, 2, 20, 1),
  (302, 3, 30, 1), (306, 3, 30, 1), (301, 3, 30, 4), (303, 3, 30, 4), (303, 3, 30, 4),
  (401, 1, 40, 1), (401, 4, 40, 2),
  (401, 4, 40, 3), (403, 4, 40, 3), (412, 4, 41, 3), (414, 4, 41, 3), (416, 4, 41, 3);
)SQL";

// Expected pieces, written out from the page conventions. Command links
// are requested by assignment to window.location.href.

QString bar(const QString &blanks, const QString &id, const QString &collect, const QString &notes)
{
    // Each of the four buttons begins with this same prefix, so `blanks` sets the spacing for the
    // whole bar. After the prefix come the show-answer button, which toggles answer_result_<id>,
    // and three command links built from the id. The small spacing differences between buttons
    // (one blank before type on the collect button, two on the last two) are copied exactly,
    // because QCOMPARE checks the whole page string.
    const QString input = "<input onfocus=\"this.blur()\" class=\"button\"" + blanks;
    return "<div style=\" width:100%; margin:0px auto; text-align:right;\">" + input + "id=\"display_answer_" + id
           + "\" name=\"\" type=\"button\" value=\"显示答案\" onclick='" + "showAnswer(this,\"answer_result_" + id
           + "\")'" + "; />" + input + "name=\"\" id =\"scbt_" + id + "\" onclick=\"window.location.href='http://ctfk"
           + id + "'\"" + " type=\"button\" value=\"" + collect + "\" />" + input + "name=\"\" id =\"errorProblem_" + id
           + "\" onclick=\"window.location.href='http://ctsc" + id + "'\"" + "  type=\"button\" value=\"错题反馈\" />"
           + input + "name=\"\" id =\"notes_" + id + "\" onclick=\"window.location.href='http://note" + id + "'\""
           + "  type=\"button\" value=\"" + notes + "\" />" + " </div>";
}
// The practice window's bar has two blanks after class="button", the shared one three.
QString bar2(const QString &id, const QString &collect = "收藏本题", const QString &notes = "添加笔记")
{
    // With the default captions, the question has no matching tbl_collect row for that caption.
    // Row 101, with FUNCTION_TYPE 1 and 2, is written bar2("101", "取消收藏", "查看笔记"). Row 104, with
    // only type 3, keeps both defaults.
    return bar("  ", id, collect, notes);
}
QString bar3(const QString &id, const QString &collect = "收藏本题", const QString &notes = "添加笔记")
{
    // Only the collections view's renderers use this three-blank form. The practice page uses
    // bar2.
    return bar("   ", id, collect, notes);
}

// This form is used when the explanation is kept. The fixture's "略" (row 102) and "见null说明" (row
// 103) instead produce shortAnswer. A question with no right option, such as 104 with IF_RIGHT 0
// and 2, gets no answer block at all.
QString longAnswer(const QString &id, const QString &codes, const QString &explain)
{
    return "<DIV style=\"DISPLAY: none;background-color:#CCE7F5\" id=answer_result_" + id + " class=Answer value=\""
           + codes + "\">正确答案：" + codes + "<p>答案解析：" + explain + "</p></DIV></TD></TR>";
}
QString shortAnswer(const QString &id, const QString &codes)
{
    return "<DIV style=\"DISPLAY: none;background-color:#CCE7F5\" id=answer_result_" + id + " class=Answer value=\""
           + codes + "\">正确答案：" + codes + "</DIV></TD></TR>";
}
// B-type blocks use a lighter background and take `answer` from the ANSWER column instead of from
// options. The explanation is shown even when it is "略" (row 802), unlike longAnswer and
// shortAnswer.
QString bTypeAnswer(const QString &id, const QString &answer, const QString &explain)
{
    return "<DIV style=\"DISPLAY: none;background-color:#eff9ff\" id=answer_result_" + id + " class=Answer value=\""
           + answer + "\">正确答案：" + answer + "<p>答案解析：" + explain + "</p></DIV></TD></TR>";
}
// The value attribute stays empty, and a NULL explanation shows as empty text. Row 601 has no
// EXPLAIN_VALUE and yields subjectiveAnswer("601", "").
QString subjectiveAnswer(const QString &id, const QString &explain)
{
    return "<DIV style=\"DISPLAY: none;background-color:#eff9ff\" id=answer_result_" + id + " class=Answer value=\""
           + "\">答案解析：" + explain + "</DIV></TD></TR>";
}

// This closes the span opened by head or plainHead with a hidden result div. Every question head
// ends with it.
QString result(const QString &id)
{
    return "<div  style=\"DISPLAY: none\" value=\"error\" id=\"result_" + id + "\"></div></span>";
}

// Question heads of the practice page, by the span inside the box.
const QString kSingleMultiSpan = "><span  style=\"font-size:16px\"  id=problem_";
const QString kCaseSpan = "><span   style=\"font-size:16px\" id=problem_";
const QString kExerciseSpan = "><span  style=\"font-size:18px\" id=problem_";
// The box id is point_ followed by LEVEL_CODE, not LEVEL_ID. For example, head(kSingleMultiSpan,
// "3", "103", "丙题") opens point_3 with span problem_103. The caller closes the box with "</div>"
// after the answer block.
QString head(const QString &span, const QString &code, const QString &id, const QString &stem)
{
    return "<div class=\"wk\"  style=\"font-size:16px\" id = point_" + code + span + id + "><p>" + code + "、&nbsp&nbsp"
           + stem + "</p>" + result(id);
}
// The head of the collections view and of subjective questions.
QString plainHead(const QString &id, const QString &code, const QString &stem)
{
    // This head opens no box. The collections view puts kBox before it, and subjective questions
    // are written without one.
    return "<span id=problem_" + id + "><p>" + code + "、&nbsp&nbsp" + stem + "</p>" + result(id);
}
const QString kBox = "<div class=\"wk\"  style=\"font-size:16px\" >";

// Any type other than "radio" gets the checkbox script.
QString script(const QString &type) { return type == "radio" ? "selectAnswer(this)" : "selectCheckboxAnswer(this)"; }
// A practice option: the answer script, then the stat command with number
// and id; `name` is " name=\"answer_" (kinds 1, 2) or with two blanks.
QString option(const QString &type, const QString &name, const QString &code, const QString &id,
               const QString &optionId, const QString &letter, const QString &text)
{
    return "<input  style=\"cursor:hand;\" onclick=" + script(type) + ";window.location.href='http://stat" + code + "_"
           + id + "'" + name + id + "\"  id=\"answer_select_" + optionId + "\" type=\"" + type + "\" value=\"" + letter
           + "\" />" + letter + "、" + text + "</br></br>";
}
// kName1 is used for single and multiple choice. kName2 is used for case analysis and the mixed
// exercise.
const QString kName1 = " name=\"answer_";
const QString kName2 = "  name=\"answer_";
// An option of the collections view: no command link.
QString sharedOption(const QString &type, const QString &id, const QString &optionId, const QString &letter,
                     const QString &text)
{
    // This is the same input as option, but the name follows the script directly. It has no stat
    // link and no question number.
    return "<input  style=\"cursor:hand;\" onclick=" + script(type) + " name=\"answer_" + id + "\"  id=\"answer_select_"
           + optionId + "\" type=\"" + type + "\" value=\"" + letter + "\" />" + letter + "、" + text + "</br></br>";
}

// The boxed title heads kinds 1 to 4 on the practice page. The paragraph title heads the
// subjective and B-type pages.
QString boxedTitle(const QString &title) { return "<div style=\"font-size:18px\"><p><b>" + title + "</b></p></div>"; }
QString paragraphTitle(const QString &title) { return "<p><b>" + title + "</b></p>"; }

// A B-type sub-question's drop-down with one entry per letter of `letters`.
QString bTypeSelect(const QString &handler, const QString &id, const QString &letters, const QString &code,
                    const QString &stem)
{
    // Each letter becomes one entry after the fixed "daan" entry. The fixture's Answer_Count
    // values give "ABC" for 3, "" for 0 and "ABCDEFGHIJKLMNO" for 20, so the expected list stops
    // at 15 letters.
    QString entries;
    for (const QChar l : letters)
        entries += QString("<option value=\"%1\">%1 ").arg(l);
    return " <select name=\"cars\"" + handler + " id=\"problem_" + id + "\"> <option value=\"daan\" selected>答案 "
           + entries + "</select><span>" + code + "、&nbsp&nbsp" + stem + "</span>" + result(id);
}
// The change handler appears only on the B-type kind's page. B-type rows inside the mixed exercise
// pass "" instead.
const QString kMarksResult = " onchange=\"B_radio_select(this)\"";

using CollectionRenderer = std::optional<QString> (*)(DataModule &, QuestionKind, const QString &, CollectionKind);
// Any name not matched above falls through to CaseAnalyse_read. A misspelt renderer name in a data
// row therefore tests the search renderer silently.
CollectionRenderer rendererNamed(const QString &name)
{
    if (name == "Single_Multi_Problem_Common")
        return Single_Multi_Problem_Common;
    if (name == "MixedExercise_Common")
        return MixedExercise_Common;
    return name == "CaseAnalyse_common" ? CaseAnalyse_common : CaseAnalyse_read;
}

}  // namespace

// These declarations let the enum types be used in QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(lc::BarOwner)
Q_DECLARE_METATYPE(lc::QuestionKind)
Q_DECLARE_METATYPE(lc::CollectionKind)

class TestRender : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestFolder> folder_;
    // The module is opened once for the whole class, and the fixture rows are written into it in
    // initTestCase. Every test function therefore reads the same rows, whatever order they run in.
    std::unique_ptr<DataModule> dm_;

private slots:
    void initTestCase()
    {
        // The folder is created first, and the built database is opened in it. The fixture is then
        // executed, so the schema tables exist when the inserts run.
        folder_ = std::make_unique<test::TestFolder>();
        dm_ = test::openBuiltDatabase(*folder_);
        dm_->connection.execute(QString::fromUtf8(kFixture));
    }

    void cleanupTestCase()
    {
        // Teardown runs in reverse order of creation: the database module is released before the
        // folder it was opened in.
        dm_.reset();
        folder_.reset();
    }

    void buttonBar_data()
    {
        QTest::addColumn<BarOwner>("owner");
        QTest::addColumn<QString>("expected");
        // The expected bar is written out literally here rather than built with bar(). This checks
        // PublicFourButton against text that does not come from the helper. %1 takes the owner's
        // input prefix for the last three buttons.
        const QString tail =
            "id=\"display_answer_7\" name=\"\" type=\"button\" value=\"显示答案\" "
            "onclick='showAnswer(this,\"answer_result_7\")'; />%1"
            "name=\"\" id =\"scbt_7\" onclick=\"window.location.href='http://ctfk7'\" type=\"button\" "
            "value=\"取消收藏\" />%1"
            "name=\"\" id =\"errorProblem_7\" onclick=\"window.location.href='http://ctsc7'\"  "
            "type=\"button\" value=\"错题反馈\" />%1"
            "name=\"\" id =\"notes_7\" onclick=\"window.location.href='http://note7'\"  type=\"button\" "
            "value=\"查看笔记\" /> </div>";
        const QString opening = "<div style=\" width:100%; margin:0px auto; text-align:right;\">";
        // The shared owner uses three blanks after class="button" and the practice owner two. This
        // is the only difference between the rows.
        const QString shared = "<input onfocus=\"this.blur()\" class=\"button\"   ";
        const QString practice = "<input onfocus=\"this.blur()\" class=\"button\"  ";
        QTest::newRow("shared renderers: three blanks") << BarOwner::Shared << opening + shared + tail.arg(shared);
        QTest::newRow("practice window: two blanks") << BarOwner::Practice << opening + practice + tail.arg(practice);
    }

    void buttonBar()
    {
        QFETCH(BarOwner, owner);
        QFETCH(QString, expected);
        // The captions passed here replace both default labels, as tail expects.
        QCOMPARE(PublicFourButton("7", "取消收藏", "查看笔记", owner), expected);
    }

    // ---- Kinds: the stored numbers and the tables of each kind ----

    void storedNumbersAndKinds_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<int>("questionKind");    // its code, or -1: not a question kind
        QTest::addColumn<int>("collectionKind");  // its code, or -1: not a collection kind
        // Only 1 to 4 are both question and collection kinds. 6 and 8 are question kinds only, and
        // every other tested number, including 0, 7 and negative values, maps to neither.
        QTest::newRow("0: a node without questions") << qint64(0) << -1 << -1;
        QTest::newRow("1") << qint64(1) << 1 << 1;
        QTest::newRow("2") << qint64(2) << 2 << 2;
        QTest::newRow("3") << qint64(3) << 3 << 3;
        QTest::newRow("4") << qint64(4) << 4 << 4;
        QTest::newRow("5: no kind") << qint64(5) << -1 << -1;
        QTest::newRow("6: subjective") << qint64(6) << 6 << -1;
        QTest::newRow("7: a paper section, not a chapter kind") << qint64(7) << -1 << -1;
        QTest::newRow("8: B-type") << qint64(8) << 8 << -1;
        QTest::newRow("9") << qint64(9) << -1 << -1;
        QTest::newRow("99") << qint64(99) << -1 << -1;
        QTest::newRow("-1") << qint64(-1) << -1 << -1;
    }

    void storedNumbersAndKinds()
    {
        QFETCH(qint64, stored);
        QFETCH(int, questionKind);
        QFETCH(int, collectionKind);
        const std::optional<QuestionKind> question = lc::questionKind(stored);
        const std::optional<CollectionKind> collection = lc::collectionKind(stored);
        // An absent kind is turned into -1 so it can be compared with the data column.
        QCOMPARE(question ? code(*question) : -1, questionKind);
        QCOMPARE(collection ? code(*collection) : -1, collectionKind);
    }

    // Each kind names tables of its own that the schema has, with options for
    // the four kinds answered by option.
    void kindTablesAreInTheSchema()
    {
        // Both sets are filled so that the final size checks prove that no two kinds share a
        // levels table and no two option-answered kinds share an options table.
        QSet<QString> levels, options;
        for (const QuestionKind kind :
             {QuestionKind::SingleChoice, QuestionKind::MultipleChoice, QuestionKind::CaseAnalysis,
              QuestionKind::MixedExercise, QuestionKind::Subjective, QuestionKind::BType}) {
            const QuestionTables &tables = questionTables(kind);
            Query q(dm_->connection);
            // With limit 0 the query returns no rows. Only the statement naming the columns the
            // renderers read is exercised against each levels table.
            q.open("select LEVEL_ID, TREE_ID, LEVEL_CODE, LEVEL_VALUE from " + QString(tables.levels) + " limit 0");
            levels << tables.levels;
            // Kinds with codes 1 to 4 are answered by option. Subjective (6) and B-type (8) must
            // have an empty options name.
            const bool answeredByOption = code(kind) <= 4;
            QCOMPARE(!tables.options.isEmpty(), answeredByOption);
            if (answeredByOption) {
                q.open("select LEVEL_ID, QUESTION_CODE, IF_RIGHT from " + QString(tables.options) + " limit 0");
                options << tables.options;
            }
        }
        QCOMPARE(levels.size(), 6);
        QCOMPARE(options.size(), 4);
    }

    void practicePage_data()
    {
        QTest::addColumn<QuestionKind>("kind");
        QTest::addColumn<QString>("treeId");
        QTest::addColumn<QString>("expected");

        // Row 101 has FUNCTION_TYPE 1 and 2, so both captions change. Row 102 keeps the defaults
        // and gets the short block because of "略". Row 103 has only type 1, and its explanation
        // contains null. Row 104's IF_RIGHT 2 does not count as right, and its type 3 row changes
        // neither caption.
        QTest::newRow("single choice: answer forms, captions, no right option")
            << QuestionKind::SingleChoice << "10"
            << boxedTitle("一、单选题（A1/A2型题）") + head(kSingleMultiSpan, "1", "101", "甲题")
                   + option("radio", kName1, "1", "101", "1011", "A", "甲A")
                   + option("radio", kName1, "1", "101", "1012", "B", "甲B") + bar2("101", "取消收藏", "查看笔记")
                   + longAnswer("101", "B", "解析甲") + "</div>" + head(kSingleMultiSpan, "2", "102", "乙题")
                   + option("radio", kName1, "2", "102", "1021", "A", "乙A")
                   + option("radio", kName1, "2", "102", "1022", "B", "乙B") + bar2("102") + shortAnswer("102", "A")
                   + "</div>" + head(kSingleMultiSpan, "3", "103", "丙题")
                   + option("radio", kName1, "3", "103", "1031", "A", "丙A") + bar2("103", "取消收藏")
                   + shortAnswer("103", "A") + "</div>" + head(kSingleMultiSpan, "4", "104", "丁题")
                   + option("radio", kName1, "4", "104", "1041", "A", "丁A")
                   + option("radio", kName1, "4", "104", "1042", "B", "丁B") + bar2("104") + "</div>";
        // The options are inserted in the order D, B, A, C but come out A to D. The right letters
        // are joined in that order: A, C and D give "ACD".
        QTest::newRow("multiple choice: right letters in option order")
            << QuestionKind::MultipleChoice << "20"
            << boxedTitle("二、多选题") + head(kSingleMultiSpan, "1", "201", "多选题干")
                   + option("checkbox", kName1, "1", "201", "2011", "A", "多A")
                   + option("checkbox", kName1, "1", "201", "2012", "B", "多B")
                   + option("checkbox", kName1, "1", "201", "2013", "C", "多C")
                   + option("checkbox", kName1, "1", "201", "2014", "D", "多D") + bar2("201", "取消收藏")
                   + longAnswer("201", "ACD", "多选解析") + "</div>";
        // Each stem becomes a plain font-size div, with its sub-questions below it in boxes. The
        // 301/302 pair (empty level_type) gets checkboxes and the 303/304 pair (0) gets radios.
        // The 305/306 pair (5 and 2) gets no inputs, even though option 3061 exists.
        QTest::newRow("case analysis: answer mode empty, 0 and 5")
            << QuestionKind::CaseAnalysis << "30"
            << boxedTitle("四、案例分析题") + "<div style=\"font-size:18px\"><p>病例一</p></div>"
                   + head(kCaseSpan, "1", "302", "小题302") + option("checkbox", kName2, "1", "302", "3021", "A", "三A")
                   + option("checkbox", kName2, "1", "302", "3022", "B", "三B") + bar2("302", "取消收藏")
                   + longAnswer("302", "A", "解析302") + "</div>" + "<div style=\"font-size:18px\"><p>病例二</p></div>"
                   + head(kCaseSpan, "2", "304", "小题304") + option("radio", kName2, "2", "304", "3041", "A", "四A")
                   + option("radio", kName2, "2", "304", "3042", "B", "四B") + bar2("304")
                   + longAnswer("304", "B", "解析304") + "</div>" + "<div style=\"font-size:18px\"><p>病例三</p></div>"
                   + head(kCaseSpan, "3", "306", "小题306") + bar2("306", "取消收藏") + shortAnswer("306", "A")
                   + "</div>";
        // Each change of config_id (1, 2, 3) emits a new boxed title. Stem 403 appears as a bold
        // line with a leading blank, and only its sub-question gets a head. Row 401's type 1
        // collect row has LEVEL_TYPE 1, so its caption stays. Its notes row has LEVEL_TYPE 4 and
        // changes the notes caption.
        QTest::newRow("exercise: config_id changes twice, looked up as kind 4")
            << QuestionKind::MixedExercise << "40"
            << boxedTitle("一、单选题（A1/A2型题）") + head(kExerciseSpan, "1", "401", "练习单选")
                   + option("radio", kName2, "1", "401", "4011", "A", "练A")
                   + option("radio", kName2, "1", "401", "4012", "B", "练B") + bar2("401", "收藏本题", "查看笔记")
                   + longAnswer("401", "A", "解401") + "</div>" + boxedTitle("二、多选题")
                   + head(kExerciseSpan, "2", "402", "练习多选")
                   + option("checkbox", kName2, "2", "402", "4021", "A", "多A")
                   + option("checkbox", kName2, "2", "402", "4022", "B", "多B") + bar2("402")
                   + longAnswer("402", "AB", "解402") + "</div>" + boxedTitle("三、共用题干单选题")
                   + "<div style=\"font-size:18px\"><p><b> 练习共用题干</b></p></div>"
                   + head(kExerciseSpan, "3", "404", "小题404")
                   + option("radio", kName2, "3", "404", "4041", "A", "题A")
                   + option("radio", kName2, "3", "404", "4042", "B", "题B") + bar2("404")
                   + longAnswer("404", "B", "解404") + "</div>";
        // The subjective group uses a 20-column textarea and plainHead. Row 414's "略" gives the
        // short block. The B-type part has no handler and no closing "</div>", and Answer_Count 2
        // gives "AB". Row 417, with level_type 5, emits nothing. The type 3 rows on 412, 414 and
        // 416 leave the captions unchanged.
        QTest::newRow("exercise: subjective, multiple-answer and B-type groups, unknown kind")
            << QuestionKind::MixedExercise << "41"
            << boxedTitle("六、主观题（简答与论述）") + "<p>主观案例</p>" + plainHead("412", "1", "主观小题")
                   + "<textarea rows=\"3\" cols=\"20\"></textarea>" + bar2("412") + subjectiveAnswer("412", "要点412")
                   + "<div style=\"font-size:18px\"><p><b> 多选案例</b></p></div>"
                   + head(kExerciseSpan, "2", "414", "小题414")
                   + option("checkbox", kName2, "2", "414", "4141", "A", "选A")
                   + option("checkbox", kName2, "2", "414", "4142", "B", "选B")
                   + option("checkbox", kName2, "2", "414", "4143", "C", "选C") + bar2("414") + shortAnswer("414", "AC")
                   + "</div>" + "<p>B型题干</p>" + bTypeSelect("", "416", "AB", "3", "B小题") + bar2("416")
                   + bTypeAnswer("416", "B", "解416");
        // Stem 601 and sub-question 602 are rendered alike, each with a 40-column textarea. The
        // stem's NULL explanation leaves an empty answer text.
        QTest::newRow("subjective: stems and sub-questions alike")
            << QuestionKind::Subjective << "60"
            << paragraphTitle("六、主观题（简答与论述）") + plainHead("601", "1", "主观题干")
                   + "<textarea rows=\"3\" cols=\"40\"></textarea>" + bar2("601") + subjectiveAnswer("601", "")
                   + plainHead("602", "2", "主观小题") + "<textarea rows=\"3\" cols=\"40\"></textarea>" + bar2("602")
                   + subjectiveAnswer("602", "要点602");
        // The letter count comes from the stem's Answer_Count, and the right answer from the
        // sub-question's ANSWER. Stem 805's 20 yields 15 letters, ending with "O", which is also
        // 806's answer.
        QTest::newRow("B-type: Answer_Count 3, 0 and 20")
            << QuestionKind::BType << "80"
            << paragraphTitle("五、B型题（配伍选择题）") + "<p>B题干一</p>"
                   + bTypeSelect(kMarksResult, "802", "ABC", "1", "B小题802") + bar2("802")
                   + bTypeAnswer("802", "B", "略") + "<p>B题干二</p>"
                   + bTypeSelect(kMarksResult, "804", "", "2", "B小题804") + bar2("804")
                   + bTypeAnswer("804", "A", "解804") + "<p>B题干三</p>"
                   + bTypeSelect(kMarksResult, "806", "ABCDEFGHIJKLMNO", "3", "B小题806") + bar2("806")
                   + bTypeAnswer("806", "O", "解806");
        // A NULL config_id on the first row suppresses the title. The rest of the question is
        // rendered as usual.
        QTest::newRow("first row without config_id: no title")
            << QuestionKind::SingleChoice << "11"
            << head(kSingleMultiSpan, "1", "111", "无分类") + option("radio", kName1, "1", "111", "1111", "A", "无A")
                   + bar2("111") + longAnswer("111", "A", "解析") + "</div>";
        // A tree with no rows yields an empty string, not an error.
        QTest::newRow("chapter without questions") << QuestionKind::SingleChoice << "12" << QString();
        // The tree id must reach the query as a bound value. Pasted into the statement, "10 or
        // 1=1" would match tree 10 and more, and the page would not be empty.
        QTest::newRow("tree id is a value, never statement text")
            << QuestionKind::SingleChoice << "10 or 1=1" << QString();
    }

    void practicePage()
    {
        QFETCH(QuestionKind, kind);
        QFETCH(QString, treeId);
        QFETCH(QString, expected);
        QCOMPARE(practiceFragment(*dm_, kind, treeId), expected);
    }

    void levelTypeNotANumber_data()
    {
        QTest::addColumn<QuestionKind>("kind");
        QTest::addColumn<QString>("treeId");
        QTest::newRow("case-analysis stem") << QuestionKind::CaseAnalysis << "31";
        QTest::newRow("exercise row") << QuestionKind::MixedExercise << "42";
    }

    // level_type values such as 'abc' (row 311) and 'x' (row 421) cannot be read as numbers, and
    // the practice page is expected to raise DbError for them.
    void levelTypeNotANumber()
    {
        QFETCH(QuestionKind, kind);
        QFETCH(QString, treeId);
        QVERIFY_THROWS_EXCEPTION(DbError, practiceFragment(*dm_, kind, treeId));
    }

    void collectionPage_data()
    {
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<QuestionKind>("chapterKind");
        QTest::addColumn<QString>("treeId");
        QTest::addColumn<CollectionKind>("collection");
        QTest::addColumn<QString>("expected");
        const QString choices = "Single_Multi_Problem_Common";

        // Only the FUNCTION_TYPE 1 rows, 101 and 103, are shown. They keep their LEVEL_CODE
        // numbers 1 and 3 instead of being renumbered. Row 101's notes caption still changes from
        // its type 2 row.
        QTest::newRow("collected questions keep their numbers, with gaps")
            << choices << QuestionKind::SingleChoice << "10" << CollectionKind::Collected
            << kBox + plainHead("101", "1", "甲题") + sharedOption("radio", "101", "1011", "A", "甲A")
                   + sharedOption("radio", "101", "1012", "B", "甲B") + bar3("101", "取消收藏", "查看笔记")
                   + longAnswer("101", "B", "解析甲") + "</div>" + kBox + plainHead("103", "3", "丙题")
                   + sharedOption("radio", "103", "1031", "A", "丙A") + bar3("103", "取消收藏")
                   + shortAnswer("103", "A") + "</div>";
        // Row 104, the only type 3 row in tree 10, appears here. Since no option has IF_RIGHT 1,
        // the box closes right after the bar.
        QTest::newRow("all options wrong: no answer block")
            << choices << QuestionKind::SingleChoice << "10" << CollectionKind::WrongAnswers
            << kBox + plainHead("104", "4", "丁题") + sharedOption("radio", "104", "1041", "A", "丁A")
                   + sharedOption("radio", "104", "1042", "B", "丁B") + bar3("104") + "</div>";
        QTest::newRow("multiple choice ACD")
            << choices << QuestionKind::MultipleChoice << "20" << CollectionKind::Collected
            << kBox + plainHead("201", "1", "多选题干") + sharedOption("checkbox", "201", "2011", "A", "多A")
                   + sharedOption("checkbox", "201", "2012", "B", "多B")
                   + sharedOption("checkbox", "201", "2013", "C", "多C")
                   + sharedOption("checkbox", "201", "2014", "D", "多D") + bar3("201", "取消收藏")
                   + longAnswer("201", "ACD", "多选解析") + "</div>";
        // An empty result is still a value. collectionPage checks has_value first, and nullopt is
        // left for kinds a renderer does not handle.
        QTest::newRow("no rows in the collection: empty page")
            << choices << QuestionKind::MultipleChoice << "20" << CollectionKind::Notes << QString();
        QTest::newRow("tree id is a value, never statement text")
            << choices << QuestionKind::SingleChoice << "10 or 1=1" << CollectionKind::Collected << QString();
        // Collected sub-questions 302 and 306 are each boxed with their stem as a paragraph.
        // Sub-question 306 again has no inputs.
        QTest::newRow("case sub-questions under their stems; level_type 2: no inputs")
            << "CaseAnalyse_common" << QuestionKind::CaseAnalysis << "30" << CollectionKind::Collected
            << kBox + "<p>病例一</p>" + plainHead("302", "1", "小题302")
                   + sharedOption("checkbox", "302", "3021", "A", "三A")
                   + sharedOption("checkbox", "302", "3022", "B", "三B") + bar3("302", "取消收藏")
                   + longAnswer("302", "A", "解析302") + "</div>" + kBox + "<p>病例三</p>"
                   + plainHead("306", "3", "小题306") + bar3("306", "取消收藏") + shortAnswer("306", "A") + "</div>";
        const QString secondStem = kBox + "<p>病例二</p>" + plainHead("304", "2", "小题304")
                                   + sharedOption("radio", "304", "3041", "A", "四A")
                                   + sharedOption("radio", "304", "3042", "B", "四B") + bar3("304")
                                   + longAnswer("304", "B", "解析304") + "</div>";
        // The type 4 rows name stems: 301 once and 303 twice. Each row outputs its stem with every
        // sub-question, so the second stem appears twice.
        QTest::newRow("search hits: stems with all sub-questions, two hits shown twice")
            << "CaseAnalyse_read" << QuestionKind::CaseAnalysis << "30" << CollectionKind::SearchResults
            << kBox + "<p>病例一</p>" + plainHead("302", "1", "小题302")
                   + sharedOption("checkbox", "302", "3021", "A", "三A")
                   + sharedOption("checkbox", "302", "3022", "B", "三B") + bar3("302", "取消收藏")
                   + longAnswer("302", "A", "解析302") + "</div>" + secondStem + secondStem;
        // The type 3 rows on 401 and on stem 403 give a single question and the stem with
        // sub-question 404. Row 401's captions follow the LEVEL_TYPE rule shown on the practice
        // page.
        QTest::newRow("exercise: a single question and a case group with its sub-question")
            << "MixedExercise_Common" << QuestionKind::MixedExercise << "40" << CollectionKind::WrongAnswers
            << kBox + plainHead("401", "1", "练习单选") + sharedOption("radio", "401", "4011", "A", "练A")
                   + sharedOption("radio", "401", "4012", "B", "练B") + bar3("401", "收藏本题", "查看笔记")
                   + longAnswer("401", "A", "解401") + "</div>" + kBox + "<p>练习共用题干</p>"
                   + plainHead("404", "3", "小题404") + sharedOption("radio", "404", "4041", "A", "题A")
                   + sharedOption("radio", "404", "4042", "B", "题B") + bar3("404") + longAnswer("404", "B", "解404")
                   + "</div>";
        // Of the type 3 rows 412, 414 and 416, only 414 is output, boxed under its stem. The
        // subjective and B-type rows produce nothing.
        QTest::newRow("exercise: a collected sub-question below its stem; subjective and B-type rows not shown")
            << "MixedExercise_Common" << QuestionKind::MixedExercise << "41" << CollectionKind::WrongAnswers
            << kBox + "<p>多选案例</p>" + plainHead("414", "2", "小题414")
                   + sharedOption("checkbox", "414", "4141", "A", "选A")
                   + sharedOption("checkbox", "414", "4142", "B", "选B")
                   + sharedOption("checkbox", "414", "4143", "C", "选C") + bar3("414") + shortAnswer("414", "AC")
                   + "</div>";
    }

    void collectionPage()
    {
        QFETCH(QString, renderer);
        QFETCH(QuestionKind, chapterKind);
        QFETCH(QString, treeId);
        QFETCH(CollectionKind, collection);
        QFETCH(QString, expected);
        // The renderer is called through the pointer from rendererNamed, and its optional result
        // is checked before it is dereferenced.
        const std::optional<QString> page = rendererNamed(renderer)(*dm_, chapterKind, treeId, collection);
        QVERIFY(page.has_value());
        QCOMPARE(*page, expected);
    }

    void otherKindsLeaveThePage_data()
    {
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<QuestionKind>("chapterKind");
        // Each renderer handles only its own kinds. Here it must return nullopt, whatever the tree
        // and collection are.
        QTest::newRow("choice renderer, case analysis") << "Single_Multi_Problem_Common" << QuestionKind::CaseAnalysis;
        QTest::newRow("choice renderer, exercise") << "Single_Multi_Problem_Common" << QuestionKind::MixedExercise;
        QTest::newRow("choice renderer, subjective") << "Single_Multi_Problem_Common" << QuestionKind::Subjective;
        QTest::newRow("case renderer, single choice") << "CaseAnalyse_common" << QuestionKind::SingleChoice;
        QTest::newRow("case renderer, exercise") << "CaseAnalyse_common" << QuestionKind::MixedExercise;
        QTest::newRow("search renderer, multiple choice") << "CaseAnalyse_read" << QuestionKind::MultipleChoice;
        QTest::newRow("search renderer, B-type") << "CaseAnalyse_read" << QuestionKind::BType;
        QTest::newRow("exercise renderer, case analysis") << "MixedExercise_Common" << QuestionKind::CaseAnalysis;
    }

    void otherKindsLeaveThePage()
    {
        QFETCH(QString, renderer);
        QFETCH(QuestionKind, chapterKind);
        // Tree "30" and SearchResults are passed for every row, so the result depends only on the
        // kind.
        QVERIFY(!rendererNamed(renderer)(*dm_, chapterKind, "30", CollectionKind::SearchResults).has_value());
    }

    void collectionViewChoosesTheRenderer_data()
    {
        QTest::addColumn<QuestionKind>("chapterKind");
        QTest::addColumn<QString>("treeId");
        QTest::addColumn<CollectionKind>("collection");
        QTest::addColumn<QString>("renderer");
        QTest::newRow("single choice") << QuestionKind::SingleChoice << "10" << CollectionKind::Collected
                                       << "Single_Multi_Problem_Common";
        QTest::newRow("multiple choice") << QuestionKind::MultipleChoice << "20" << CollectionKind::Collected
                                         << "Single_Multi_Problem_Common";
        QTest::newRow("case analysis, collected")
            << QuestionKind::CaseAnalysis << "30" << CollectionKind::Collected << "CaseAnalyse_common";
        QTest::newRow("case analysis, search results")
            << QuestionKind::CaseAnalysis << "30" << CollectionKind::SearchResults << "CaseAnalyse_read";
        QTest::newRow("exercise") << QuestionKind::MixedExercise << "40" << CollectionKind::Collected
                                  << "MixedExercise_Common";
        QTest::newRow("subjective: none") << QuestionKind::Subjective << "60" << CollectionKind::Collected << "";
        QTest::newRow("B-type: none") << QuestionKind::BType << "80" << CollectionKind::Collected << "";
    }

    void collectionViewChoosesTheRenderer()
    {
        QFETCH(QuestionKind, chapterKind);
        QFETCH(QString, treeId);
        QFETCH(CollectionKind, collection);
        QFETCH(QString, renderer);
        // collectionFragment chooses a renderer by kind and, for case analysis, by collection. It
        // returns nullopt for subjective and B-type.
        const std::optional<QString> page = collectionFragment(*dm_, chapterKind, treeId, collection);
        if (renderer.isEmpty()) {
            QVERIFY(!page.has_value());
            return;
        }
        QVERIFY(page.has_value());
        // The non-empty check keeps the comparison below from passing when both sides are empty.
        QVERIFY(!page->isEmpty());
        QCOMPARE(*page, *rendererNamed(renderer)(*dm_, chapterKind, treeId, collection));
    }

    void navigationButtons_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("number");
        QTest::addColumn<QRect>("expected");
        // Buttons are 27 by 27 on a 30-pixel grid, six to a row, with x starting at 10. The first
        // row's y depends on the total: 111 for 7 and 20, 110 for 21 and 45, 115 for 90 and 120
        // for 100.
        QTest::newRow("7: first") << 7 << 1 << QRect(10, 111, 27, 27);
        QTest::newRow("7: end of the first row") << 7 << 6 << QRect(160, 111, 27, 27);
        QTest::newRow("7: second row one button below") << 7 << 7 << QRect(10, 141, 27, 27);
        QTest::newRow("20: second row") << 20 << 7 << QRect(10, 141, 27, 27);
        QTest::newRow("21: first row at 110") << 21 << 7 << QRect(10, 140, 27, 27);
        QTest::newRow("45: first") << 45 << 1 << QRect(10, 110, 27, 27);
        QTest::newRow("45: second row") << 45 << 8 << QRect(40, 140, 27, 27);
        QTest::newRow("90: first row at 115") << 90 << 7 << QRect(10, 145, 27, 27);
        QTest::newRow("100: first row at 120") << 100 << 1 << QRect(10, 120, 27, 27);
        QTest::newRow("120: second row") << 120 << 7 << QRect(10, 140, 27, 27);
        QTest::newRow("120: last") << 120 << 120 << QRect(160, 680, 27, 27);
        QTest::newRow("1000: second row") << 1000 << 7 << QRect(10, 140, 27, 27);
        // 1600 = 266 × 6 + 4, so the last button sits in row index 266 and column index 3. That
        // gives x = 10 + 3 × 30 = 100 and y = 110 + 266 × 30.
        QTest::newRow("1600: last") << 1600 << 1600 << QRect(100, 110 + 266 * 30, 27, 27);
    }

    void navigationButtons()
    {
        QFETCH(int, total);
        QFETCH(int, number);
        QFETCH(QRect, expected);
        const QVector<QRect> buttons = lc::navigationButtons(total);
        // There is one rectangle per question, indexed from 0 for question 1.
        QCOMPARE(buttons.size(), total);
        QCOMPARE(buttons.at(number - 1), expected);
    }

    // Zero questions give an empty vector rather than a single placeholder button.
    void noQuestionsNoButtons() { QVERIFY(lc::navigationButtons(0).isEmpty()); }
};

// The tests run without a GUI application. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestRender)
#include "test_render.moc"
