// The question search: the phrase, the stored hits and their chapter chains,
// and the search window with its messages.
#include "OpenWindows.h"
#include "TestFolder.h"
#include "search/QuestionSearch.h"
#include "search/SearchWindow.h"
#include "shell/Dialogs.h"
#include "shell/PictureButton.h"
#include "store/DataModule.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace lc;

// Registers SearchOutcome with the meta-type system, so it can serve as a QTest data column and be
// read with QFETCH.
Q_DECLARE_METATYPE(lc::SearchOutcome)

namespace {

// Two subjects: a question set of sibling chapters of the three searchable
// kinds, and a chapter holding the previous search's hit. Question 106 has
// no options; the case stem 301 has none either, as stems never do.
const char kFixture[] = R"SQL(
insert into ICOM_QUESTION_TREE_TABLE (TREE_ID, ICO_TREE_ID, SUBJECT_ID, TREE_TITLE, LEVEL_TYPE, ORDERNUMBER) values
  (1, -1, 1, '科一', 0, 1), (2, 1, 1, '集一', 0, 2), (10, 2, 1, '章甲', 1, 3), (11, 2, 1, '章乙', 1, 4),
  (20, 2, 1, '章丙', 2, 5), (30, 2, 1, '章丁', 3, 6),
  (5, -1, 2, '科二', 0, 7), (6, 5, 2, '集二', 0, 8), (50, 6, 2, '章戊', 1, 9);
insert into ICOM_RADIO_LEVEL_TABLE (LEVEL_ID, TREE_ID, LEVEL_VALUE, LEVEL_CODE) values
  (101, 10, '胸痛发作半小时', 1), (102, 10, '头晕', 2), (103, 10, 'O''Brien征阳性', 3), (104, 10, '胸部外伤后发作', 4),
  (105, 10, '发热', 5), (106, 10, '胸痛发作而无选项', 6), (111, 11, '夜间胸痛发作', 1), (501, 50, '旧结果题', 1);
insert into ICOM_RADIO_QUESTION_TABLE (QUESTION_ID, LEVEL_ID, QUESTION_CODE, QUESTION_VALUE, IF_RIGHT) values
  (1011, 101, 'A', '心梗', 1), (1012, 101, 'B', '心绞痛', 0), (1021, 102, 'A', '胸闷发作', 1), (1022, 102, 'B', '贫血', 0),
  (1031, 103, 'A', '是', 1), (1041, 104, 'A', '骨折', 1), (1051, 105, 'A', '感冒', 1), (1111, 111, 'A', '心衰', 1),
  (5011, 501, 'A', '甲', 1);
insert into ICOM_CHECK_LEVEL_TABLE (LEVEL_ID, TREE_ID, LEVEL_VALUE, LEVEL_CODE) values (201, 20, '可致晕厥的是', 1);
insert into ICOM_CHECK_QUESTION_TABLE (QUESTION_ID, LEVEL_ID, QUESTION_CODE, QUESTION_VALUE, IF_RIGHT) values
  (2011, 201, 'A', '胸痛发作', 1), (2012, 201, 'B', '咯血', 1);
insert into ICOM_ALL_LEVEL_TABLE (LEVEL_ID, TREE_ID, UPPER_LEVEL_ID, LEVEL_VALUE, LEVEL_CODE, level_type) values
  (301, 30, -1, '胸痛发作的病例', 1, 0), (302, 30, 301, '原因', 1, 0), (303, 30, 301, '再次发作时', 2, 0),
  (304, 30, 301, '随访', 3, 0);
insert into ICOM_ALL_QUESTION_TABLE (QUESTION_ID, LEVEL_ID, QUESTION_CODE, QUESTION_VALUE, IF_RIGHT) values
  (3021, 302, 'A', '胸痛发作', 1), (3031, 303, 'A', '胸痛发作加重', 1), (3041, 304, 'A', '复查', 1);
)SQL";

// Turns a string of kind codes into kinds in the same order: "321" gives the kinds for codes 3, 2
// and 1, and "" gives an empty list.
QList<QuestionKind> kindsOf(const QString &digits)
{
    QList<QuestionKind> kinds;
    for (const QChar d : digits)
        kinds << questionKind(d.digitValue()).value();
    return kinds;
}

}  // namespace

// Each slot runs on a freshly built bank in its own folder with kFixture added. init runs one
// search first, so every slot starts with a previous result stored. DialogAutomation runs between
// init and cleanup, and windowMessages reads back the messages shown through it.
class TestSearch : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestFolder> folder_;
    // Opened from folder_, so cleanup resets it before the folder.
    std::unique_ptr<DataModule> dm_;

    // The stored hits in the order they were stored: "LEVEL_ID:LEVEL_TYPE:TREE_ID".
    QStringList hits()
    {
        // Reuses the module's scratch query. Rows with FUNCTION_TYPE 4 are the search hits, and
        // rowid order is the order they were stored in, for example "101:1:10".
        QStringList rows;
        Query &q = dm_->scratch;
        for (q.open("select LEVEL_ID, LEVEL_TYPE, TREE_ID from tbl_collect where FUNCTION_TYPE=4 order by rowid");
             !q.eof(); q.next())
            rows << q.asString(0) + ':' + q.asString(1) + ':' + q.asString(2);
        return rows;
    }

    // The stored hits as the statements give them: "LEVEL_ID:TREE_ID".
    QStringList hitsWithChapters()
    {
        // Keeps the first and third fields, so "101:1:10" becomes "101:10", the form
        // everyQuestionRows gives.
        QStringList rows;
        for (const QString &hit : hits())
            rows << hit.section(':', 0, 0) + ':' + hit.section(':', 2, 2);
        return rows;
    }

    // The tree rows of the search results, as the view lists them.
    QStringList chapterRows()
    {
        // Only the title is kept. Ordering by TREE_ID lists, for instance, trees 1, 2, 10 and 11
        // as 科一, 集一, 章甲, 章乙.
        QStringList rows;
        Query &q = dm_->scratch;
        for (q.open("select TREE_ID, ICO_TREE_ID, TREE_TITLE, LEVEL_TYPE from COLLECT_TREE where FUNCTION_TYPE=4 "
                    "order by TREE_ID");
             !q.eof(); q.next())
            rows << q.asString(2);
        return rows;
    }

    // What init's search leaves behind: question 501 of kind 1 in chapter 50, whose chain is trees
    // 5, 6 and 50. Rows that must leave the results untouched expect these.
    const QStringList previousHits{"501:1:50"};
    const QStringList previousChapters{"科二", "集二", "章戊"};

private slots:
    void init()
    {
        folder_ = std::make_unique<test::TestFolder>();
        folder_->linkImages();
        dm_ = test::openBuiltDatabase(*folder_);
        // Adds kFixture's subjects and questions to the built bank before any search.
        dm_->connection.execute(QString::fromUtf8(kFixture));
        // Searching the text of question 501 stores one hit, so each slot can tell whether a later
        // search replaced the results or left them alone.
        QCOMPARE(searchQuestions(*dm_, "旧结果题", {QuestionKind::SingleChoice}), SearchOutcome::Stored);
        QCOMPARE(hits(), previousHits);
        DialogAutomation::start();
    }

    void cleanup()
    {
        // Stopped before the database and folder go. dm_ is reset before folder_ because it was
        // opened from that folder.
        DialogAutomation::stop();
        dm_.reset();
        folder_.reset();
    }

    void search_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kinds");  // the ticked kinds' codes
        QTest::addColumn<SearchOutcome>("outcome");
        QTest::addColumn<QStringList>("expectedHits");
        QTest::addColumn<QStringList>("expectedChapters");
        const QStringList siblings{"101:1:10", "111:1:11"};
        const QStringList siblingChapters{"科一", "集一", "章甲", "章乙"};
        // Spaces, a tab, a U+3000 ideographic space and a newline are trimmed, leaving 胸痛发作.
        // Questions 101 and 111 hit; 106 does not, as it has no options. Chapters 10 and 11 share
        // trees 2 and 1, which are listed once each.
        QTest::newRow("blanks around; sibling chapters: one parent, one grandparent")
            << "  \t胸痛发作　\n"
            << "1" << SearchOutcome::Stored << siblings << siblingChapters;
        QTest::newRow("three characters are enough") << "胸痛发"
                                                     << "1" << SearchOutcome::Stored << siblings << siblingChapters;
        // Trimming leaves two characters, below the shortest phrase, so nothing is stored and
        // init's hit stays.
        QTest::newRow("two characters after trimming: previous results stay")
            << " 胸痛 "
            << "123" << SearchOutcome::PhraseTooShort << previousHits << previousChapters;
        QTest::newRow("no kind ticked: previous results stay")
            << "胸痛发作"
            << "" << SearchOutcome::NoKindChosen << previousHits << previousChapters;
        // The apostrophe is a quote character in SQL, and 103's text holds it doubled in the
        // fixture; the phrase must match it as an ordinary character.
        QTest::newRow("apostrophe") << "O'Brien"
                                    << "1" << SearchOutcome::Stored << QStringList{"103:1:10"}
                                    << QStringList{"科一", "集一", "章甲"};
        // Case folding applies to ASCII letters, so o'BRIEN still finds O'Brien.
        QTest::newRow("ASCII letters without regard to case")
            << "o'BRIEN"
            << "1" << SearchOutcome::Stored << QStringList{"103:1:10"} << QStringList{"科一", "集一", "章甲"};
        QTest::newRow("ASCII letters only")
            << "bRiEn"
            << "1" << SearchOutcome::Stored << QStringList{"103:1:10"} << QStringList{"科一", "集一", "章甲"};
        // % spans any run of characters: 102 is found through its option 胸闷发作 and 104 through
        // 胸部外伤后发作, while 106 stays out for lack of options.
        QTest::newRow("% matches any run, options included")
            << "胸%发作"
            << "1" << SearchOutcome::Stored << QStringList{"101:1:10", "102:1:10", "104:1:10", "111:1:11"}
            << siblingChapters;
        // _ stands for exactly one character, so 104's 胸部外伤后发作 no longer matches.
        QTest::newRow("_ matches one character")
            << "胸_发作"
            << "1" << SearchOutcome::Stored << QStringList{"101:1:10", "102:1:10", "111:1:11"} << siblingChapters;
        // Hits are stored single choice first, then multiple choice, then case, whatever the order
        // of the ticked codes. 201 hits through option 2011, and case 301 appears once for each of
        // sub-questions 302 and 303.
        QTest::newRow("all three kinds, stored single, multiple, case")
            << "胸痛发作"
            << "321" << SearchOutcome::Stored << QStringList{"101:1:10", "111:1:11", "201:2:20", "301:3:30", "301:3:30"}
            << QStringList{"科一", "集一", "章甲", "章乙", "章丙", "章丁"};
        QTest::newRow("two sub-questions of one stem: two rows with the stem's id")
            << "胸痛发作"
            << "3" << SearchOutcome::Stored << QStringList{"301:3:30", "301:3:30"}
            << QStringList{"科一", "集一", "章丁"};
        // A search with no hits still replaces the results: the stored results become empty.
        QTest::newRow("no hit: the previous results are replaced by none")
            << "白血病"
            << "123" << SearchOutcome::Stored << QStringList() << QStringList();
        // A phrase of exactly kLongestSearchPhrase characters is still searched, and its empty
        // result is stored.
        QTest::newRow("longest phrase") << QString(kLongestSearchPhrase, QChar(u'痛')) << "123" << SearchOutcome::Stored
                                        << QStringList() << QStringList();
        // Past the length the search handles (as LIKE fails on 32,000 Chinese
        // characters): said, the previous results kept.
        QTest::newRow("32,000 characters") << QString(32000, QChar(u'痛')) << "123" << SearchOutcome::PhraseTooLong
                                           << previousHits << previousChapters;
    }

    void search()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kinds);
        QFETCH(SearchOutcome, outcome);
        QFETCH(QStringList, expectedHits);
        QFETCH(QStringList, expectedChapters);
        QCOMPARE(searchQuestions(*dm_, typed, kindsOf(kinds)), outcome);
        QCOMPARE(hits(), expectedHits);
        QCOMPARE(chapterRows(), expectedChapters);
        // No transaction may be left open on the connection, whether the search stored its results
        // or refused.
        QVERIFY(!dm_->connection.inTransaction());
    }

    // The hits each kind's statement gives when it compares every question:
    // "LEVEL_ID:TREE_ID", in order.
    QStringList everyQuestionRows(const QString &phrase)
    {
        // The reference: each searchable kind's full statement, run with the phrase's bound values
        // and taken in kSearchableKinds order.
        const PhraseMatch match(phrase);
        QStringList rows;
        Query &q = dm_->scratch;
        for (const QuestionKind kind : kSearchableKinds)
            for (q.open(searchHitsSql(kind, match), match.values()); !q.eof(); q.next())
                rows << q.asString(0) + ':' + q.asString(1);
        return rows;
    }

    void indexGivesTheRowsOfComparingEveryQuestion_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<int>("hitCount");  // keeps a row from passing on no hits at all
        // 101, 111, 113, 201 and case 301 twice make 6. 117 holds 胸痛发 in one option and 痛发作 in
        // another, and is no hit.
        QTest::newRow("Chinese, all kinds; a phrase over two options is none") << "胸痛发作" << 6;
        // 113 has 胸痛发作 in its text and 高热发热 in its option, so every pair in 胸痛发热 occurs in that
        // question, yet the phrase itself does not.
        QTest::newRow("pairs in different texts of a question: no hit") << "胸痛发热" << 0;
        QTest::newRow("phrase split over question and option: no hit") << "半小时心梗" << 0;
        QTest::newRow("ASCII letters in another case") << "o'BRIEN" << 1;
        // The text of 107 is ECG示窦性心律, and lower-case ecg must still find it.
        QTest::newRow("upper case text, lower case phrase") << "ecg示窦" << 1;
        QTest::newRow("% between literal parts") << "胸%发作" << 8;
        QTest::newRow("_ between literal parts") << "胸_发作" << 7;
        QTest::newRow("single characters between wildcards") << "%胸_发%" << 8;
        QTest::newRow("single characters, one in the question, one in an option") << "胸%梗" << 0;
        // Matches any text of at least one character; 20 rows once the added questions are
        // counted.
        QTest::newRow("wildcards only") << "%_%" << 20;
        // 𠮷 lies outside the basic plane and takes two UTF-16 units.
        QTest::newRow("characters outside the basic plane") << "𠮷野家" << 1;
        QTest::newRow("negative LEVEL_ID") << "负号题" << 1;
        // 115 holds 痛痛 twice with x between them, while 116 holds 痛痛痛 in a row; only 116 hits.
        QTest::newRow("a repeated pair, apart in one text and in a row in another") << "痛痛痛" << 1;
        // 114's 痛发胸痛 holds both pairs of 胸痛发, but apart, and must not hit. The seventh hit is 117
        // through its option 胸痛发.
        QTest::newRow("pairs apart in one text: no hit there") << "胸痛发" << 7;
        // The text of 109 is inserted as the number 12345, not as text.
        QTest::newRow("a number stored as a number") << "12345" << 1;
        QTest::newRow("no such pair") << "白血病" << 0;
    }

    void indexGivesTheRowsOfComparingEveryQuestion()
    {
        QFETCH(QString, phrase);
        QFETCH(int, hitCount);
        // Adds questions to chapter 10. Among them are one with a negative id and one whose text
        // is a number, plus option 1132, whose LEVEL_ID is the text 'x113' and so equals no
        // question's id.
        dm_->connection.execute(QStringLiteral(
            "insert into ICOM_RADIO_LEVEL_TABLE (LEVEL_ID, TREE_ID, LEVEL_VALUE, LEVEL_CODE) values "
            "(-7, 10, '负号题', 7), (107, 10, 'ECG示窦性心律', 8), (108, 10, '𠮷野家', 9), (109, 10, 12345, 10), "
            "(113, 10, '胸痛发作', 11), (114, 10, '痛发胸痛', 12), (115, 10, '痛痛x痛痛', 13), "
            "(116, 10, '痛痛痛', 14), (117, 10, '无关', 15);"
            "insert into ICOM_RADIO_QUESTION_TABLE (QUESTION_ID, LEVEL_ID, QUESTION_CODE, QUESTION_VALUE) values "
            "(1, -7, 'A', '甲'), (1071, 107, 'A', '乙'), (1081, 108, 'A', '丙'), (1091, 109, 'A', '丁'), "
            "(1131, 113, 'A', '高热发热'), (1132, 'x113', 'A', '胸痛发作'), (1141, 114, 'A', '甲'), "
            "(1151, 115, 'A', '甲'), (1161, 116, 'A', '甲'), (1171, 117, 'A', '胸痛发'), (1172, 117, 'B', '痛发作')"));
        // The stored hits must equal the reference row for row, in the same order.
        QCOMPARE(searchQuestions(*dm_, phrase, kindsOf("123")), SearchOutcome::Stored);
        const QStringList stored = hitsWithChapters();
        QCOMPARE(stored, everyQuestionRows(phrase));
        QCOMPARE(stored.size(), hitCount);
    }

    // Candidates are handed to the statement in batches: two whole ones and
    // a row left over.
    void manyCandidates()
    {
        // Adds 1001 questions, ids 10001 to 11001, in chapter 11, each with one option. Only these
        // contain 例胸痛发作; 111 has 夜间胸痛发作.
        dm_->connection.execute(QStringLiteral(
            "with recursive n(i) as (select 1 union all select i+1 from n where i<1001) "
            "insert into ICOM_RADIO_LEVEL_TABLE (LEVEL_ID, TREE_ID, LEVEL_VALUE, LEVEL_CODE) "
            "select 10000+i, 11, '第'||i||'例胸痛发作', 10+i from n;"
            "insert into ICOM_RADIO_QUESTION_TABLE (QUESTION_ID, LEVEL_ID, QUESTION_CODE, QUESTION_VALUE) "
            "select 20000+LEVEL_ID, LEVEL_ID, 'A', '甲' from ICOM_RADIO_LEVEL_TABLE where LEVEL_ID>10000"));
        QCOMPARE(searchQuestions(*dm_, "例胸痛发作", kindsOf("1")), SearchOutcome::Stored);
        const QStringList stored = hits();
        QCOMPARE(stored.size(), 1001);
        // Hits stay in LEVEL_ID order across batches: the first is 10001 and the last is 11001.
        QCOMPARE(stored.first(), QStringLiteral("10001:1:11"));
        QCOMPARE(stored.last(), QStringLiteral("11001:1:11"));
        QCOMPARE(everyQuestionRows("例胸痛发作").size(), 1001);
    }

    // Short texts and phrases drawn from a few characters (one outside the
    // basic plane) and both wildcards put the index's placing of literal
    // parts, "_"s and "%"s to every test the full statements know of.
    void drawnPhrasesGiveTheRowsOfComparingEveryQuestion()
    {
        // The pieces include ASCII letters in both cases and 𠮷, which counts as two UTF-16 units.
        const QStringList pieces{"胸", "痛", "发", "a", "B", "𠮷"};
        // A fixed seed means the same texts and phrases are drawn on every run, so a failure can
        // be repeated.
        QRandomGenerator draw(20261213);
        // Appends pieces until the length in UTF-16 units reaches the target, so a final 𠮷 may
        // overshoot it by one; a target of 0 gives an empty text.
        const auto drawn = [&](int length, const QStringList &from) {
            QString text;
            while (text.size() < length)
                text += from.at(int(draw.bounded(from.size())));
            return text;
        };
        QStringList rows;
        // 80 questions in chapter 11 with ids 1001 to 1080. Each text runs up to 9 units, and each
        // question has at least one option of up to 7 units.
        for (int id = 1; id <= 80; ++id) {
            rows << QStringLiteral("insert into ICOM_RADIO_LEVEL_TABLE (LEVEL_ID, TREE_ID, LEVEL_VALUE, LEVEL_CODE) "
                                   "values (%1, 11, '%2', %1)")
                        .arg(1000 + id)
                        .arg(drawn(int(draw.bounded(9)), pieces));
            for (int option = 0; option < 1 + int(draw.bounded(3)); ++option)
                rows << QStringLiteral("insert into ICOM_RADIO_QUESTION_TABLE (QUESTION_ID, LEVEL_ID, QUESTION_CODE, "
                                       "QUESTION_VALUE) values (%1, %2, 'A', '%3')")
                            .arg(100000 + id * 10 + option)
                            .arg(1000 + id)
                            .arg(drawn(int(draw.bounded(7)), pieces));
        }
        dm_->connection.execute(rows.join(';'));
        // "_" is listed twice, so it is drawn twice as often as "%".
        const QStringList phrasePieces = pieces + QStringList{"%", "_", "_"};
        int phrasesWithHits = 0;
        for (int i = 0; i < 400; ++i) {
            // Phrase lengths run from kShortestSearchPhrase to two more than that.
            const QString phrase = drawn(kShortestSearchPhrase + int(draw.bounded(3)), phrasePieces);
            QCOMPARE(searchQuestions(*dm_, phrase, kindsOf("123")), SearchOutcome::Stored);
            const QStringList stored = hitsWithChapters();
            const QStringList expected = everyQuestionRows(phrase);
            // A mismatch prints the phrase, the stored rows and the reference rows.
            QVERIFY2(stored == expected, qPrintable(phrase + ": " + stored.join(" ") + " / " + expected.join(" ")));
            phrasesWithHits += !stored.isEmpty();
        }
        // More than 100 of the 400 phrases must have hits, so agreement cannot rest on both sides
        // being empty.
        QVERIFY(phrasesWithHits > 100);
    }

    // Every change to a searchable text reaches the next search, however it
    // was made.
    void changedTextsAreFound_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("expectedHits");
        // The hits of 胸痛发作 over all three kinds before any change; a change that touches no
        // searchable text must leave exactly these.
        const QStringList before{"101:1:10", "111:1:11", "201:2:20", "301:3:30", "301:3:30"};
        // Option 1051 of question 105 gains the phrase, so 105 is added.
        QTest::newRow("option text updated")
            << "update ICOM_RADIO_QUESTION_TABLE set QUESTION_VALUE='胸痛发作' where QUESTION_ID=1051"
            << QStringList{"101:1:10", "105:1:10", "111:1:11", "201:2:20", "301:3:30", "301:3:30"};
        // Both 201's text and its option 2011 lose the phrase, and 2012 never had it, so 201 drops
        // out.
        QTest::newRow("question text updated")
            << "update ICOM_CHECK_LEVEL_TABLE set LEVEL_VALUE='无关' where LEVEL_ID=201; "
               "update ICOM_CHECK_QUESTION_TABLE set QUESTION_VALUE='无关' where QUESTION_ID=2011"
            << QStringList{"101:1:10", "111:1:11", "301:3:30", "301:3:30"};
        QTest::newRow("question and option added")
            << "insert into ICOM_RADIO_LEVEL_TABLE (LEVEL_ID, TREE_ID, LEVEL_VALUE, LEVEL_CODE) values "
               "(112, 11, '胸痛发作再发', 2); insert into ICOM_RADIO_QUESTION_TABLE (QUESTION_ID, LEVEL_ID, "
               "QUESTION_CODE, QUESTION_VALUE) values (1121, 112, 'A', '甲')"
            << QStringList{"101:1:10", "111:1:11", "112:1:11", "201:2:20", "301:3:30", "301:3:30"};
        // Deleting 303's only option removes one of the two rows for case 301.
        QTest::newRow("option deleted") << "delete from ICOM_ALL_QUESTION_TABLE where QUESTION_ID=3031"
                                        << QStringList{"101:1:10", "111:1:11", "201:2:20", "301:3:30"};
        // Both the question and its option move to id 110, and the hit follows them.
        QTest::newRow("question moved to another id")
            << "update ICOM_RADIO_LEVEL_TABLE set LEVEL_ID=110 where LEVEL_ID=111; "
               "update ICOM_RADIO_QUESTION_TABLE set LEVEL_ID=110 where LEVEL_ID=111"
            << QStringList{"101:1:10", "110:1:11", "201:2:20", "301:3:30", "301:3:30"};
        // Tree titles are not searched.
        QTest::newRow("a text of no searchable kind")
            << "update ICOM_QUESTION_TREE_TABLE set TREE_TITLE='胸痛发作'" << before;
    }

    void changedTextsAreFound()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, expectedHits);
        // The first search brings the index up to date, so the second search shows whether the
        // change reached it.
        QCOMPARE(searchQuestions(*dm_, "胸痛发作", kindsOf("123")), SearchOutcome::Stored);  // the index is complete
        dm_->connection.execute(change);
        QCOMPARE(searchQuestions(*dm_, "胸痛发作", kindsOf("123")), SearchOutcome::Stored);
        QCOMPARE(hits(), expectedHits);
    }

    // Triggers made otherwise (by an older build) are made anew when a kind
    // is indexed again, so that edits strike the kind off from then on.
    void triggersAreMadeAnew()
    {
        // Swaps the option table's update trigger for one that does nothing and marks kind 1 as
        // not indexed, so the next search indexes kind 1 again.
        dm_->connection.execute(
            "drop trigger search_stale_ICOM_RADIO_QUESTION_TABLE_update;"
            "create trigger search_stale_ICOM_RADIO_QUESTION_TABLE_update after update on ICOM_RADIO_QUESTION_TABLE "
            "begin select 1; end;"
            "delete from search_indexed_kind where KIND=1");
        // Indexing kind 1 again must recreate the trigger. If it did not, the update below would
        // not strike kind 1 off, and question 105 would be missed.
        QCOMPARE(searchQuestions(*dm_, "胸痛发作", kindsOf("1")), SearchOutcome::Stored);
        dm_->connection.execute(
            "update ICOM_RADIO_QUESTION_TABLE set QUESTION_VALUE='胸痛发作' where QUESTION_ID=1051");
        QCOMPARE(searchQuestions(*dm_, "胸痛发作", kindsOf("1")), SearchOutcome::Stored);
        QCOMPARE(hits(), (QStringList{"101:1:10", "105:1:10", "111:1:11"}));
    }

    // An index written in another format (or before its format was kept) is
    // never read: it is made anew.
    void indexOfAnotherFormatIsMadeAnew_data()
    {
        QTest::addColumn<QString>("earlierTables");
        // An older kind table with no FORMAT column.
        QTest::newRow("without a format") << "create table search_indexed_kind (KIND integer primary key);"
                                             "insert into search_indexed_kind values (1), (2), (3)";
        // An older FORMAT value of 2, with a search_key that still has a QUESTIONS column.
        QTest::newRow("an earlier format, with a column since left out")
            << "create table search_indexed_kind (KIND integer primary key, FORMAT integer not null);"
               "insert into search_indexed_kind values (1, 2), (2, 2), (3, 2);"
               "drop table search_key; create table search_key (KIND integer not null, SEARCH_KEY integer not null, "
               "QUESTIONS integer not null, IDS blob not null, primary key (KIND, SEARCH_KEY)) without rowid";
    }

    void indexOfAnotherFormatIsMadeAnew()
    {
        QFETCH(QString, earlierTables);
        // Every stored id list is overwritten with a single byte, and the kind table is replaced
        // by the older one. Correct hits afterwards show that the old index was not read.
        dm_->connection.execute("update search_key set IDS=x'02'; drop table search_indexed_kind;" + earlierTables);
        QCOMPARE(searchQuestions(*dm_, "胸痛发作", kindsOf("123")), SearchOutcome::Stored);
        QCOMPARE(hits(), (QStringList{"101:1:10", "111:1:11", "201:2:20", "301:3:30", "301:3:30"}));
    }

    // A bank built before the index was kept gains it at its first search.
    void bankWithoutIndexIsIndexedOnce()
    {
        // Collects every table, index and trigger whose name starts with search. "if exists" is
        // needed because dropping a table also drops its triggers and indexes, which may come
        // later in the list.
        QStringList drops;
        for (Query &q = dm_->scratch.open("select type, name from sqlite_master where name like 'search%'"); !q.eof();
             q.next())
            drops << "drop " + q.asString(0) + " if exists " + q.asString(1);
        dm_->connection.execute(drops.join(';'));
        // Only kind 1 is searched, so only kind 1 gets indexed.
        QCOMPARE(searchQuestions(*dm_, "胸痛发作", kindsOf("1")), SearchOutcome::Stored);
        QCOMPARE(hits(), (QStringList{"101:1:10", "111:1:11"}));
        QCOMPARE(dm_->scratch.open("select group_concat(KIND) from search_indexed_kind").asString(0),
                 QStringLiteral("1"));
        QVERIFY(dm_->scratch.open("select count(*) from search_key where KIND=1").asInt(0) > 0);
    }

    void windowMessages_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<bool>("storingFails");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("expectedHits");
        QTest::newRow("no kind ticked") << "胸痛发作"
                                        << "" << false << QStringList{"请选择查询范围！"} << previousHits;
        // Two characters are one short of the length needed.
        QTest::newRow("too short") << "胸痛"
                                   << "1" << false << QStringList{"您输入的查询条件不符合,请重新输入，必须大于2个字！"}
                                   << previousHits;
        // Storing fails and the previous hits remain, so the single- and multiple-choice hits
        // inserted before the refusal are undone as well.
        QTest::newRow("a failing database keeps the previous results")
            << "胸痛发作"
            << "123" << true << QStringList{"查找失败：数据不符合数据库的要求，没有保存。"} << previousHits;
        // Pasting or typing more than the longest phrase keeps its start.
        QTest::newRow("32,000 characters are cut to the longest phrase")
            << "胸痛发作" + QString(32000, QChar(u'痛')) << "123" << false << QStringList{} << QStringList();
        // Only multiple choice is ticked, so 201 alone is stored and no message appears.
        QTest::newRow("stored, without a message") << "胸痛发作"
                                                   << "2" << false << QStringList() << QStringList{"201:2:20"};
    }

    void windowMessages()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kinds);
        QFETCH(bool, storingFails);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, expectedHits);
        // The temporary trigger lives only in this connection and aborts only case-analysis
        // inserts.
        if (storingFails)  // the case-analysis hits, stored last, are refused
            dm_->connection.execute("create temp trigger refuse before insert on tbl_collect "
                                    "when new.LEVEL_TYPE=3 begin select raise(abort, 'refused'); end");
        SearchWindow w(*dm_);
        w.show();
        // Ticks follow the kind codes: 1 single choice, 2 multiple choice, 3 case analysis.
        test::child<QCheckBox>(&w, "singleChoiceBox")->setChecked(kinds.contains('1'));
        test::child<QCheckBox>(&w, "multipleChoiceBox")->setChecked(kinds.contains('2'));
        test::child<QCheckBox>(&w, "caseAnalysisBox")->setChecked(kinds.contains('3'));
        // insert types at the cursor as a user would, so any length limit of the edit applies to
        // the 32,000-character row.
        test::child<QLineEdit>(&w, "phraseEdit")->insert(typed);
        test::child<QPushButton>(&w, "searchButton")->click();
        // The messages shown must be exactly these, in this order; an empty list means none was
        // shown.
        QCOMPARE(DialogAutomation::shown(), messages);
        QCOMPARE(hits(), expectedHits);
        QVERIFY(w.isVisible());  // the window stays open after a search
    }

    // Every showing clears the phrase; the ticks stay.
    void showingClearsThePhraseOnly()
    {
        SearchWindow w(*dm_);
        // The window has a fixed size of 450 by 244 and no frame.
        QCOMPARE(w.size(), QSize(450, 244));
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        auto *phrase = test::child<QLineEdit>(&w, "phraseEdit");
        auto *multipleChoice = test::child<QCheckBox>(&w, "multipleChoiceBox");
        w.show();
        phrase->setText("胸痛发作");
        multipleChoice->setChecked(true);
        // The close button only hides the window; it is shown again below.
        test::child<QPushButton>(&w, "closeSearchButton")->click();
        QVERIFY(!w.isVisible());
        w.show();
        // Showing the window again empties the phrase but keeps the multiple-choice tick, and
        // single choice stays unticked.
        QVERIFY(phrase->text().isEmpty());
        QVERIFY(!test::child<QCheckBox>(&w, "singleChoiceBox")->isChecked());
        QVERIFY(multipleChoice->isChecked());
        // The picture close button is driven by emitting its clicked signal.
        emit test::child<PictureButton>(&w, "closeButton")->clicked();
        QVERIFY(!w.isVisible());
    }

    void controlsCarryTheirCaptionAsName()
    {
        SearchWindow w(*dm_);
        // Every button's accessible name must equal its caption, so assistive tools read out what
        // is shown.
        for (QAbstractButton *b : w.findChildren<QAbstractButton *>())
            QCOMPARE(b->accessibleName(), b->text());
        // The picture close button must still carry a name.
        QCOMPARE(test::child<PictureButton>(&w, "closeButton")->accessibleName(), QStringLiteral("关闭"));
        // The phrase edit has no caption, yet it must have an accessible name.
        QVERIFY(!test::child<QLineEdit>(&w, "phraseEdit")->accessibleName().isEmpty());
    }
};

// Uses a full application object, since these slots show windows.
QTEST_MAIN(TestSearch)
#include "test_search.moc"
