// The mock exam without its windows: paper assembly and numbering, the
// navigation panel, the exam page, the part rules, answering, the clock,
// hand-in and scoring, on a small bank built here; the exam window's keys.
#include "DoomedChild.h"
#include "ExamBank.h"
#include "TestFolder.h"
#include "exam/ExamAttempt.h"
#include "exam/ExamClock.h"
#include "exam/ExamKeys.h"
#include "exam/ExamSession.h"
#include "render/ExamPage.h"
#include "store/DataModule.h"
#include "study/StudyStats.h"
#include <QRegularExpression>
#include <QtTest>
#include <memory>
#include <numeric>
#include <sqlcipher/sqlite3.h>

using namespace lc;
using lc::test::BankSize;
using lc::test::examBank;

// Registers the type with Qt's meta-type system so that QTest::addColumn and QFETCH can carry
// PartCounts and PartFlags through the data rows of partRules_data and partRules.
Q_DECLARE_METATYPE(lc::PartCounts)
Q_DECLARE_METATYPE(lc::PartFlags)

// The score and points of each part in the score table.
using ScoreParts = QList<QPair<double, double>>;

namespace {

// Exactly 20 single-choice questions, so that every associate-senior paper
// holds all of them; 32 case sub-questions on the associate-senior paper,
// 40 on the senior paper.
const BankSize kFullBank{20, 25, {2, 3, 4, 5, 2, 3, 4, 5}, 10, 4};

// Where a program answering is killed: its update hook stops it at its first
// change of `table`.
struct KillPoint {
    // The pipe end passed to test::sayReadyAndWait once the watched table changes. It is the
    // argument that the DoomedChild callback receives.
    int pipeEnd;
    // Compared case-insensitively with the table name that SQLite reports. It points into the
    // test's QByteArray, which has to outlive the hook.
    const char *table;
};

// Follows the sqlite3_update_hook callback signature: user data, operation, database name, table
// name and rowid. SQLite calls it for each row changed on the connection while the write is still
// in progress. The operation, database and rowid are ignored, so any insert, update or delete on
// the named table stops the child.
void waitAtTable(void *point, int, const char *, const char *table, sqlite3_int64)
{
    // The user data is the KillPoint registered together with the hook.
    const auto *p = static_cast<KillPoint *>(point);
    // qstricmp returns 0 on a case-insensitive match. Changes to other tables pass through, so
    // only the first row written to the named table blocks.
    if (qstricmp(table, p->table) == 0)
        test::sayReadyAndWait(p->pipeEnd);
}

// An exam answered up to item 4, left on item 5 (the single-choice part)
// after `minutes` minutes.
void answerFourItems(ExamSession &exam, int minutes)
{
    // The returned first page is ignored; only the stored attempt matters to the callers.
    exam.start();
    // Odd items are recorded as "right" and even items as "error", so the stored states run 1, 2,
    // 1, 2. killedWhileAnsweringResumes reads these back as "1E 2E 1E 2E".
    for (int item = 1; item <= 4; ++item)
        exam.recordAnswer(item, QStringLiteral("E"), item % 2 ? QStringLiteral("right") : QStringLiteral("error"));
    // Item 5 is still in the single-choice part, which ends at item 20 on the associate-senior
    // paper. The move is therefore not refused, and the stored page becomes 5.
    exam.moveTo(5);
    // Each call adds one minute to the stored minutes used. For example, 3 calls give
    // minutesUsed() == 3 after a resume.
    for (int m = 0; m < minutes; ++m)
        exam.minutePassed();
}

}  // namespace

// Each test function and each data row runs on a new folder and database built from kFullBank by
// init() and dropped by cleanup(). The helpers query the exam's working tables through dm_.
class TestExam : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestFolder> folder_;
    // Declared after folder_, so the class destroys it first. openBank and cleanup reset it first
    // as well, so the database is closed before its folder is removed.
    std::unique_ptr<DataModule> dm_;

    // The order matters: close the old database, drop its folder, make a new folder, then build a
    // database inside it. shortAndEmptyBanks calls this to replace the bank that init() built.
    void openBank(const BankSize &size)
    {
        dm_.reset();
        folder_.reset();
        folder_ = std::make_unique<test::TestFolder>();
        dm_ = test::openBuiltDatabase(*folder_, {examBank(size)});
    }

    // Returns the first column of the first row as an integer. It serves count, min, max and
    // single-value lookups, so the query must yield a row.
    qint64 count(const QString &sql, const QVariantList &values = {})
    {
        // The same connection that the session under test writes to, so every change is visible at
        // once.
        return Query(dm_->connection).open(sql, values).asInt(0);
    }

    // The text counterpart of count, used for group_concat results that are compared as whole
    // strings.
    QString field(const QString &sql, const QVariantList &values = {})
    {
        return Query(dm_->connection).open(sql, values).asString(0);
    }

    // The first item of a kind on the paper.
    int firstOf(int kind)
    {
        // LSID of a non-stem row is its item number. For example, kind 88 on the associate-senior
        // paper gives 59, the first item after the parts ending at 20, 30 and 58.
        return int(count(QStringLiteral("select min(LSID) from ICOM_Person_Machine where LEVEL_TYPE=?"), {kind}));
    }

    // Answers items first..last of the session's paper, right or wrong.
    void answer(ExamSession &exam, int first, int last, bool right)
    {
        // The range is inclusive. The verdict string alone decides the stored state: "right"
        // stores 1 and "error" stores 2, as pagingAndAnswering checks.
        for (int item = first; item <= last; ++item)
            exam.recordAnswer(item, QStringLiteral("E"), right ? QStringLiteral("right") : QStringLiteral("error"));
    }

private slots:
    // QtTest calls init before every test function and again for each data row, so no test sees
    // another's answers or attempt.
    void init() { openBank(kFullBank); }

    // Runs after every test function and data row. It also runs after a failed check, so the next
    // row still starts clean.
    void cleanup()
    {
        // The connection goes before the folder, as in openBank.
        dm_.reset();
        folder_.reset();
    }

    // Level 1 is associate senior and 0 is senior, as passed through titleLevel.
    void numbering_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("parts");        // the part titles in order
        QTest::addColumn<QVector<int>>("items");       // items per part
        QTest::addColumn<QVector<int>>("firstStems");  // the first stem number of each group kind
        // 20 + 10 + 28 + 32 = 90 items. The stems follow the 30 numbered questions, so shared
        // stems start at 31. Their 28 sub-questions fall under 8 stems (31 to 38), so the cases
        // start at 39.
        QTest::newRow("associate senior") << 1 << QStringList{"单选题", "多选题", "共用题干单选题", "案例分析题"}
                                          << QVector<int>{20, 10, 28, 32} << QVector<int>{31, 39};
        // 25 + 40 = 65 items. Senior has no shared-stem part, so the only stem kind is the case,
        // starting right after question 25.
        QTest::newRow("senior") << 0 << QStringList{"多选题", "案例分析题"} << QVector<int>{25, 40} << QVector<int>{26};
    }

    // Items are numbered 1 ... N without gaps in part order; questions are
    // labelled by their number, sub-questions by stem number "." position,
    // the stems numbered on after the questions.
    void numbering()
    {
        QFETCH(int, level);
        QFETCH(QStringList, parts);
        QFETCH(QVector<int>, items);
        QFETCH(QVector<int>, firstStems);
        // Fills the working table ICOM_Person_Machine, which the queries below read, and returns
        // the same paper in memory.
        const ExamPaper paper = assemblePaper(*dm_, titleLevel(level));

        QStringList titles;
        QVector<int> counts;
        for (const PaperPart &part : paper.parts) {
            titles << part.title;
            counts << part.items;
        }
        // Compared as whole lists, so both the part order and the absence of empty parts are
        // checked.
        QCOMPARE(titles, parts);
        QCOMPARE(counts, items);
        // The full bank has enough questions for the paper, so nothing is cut.
        QVERIFY(!paper.shortened);
        const int total = std::accumulate(items.begin(), items.end(), 0);
        QCOMPARE(paper.total(), total);
        // The count stored in the database must agree with the paper held in memory.
        QCOMPARE(paperItemCount(*dm_), total);
        // Only the associate-senior paper has the shared-stem part.
        QCOMPARE(paper.sharedStemItems, level == 1 ? 28 : 0);
        // A distinct count of total together with a maximum of total means the item numbers are
        // exactly 1 to total, with no gap.
        QCOMPARE(count("select count(distinct LSID) from ICOM_Person_Machine where LEVEL_TYPE not in (3, 7)"),
                 qint64(total));
        QCOMPARE(count("select max(LSID) from ICOM_Person_Machine where LEVEL_TYPE not in (3, 7)"), qint64(total));

        // The standalone questions: 20 + 10 = 30 on the associate-senior paper, and the 25
        // multiple-choice questions on the senior paper.
        const int questions = items[0] + (level == 1 ? items[1] : 0);
        // serinos is 0-based, so item g sits at index g - 1.
        for (int g = 1; g <= questions; ++g)
            QCOMPARE(paper.serinos[g - 1], QString::number(g));
        // Every sub-question: its stem's number, its position, LEVEL_CODE = position.
        QCOMPARE(count("select count(*) from ICOM_Person_Machine s join ICOM_Person_Machine t on "
                       "t.LEVEL_ID=s.UPPER_LEVEL_ID and t.LEVEL_TYPE in (3, 7) where s.LEVEL_TYPE in (99, 88) and "
                       "s.serino = t.LSID || '.' || s.LEVEL_CODE"),
                 qint64(total - questions));
        // Index `questions` is the first sub-question, labelled first-stem ".1": "31.1" for
        // associate senior and "26.1" for senior.
        QCOMPARE(paper.serinos[questions], QStringLiteral("%1.1").arg(questions + 1));
        // The stems of each kind are numbered on without gaps; cases follow the shared stems.
        const int kinds[] = {3, 7};
        for (int i = 0; i < firstStems.size(); ++i) {
            // The senior row lists one first stem, so index 0 maps to the case stems there.
            const int kind = level == 1 ? kinds[i] : 7;
            QCOMPARE(count("select min(LSID) from ICOM_Person_Machine where LEVEL_TYPE=?", {kind}),
                     qint64(firstStems[i]));
            // max - min + 1 - count is 0 exactly when the numbers run without a gap. For example,
            // 31..38 gives 38 - 31 + 1 - 8 = 0.
            QCOMPARE(count("select max(LSID) - min(LSID) + 1 - count(*) from ICOM_Person_Machine where LEVEL_TYPE=?",
                           {kind}),
                     qint64(0));
        }
        // Index 30 + 27 is the 28th shared-stem sub-question, still under stem 38. Index 58 opens
        // the cases at 39.1.
        if (level == 1) {
            QVERIFY(paper.serinos[30 + 27].startsWith(QStringLiteral("38.")));
            QCOMPARE(paper.serinos[30 + 28], QStringLiteral("39.1"));
        }
        // Every item carries its options; stems carry none.
        QCOMPARE(count("select count(*) from ICOM_Person_Machine p where LEVEL_TYPE not in (3, 7) and not exists "
                       "(select 1 from ICOM_Person_Machine_Answer a where a.LEVEL_ID=p.LEVEL_ID)"),
                 qint64(0));
        // A fresh paper has every IF_TRUE at 0, meaning no item has been answered.
        QCOMPARE(count("select count(*) from ICOM_Person_Machine where IF_TRUE <> 0"), qint64(0));
    }

    // A bank too small for the paper gives what there is, numbered without
    // gaps, and says so; an empty bank gives no paper and keeps the last one.
    void shortAndEmptyBanks()
    {
        // A bank too small for the paper. The expected labels show 8 questions, then stems 9, 10
        // and 11 holding 2, 2 and 3 sub-questions: 15 items.
        openBank({5, 3, {2, 2}, 1, 3});
        const ExamPaper paper = assemblePaper(*dm_, TitleLevel::AssociateSenior);
        QVERIFY(paper.shortened);
        QCOMPARE(paper.serinos, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9.1", "9.2", "10.1", "10.2",
                                             "11.1", "11.2", "11.3"}));
        // The flag passed to entryInstructions decides whether the first line mentions the
        // shortening.
        QVERIFY(entryInstructions(TitleLevel::AssociateSenior, true).first().contains(QStringLiteral("缩短")));
        QVERIFY(!entryInstructions(TitleLevel::AssociateSenior, false).first().contains(QStringLiteral("缩短")));
        // Qualified with lc:: because the test slot navigationPanel hides the free function of the
        // same name inside the class.
        const NavigationPanel panel = lc::navigationPanel(paper);
        QCOMPARE(panel.buttons.size(), paper.total());

        // Kept so the test can show that a failed start leaves the previous paper's rows
        // untouched.
        const qint64 rows = count("select count(*) from ICOM_Person_Machine");
        // Emptying the three question tables leaves nothing to assemble a paper from.
        Query(dm_->connection).exec("delete from ICOM_RADIO_LEVEL_TABLE");
        Query(dm_->connection).exec("delete from ICOM_CHECK_LEVEL_TABLE");
        Query(dm_->connection).exec("delete from ICOM_ALL_LEVEL_TABLE");
        ExamSession exam(*dm_, TitleLevel::Senior);
        // start returns the first page as an optional, which is empty when no paper could be
        // built.
        QVERIFY(!exam.start());
        QVERIFY(exam.paper().empty());
        QCOMPARE(count("select count(*) from ICOM_Person_Machine"), rows);
    }

    void navigationPanel_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("associate senior") << 1;
        QTest::newRow("senior") << 0;
    }

    // One button per item, its tag the item's page and its caption the
    // item's label; a title per part above its buttons; nothing overlaps.
    void navigationPanel()
    {
        QFETCH(int, level);
        const ExamPaper paper = assemblePaper(*dm_, titleLevel(level));
        const NavigationPanel panel = lc::navigationPanel(paper);
        // One button per item of the paper.
        QCOMPARE(panel.buttons.size(), paper.total());
        for (int i = 0; i < panel.buttons.size(); ++i) {
            const PanelButton &b = panel.buttons[i];
            // Tags run 1..N in panel order, so each button's tag is also its page number.
            QCOMPARE(b.tag, i + 1);
            QCOMPARE(b.name, QStringLiteral("itemButton%1").arg(i + 1));
            // The caption is the label stored for that item number in the working table.
            QCOMPARE(b.caption, field("select serino from ICOM_Person_Machine where LEVEL_TYPE not in (3, 7) and "
                                      "LSID=?",
                                      {b.tag}));
            QCOMPARE(b.geometry.size(), QSize(30, 28));
            // Buttons are 30 wide with a 34-pixel step, so the columns start at 14, 48, ... 184.
            // The check below caps the panel at six columns.
            QCOMPARE((b.geometry.left() - 14) % 34, 0);  // six columns
            QVERIFY(b.geometry.left() <= 14 + 5 * 34);
            // A pairwise check, quadratic but small at 90 buttons.
            for (int j = 0; j < i; ++j)
                QVERIFY2(!b.geometry.intersects(panel.buttons[j].geometry), qPrintable(b.caption));
            for (const PanelLabel &label : panel.labels) {
                // Only the top 18 pixels of each label's rectangle, the line its title occupies,
                // must stay clear of buttons.
                const QRect titleLine(label.geometry.topLeft(), QSize(label.geometry.width(), 18));
                QVERIFY2(!b.geometry.intersects(titleLine), qPrintable(label.text));
            }
        }
        QCOMPARE(panel.labels.size(), paper.parts.size());
        // The first title is at a fixed place on both levels.
        QCOMPARE(panel.labels.first().geometry, QRect(20, 62, 100, 30));
        // The first button starts at y 94 on associate senior and at y 88 on senior.
        QCOMPARE(panel.buttons.first().geometry.topLeft(), QPoint(14, 80 + (level == 1 ? 14 : 8)));
        // QRect::bottom() is top + height - 1, so the panel must reach at least the last button's
        // lowest row.
        QVERIFY(panel.height >= panel.buttons.last().geometry.bottom());
    }

    void examPage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("heading");  // a pattern
        // "b" is lower case so that the ticking check below has to compare letters without regard
        // to case.
        QTest::newRow("single choice") << 1 << "radio"
                                       << "B"
                                       << "b"
                                       << "<p>第\\d+题&nbsp&nbsp单选";
        QTest::newRow("multiple choice") << 2 << "checkbox"
                                         << "AC"
                                         << "CD"
                                         << "<p>第\\d+题&nbsp&nbsp多选";
        // An empty choice tests the page of an unanswered item, including the review's text for no
        // answer.
        QTest::newRow("shared stem") << 99 << "radio"
                                     << "A"
                                     << ""
                                     << "<p>第3\\d题&nbsp;&nbsp;&nbsp;&nbsp;共用题干";
        // A case item whose choice equals the right answer.
        QTest::newRow("case") << 88 << "checkbox"
                              << "BD"
                              << "BD"
                              << "<p>第(39|4\\d)题&nbsp;&nbsp;&nbsp;&nbsp;病例";
    }

    // The page of one item: its inputs request scbt_ + item by assignment,
    // the stored letters are ticked on a revisit, the answer block is hidden
    // with the explanation until the hand-in; a read-only item says why; the
    // review shows the candidate's letters, the right ones and the explanation.
    void examPage()
    {
        QFETCH(int, kind);
        QFETCH(QString, input);
        QFETCH(QString, right);
        QFETCH(QString, chosen);
        QFETCH(QString, heading);
        // A new paper for each data row; init has already rebuilt the bank.
        ExamSession exam(*dm_, TitleLevel::AssociateSenior);
        QVERIFY(exam.start());
        // The first item of this kind on the paper, so the heading patterns can expect the first
        // shared stem in the 30s and the first case at 39 or above.
        const int item = firstOf(kind);
        const QString n = QString::number(item);
        // The "error" verdict is stored even when the letters are right. The page shows the stored
        // letters, not a grade.
        exam.recordAnswer(item, chosen, QStringLiteral("error"));

        const QString page = examPageFragment(*dm_, item, ExamItemView::Answering);
        // The heading is a regular expression, so the entity spelling (&nbsp with or without ";")
        // must match exactly.
        QVERIFY(page.contains(QRegularExpression(heading)));
        QVERIFY(page.contains("id=\"result_" + n + "\""));
        // The hidden field starts at "none" regardless of the stored answer.
        QVERIFY(page.contains("value=\"none\" id=\"useranswer_" + n + "\""));
        // Group 1 captures the attributes before the type and group 2 captures the option letter.
        // The pattern fixes the attribute order and the closing " />".
        const QRegularExpression inputs("<input ([^>]*)type=\"" + input + "\" value=\"([A-F])\" />");
        QStringList letters, ticked;
        for (const QRegularExpressionMatch &m : inputs.globalMatch(page)) {
            letters << m.captured(2);
            QVERIFY(m.captured(1).contains("window.location.href='http://scbt_" + n + "'\""));
            QVERIFY(m.captured(1).contains("name=\"answer_" + n + "\""));
            // An option counts as ticked only when its attributes begin with checked="true".
            if (m.captured(1).startsWith("checked=\"true\""))
                ticked << m.captured(2);
        }
        // In this bank, case items carry six options and the other kinds carry five.
        QCOMPARE(letters.size(), kind == 88 ? 6 : 5);
        // A letter is ticked exactly when the upper-cased choice contains it. For example, "b"
        // ticks only B, and "" ticks nothing.
        for (const QString &letter : letters)
            QCOMPARE(ticked.contains(letter), chosen.toUpper().contains(letter));
        // While answering, the right answer is already in the page, hidden by DISPLAY: none.
        QVERIFY(page.contains("<DIV style=\"DISPLAY: none;background-color:#eff9ff\" id=answer_result_" + n
                              + " class=Answer value=\"" + right + "\">正确答案：" + right + "&nbsp&nbsp"));
        QVERIFY(page.contains(QStringLiteral("解析</DIV>")));
        // The fragment must close its item container last.
        QVERIFY(page.endsWith("<HR></div>"));

        // The Review view is the page after hand-in.
        const QString handedIn = examPageFragment(*dm_, item, ExamItemView::Review);
        // An empty choice is shown with the page's text for an unanswered item instead of empty
        // letters.
        const QString yours = chosen.isEmpty() ? QStringLiteral("未作答") : chosen.toUpper();
        QVERIFY(handedIn.contains("<DIV style=\"background-color:#eff9ff\" id=answer_result_" + n
                                  + " class=Answer value=\"" + right + "\">您的答案：" + yours
                                  + "&nbsp;&nbsp;正确答案：" + right + "<p>答案解析："));
        QVERIFY(handedIn.contains(QStringLiteral("解析</p></DIV>")));
        // After the hand-in the paper is read-only: every option, none before.
        QCOMPARE(handedIn.count(" disabled "), letters.size());
        QVERIFY(!page.contains(" disabled "));
        // A locked item: read-only, its answer hidden, and the page says why.
        const QString locked = examPageFragment(*dm_, item, ExamItemView::ReadOnly);
        QCOMPARE(locked.count(" disabled "), letters.size());
        QVERIFY(locked.contains(QStringLiteral("本题只能查看，不能修改")));
        // Unlike the review, the read-only page still hides the answer block.
        QVERIFY(locked.contains("DISPLAY: none;background-color:#eff9ff\" id=answer_result_" + n));
        QVERIFY(!page.contains(QStringLiteral("本题只能查看")));
    }

    void partRules_data()
    {
        QTest::addColumn<PartCounts>("counts");
        QTest::addColumn<PartFlags>("flags");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("reason");  // empty when allowed
        QTest::addColumn<QStringList>("shown");
        // Associate senior: parts end at 20, 30, 58, 90.
        auto paper = [](int sNo, int mNo, int kNo, int rNo) { return PartCounts{20, 30, 58, 90, sNo, mNo, kNo, rNo}; };
        // Default flags: no part text shown yet and no furthest position reached.
        const PartFlags none;
        // Only the first flag is set, which marks the multiple-choice text as shown, as the "into
        // part 2 again" row shows.
        const PartFlags multiShown{true, false, false};
        const QStringList nothing;
        // A move inside part 1 is allowed even with items open.
        QTest::newRow("within an unfinished part") << paper(3, 10, 28, 32) << none << 5 << 6 << QString() << nothing;
        QTest::newRow("out of unfinished part 1")
            << paper(3, 10, 28, 32) << none << 20 << 21 << kPartRefusal << nothing;
        QTest::newRow("into part 2") << paper(0, 10, 28, 32) << none << 20 << 21 << QString()
                                     << QStringList{kMultipleChoiceInstructions};
        QTest::newRow("into part 2 again") << paper(0, 10, 28, 32) << multiShown << 20 << 21 << QString() << nothing;
        // From part 1 straight into part 3 while part 2 still has open items is allowed. The text
        // expected is part 2's, not part 3's.
        QTest::newRow("part 1 done, part 2 open: to part 3")
            << paper(0, 10, 28, 32) << none << 5 << 40 << QString() << QStringList{kMultipleChoiceInstructions};
        QTest::newRow("out of unfinished part 2")
            << paper(0, 4, 28, 32) << multiShown << 25 << 31 << kPartRefusal << nothing;
        QTest::newRow("back from unfinished part 2")
            << paper(0, 4, 28, 32) << multiShown << 25 << 15 << kPartRefusal << nothing;
        QTest::newRow("into part 3") << paper(0, 0, 28, 32) << multiShown << 30 << 31 << QString()
                                     << QStringList{kSharedStemInstructions};
        // Part 3 still has 5 open items, so the candidate may not go back to part 2.
        QTest::newRow("back from unfinished part 3")
            << paper(0, 4, 5, 32) << multiShown << 40 << 25 << kPartRefusal << nothing;
        QTest::newRow("on from unfinished part 3")
            << paper(0, 4, 5, 32) << multiShown << 40 << 60 << kPartRefusal << nothing;
        QTest::newRow("into part 4") << paper(0, 0, 0, 32) << PartFlags{true, true, false} << 58 << 59 << QString()
                                     << QStringList{kCaseInstructions};
        QTest::newRow("back from unfinished part 4")
            << paper(0, 0, 0, 3) << PartFlags{true, true, true} << 60 << 58 << kPartRefusal << nothing;
        // With nothing open anywhere, moving back to part 1 is allowed.
        QTest::newRow("everything answered")
            << paper(0, 0, 0, 0) << PartFlags{true, true, true} << 60 << 10 << QString() << nothing;
        // Senior: multiple choice 1-25, cases 26-65; no part 2 or 3 texts.
        const PartCounts senior{0, 25, 25, 65, 0, 0, 0, 40};
        QTest::newRow("senior into the cases")
            << senior << none << 25 << 26 << QString() << QStringList{kCaseInstructions};
        // A ninth value, per the row name a paper of 10 cases, changes the count written in the
        // case text.
        QTest::newRow("a paper of 10 cases")
            << PartCounts{0, 25, 25, 65, 0, 0, 0, 40, 10} << none << 25 << 26 << QString()
            << QStringList{QString(kCaseInstructions).replace(QStringLiteral("从11个"), QStringLiteral("从10个"))};
        QTest::newRow("senior out of unfinished part 1")
            << PartCounts{0, 25, 25, 65, 0, 2, 0, 40} << none << 10 << 26 << kPartRefusal << nothing;
        // Inside the cases there is no going back, from the cases or from an
        // earlier part viewed; on is allowed, and the furthest item is kept.
        const PartFlags inCases{true, true, true, 3, 70};
        QTest::newRow("back inside the cases")
            << paper(0, 0, 0, 3) << inCases << 70 << 69 << kNoGoingBackInCases << nothing;
        // Even with every item answered, moving back from case 70 to 60 is refused.
        QTest::newRow("back inside the cases, all answered")
            << paper(0, 0, 0, 0) << PartFlags{true, true, true, 3, 0} << 70 << 60 << kNoGoingBackInCases << nothing;
        // Item 65 lies before the furthest case, 70, so the move is refused even from part 1.
        QTest::newRow("from part 1 to an earlier case")
            << paper(0, 0, 0, 0) << inCases << 10 << 65 << kNoGoingBackInCases << nothing;
        QTest::newRow("from part 1 to the furthest case")
            << paper(0, 0, 0, 0) << inCases << 10 << 70 << QString() << nothing;
        QTest::newRow("on inside the cases") << paper(0, 0, 0, 3) << inCases << 70 << 80 << QString() << nothing;
        // A short paper without multiple-choice questions: a refused move
        // enters no part and shows no part's text.
        QTest::newRow("refused move shows nothing")
            << PartCounts{20, 20, 30, 40, 3, 0, 10, 10} << none << 5 << 25 << kPartRefusal << nothing;
    }

    void partRules()
    {
        QFETCH(PartCounts, counts);
        QFETCH(PartFlags, flags);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, reason);
        QFETCH(QStringList, shown);
        // judgeMove is a pure function of the counts, the two items and the flags, and returns
        // updated flags with its verdict.
        const MoveVerdict verdict = judgeMove(counts, from, to, flags);
        QCOMPARE(verdict.refused, !reason.isEmpty());
        QCOMPARE(verdict.reason, reason);
        // An allowed move records how far the candidate has come.
        if (!verdict.refused) {
            // The furthest part only grows: it is the larger of the stored part and the part of
            // `to`.
            QCOMPARE(verdict.flags.furthestPart, std::max(flags.furthestPart, partOf(counts, to)));
            // The furthest case item moves only when `to` is in the cases (part 3), and then only
            // forward.
            QCOMPARE(verdict.flags.furthestCaseItem,
                     partOf(counts, to) == 3 ? std::max(flags.furthestCaseItem, to) : flags.furthestCaseItem);
        }
        QCOMPARE(verdict.instructions, shown);
        // Shown once per exam: the same move again shows nothing more.
        QCOMPARE(judgeMove(counts, from, to, verdict.flags).instructions, QStringList());
    }

    // The moves of an exam: the rules on the paper's own counts, the flags
    // kept between moves, the page number unchanged by a refused move, and
    // 上一题 and 下一题 disabled at the ends.
    void pagingAndAnswering()
    {
        ExamSession exam(*dm_, TitleLevel::AssociateSenior);
        QVERIFY(exam.start());
        // On item 1, "previous" is disabled and "next" is enabled.
        PanelStatus status = exam.panelStatus();
        QVERIFY(!status.prevEnabled);
        QVERIFY(status.nextEnabled);
        QCOMPARE(status.colours.first(), ButtonColour::Red);
        // All items except the current one show the plain colour on a fresh paper.
        QCOMPARE(status.colours.count(ButtonColour::Face), exam.paper().total() - 1);

        // Part 1 still has open items, so the jump is refused. No page is returned and the current
        // item stays 1.
        PageMove move = exam.moveTo(21);
        QVERIFY(move.refused);
        QVERIFY(!move.page);
        QCOMPARE(exam.currentItem(), 1);

        // A radio answer, then re-answered: letters and state replaced.
        RecordedAnswer recorded = exam.recordAnswer(1, QStringLiteral("a"), QStringLiteral("error"));
        // "error" stores state 2 even for lower-case letters.
        QCOMPARE(recorded.state, 2);
        recorded = exam.recordAnswer(1, QStringLiteral("B"), QStringLiteral("right"));
        QCOMPARE(recorded.state, 1);
        // Answering the same item again replaces the earlier answer, so the answered count stays
        // 1.
        QCOMPARE(recorded.answered, 1);
        // "1B" shows that the letter "a" was replaced along with the state.
        QCOMPARE(field("select IF_TRUE || USER_ANSWER from ICOM_Person_Machine where LSID=1 and LEVEL_TYPE=1"),
                 QStringLiteral("1B"));
        // A verdict that is neither right nor error leaves the item open.
        recorded = exam.recordAnswer(2, QStringLiteral("C"), QStringLiteral("none"));
        QCOMPARE(recorded.state, 0);
        QCOMPARE(recorded.answered, 1);

        // Item 2 is answered again, as right, which closes part 1.
        answer(exam, 2, 20, true);
        // Moving within part 1 shows no part text.
        move = exam.next();
        QCOMPARE(move.instructions, QStringList());
        QVERIFY(move.page);
        QCOMPARE(exam.currentItem(), 2);
        // Entering part 2 the first time shows its text.
        move = exam.moveTo(21);
        QCOMPARE(move.instructions, QStringList{kMultipleChoiceInstructions});
        QVERIFY(move.page && move.page->contains(QStringLiteral("多选")));
        QCOMPARE(exam.currentItem(), 21);
        // No part-2 item is answered yet, so going back to part 1 is refused.
        QVERIFY(exam.previous().refused);  // part 2 is unfinished

        // Ticking boxes and clearing them all again stores an empty answer as wrong.
        exam.recordAnswer(21, QStringLiteral("A"), QStringLiteral("error"));
        // Clearing every box records empty letters with the "error" verdict, so the item counts as
        // answered wrongly.
        recorded = exam.recordAnswer(21, QString(), QStringLiteral("error"));
        QCOMPARE(recorded.state, 2);
        // In SQLite, || with NULL gives NULL, so "2[]" proves that an empty string was stored, not
        // NULL.
        QCOMPARE(field("select IF_TRUE || '[' || USER_ANSWER || ']' from ICOM_Person_Machine where LSID=21 and "
                       "LEVEL_TYPE=2"),
                 QStringLiteral("2[]"));
        status = exam.panelStatus();
        // Index 20 is item 21, the page on show.
        QCOMPARE(status.colours[20], ButtonColour::Red);  // the page on show
        QCOMPARE(status.colours[0], ButtonColour::Green);
        QCOMPARE(status.colours[1], ButtonColour::Green);

        // Items 22 to the last are answered wrongly, so every part is finished.
        answer(exam, 22, exam.paper().total(), false);
        QVERIFY(exam.moveTo(exam.paper().total()).page);
        status = exam.panelStatus();
        QVERIFY(status.prevEnabled);
        QVERIFY(!status.nextEnabled);
        // On the last item, next returns no page and the position stays where it is.
        QVERIFY(!exam.next().page);
        QCOMPARE(exam.currentItem(), exam.paper().total());
        // Every item is answered or on show, so no button keeps the plain colour.
        QVERIFY(status.colours.count(ButtonColour::Face) == 0);

        // In the cases now: the earlier parts are read-only and an earlier
        // case is out of reach, each refusal with its reason.
        QVERIFY(exam.itemLocked(1) && exam.itemLocked(21) && !exam.itemLocked(exam.paper().total()));
        // A locked item refuses the answer and keeps the stored "1B".
        recorded = exam.recordAnswer(1, QStringLiteral("A"), QStringLiteral("error"));
        QVERIFY(recorded.locked);
        QCOMPARE(field("select IF_TRUE || USER_ANSWER from ICOM_Person_Machine where LSID=1 and LEVEL_TYPE=1"),
                 QStringLiteral("1B"));
        // From the last item, previous would go to an earlier case, which is refused.
        move = exam.previous();
        QVERIFY(move.refused && !move.page);
        QCOMPARE(move.reason, kNoGoingBackInCases);
        // An earlier part may be viewed, but only read-only.
        move = exam.moveTo(1);
        QVERIFY(move.page && move.page->contains(QStringLiteral("本题只能查看")));
        // Total - 1 lies before the furthest case reached.
        QCOMPARE(exam.moveTo(exam.paper().total() - 1).reason, kNoGoingBackInCases);
        // The furthest case item stays reachable.
        QVERIFY(exam.moveTo(exam.paper().total()).page);
    }

    // An exam left and continued in a new session: the paper, the answers,
    // the page, the part flags and the minutes come back; its level comes
    // from the attempt. A hand-in ends the attempt; a new paper replaces it.
    void resumeRestoresTheExam()
    {
        {
            // Inside a block, so this session is destroyed before the second one resumes from the
            // database.
            ExamSession exam(*dm_, TitleLevel::AssociateSenior);
            QVERIFY(exam.start());
            answer(exam, 1, 20, true);
            QCOMPARE(exam.moveTo(21).instructions, QStringList{kMultipleChoiceInstructions});
            exam.recordAnswer(21, QStringLiteral("AB"), QStringLiteral("error"));
            for (int m = 0; m < 7; ++m)
                exam.minutePassed();
        }
        // The Senior level passed here is overridden by the stored attempt's level.
        ExamSession again(*dm_, TitleLevel::Senior);
        // resume returns the page of the stored current item, here item 21 in part 2.
        const std::optional<QString> page = again.resume();
        QVERIFY(page && page->contains(QStringLiteral("多选")));
        QCOMPARE(again.paper().level, TitleLevel::AssociateSenior);
        QCOMPARE(again.paper().parts.size(), 4);
        QCOMPARE(again.paper().total(), int(count("select count(*) from ICOM_Person_Machine where LEVEL_TYPE not in "
                                                  "(3, 7)")));
        QCOMPARE(again.paper().serinos.at(20), QStringLiteral("21"));
        QCOMPARE(again.currentItem(), 21);
        // 20 answers in part 1 plus item 21.
        QCOMPARE(again.answeredCount(), 21);
        QCOMPARE(again.minutesUsed(), 7);
        // The part flags came back with the attempt, so part 1 is locked again.
        QVERIFY(again.itemLocked(1));  // part 2 was entered
        answer(again, 21, 30, true);
        // Part 2's text was already shown before the resume. Only part 3's text appears.
        QCOMPARE(again.moveTo(31).instructions, QStringList{kSharedStemInstructions});  // part 2's was shown already
        // Each move updates the stored page right away.
        QCOMPARE(unfinishedAttempt(*dm_)->page, 31);

        // A hand-in removes the unfinished attempt, so a later resume finds nothing.
        QVERIFY(!again.handIn().refused);
        QVERIFY(!unfinishedAttempt(*dm_));
        QVERIFY(!ExamSession(*dm_, TitleLevel::AssociateSenior).resume());

        ExamSession next(*dm_, TitleLevel::AssociateSenior);
        // Starts an attempt with 4 answers and 2 minutes, which the next start must replace.
        answerFourItems(next, 2);
        ExamSession replaced(*dm_, TitleLevel::Senior);
        // A new start discards that attempt and its answers, stores the new level and resets the
        // minutes to 0.
        QVERIFY(replaced.start());
        QCOMPARE(unfinishedAttempt(*dm_)->level, TitleLevel::Senior);
        QCOMPARE(unfinishedAttempt(*dm_)->minutesUsed, 0);
        QCOMPARE(replaced.answeredCount(), 0);
    }

    // A stored state that does not fit the paper in the working tables is
    // discarded instead of resumed.
    void unfittingAttemptIsDiscarded_data()
    {
        QTest::addColumn<QString>("change");
        // The stored item count no longer matches the paper in the working table.
        QTest::newRow("other paper") << "update exam_attempt set ITEMS=ITEMS+1";
        QTest::newRow("page outside") << "update exam_attempt set PAGE=ITEMS+1";
        // Page 0 lies outside the items, which start at 1.
        QTest::newRow("no page") << "update exam_attempt set PAGE=0";
        // 120 minutes used leaves no time on the exam's 120-minute clock.
        QTest::newRow("no time left") << "update exam_attempt set MINUTES_USED=120";
        QTest::newRow("unknown level") << "update exam_attempt set TITLE_LEVEL=5";
        // Emptying the working table removes the paper itself.
        QTest::newRow("no paper") << "delete from ICOM_Person_Machine";
    }

    void unfittingAttemptIsDiscarded()
    {
        QFETCH(QString, change);
        ExamSession exam(*dm_, TitleLevel::AssociateSenior);
        // 4 answers and 3 minutes, so a resume would normally succeed.
        answerFourItems(exam, 3);
        QVERIFY(unfinishedAttempt(*dm_));
        Query(dm_->connection).exec(change);
        QVERIFY(!ExamSession(*dm_, TitleLevel::AssociateSenior).resume());
        // The attempt row is deleted, not just skipped.
        QCOMPARE(count("select count(*) from exam_attempt"), 0);
    }

    // A program killed while it stores an answer (inside the answer's row or
    // the state written with it) leaves the attempt as it was before that
    // answer: the same paper, answers, page and minutes, ready to resume.
    void killedWhileAnsweringResumes_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("answer row") << "ICOM_Person_Machine";
        QTest::newRow("state row") << "exam_attempt";
    }

    void killedWhileAnsweringResumes()
    {
        QFETCH(QString, table);
        // The Latin-1 copy lives until the test ends, so the pointer stored in KillPoint stays
        // valid while the child runs.
        const QByteArray tableName = table.toLatin1();
        dm_.reset();  // the program holds the database alone
        {
            // The child answers four items, then stops inside its fifth answer's write. The
            // block's end disposes of the DoomedChild before the parent opens the database again.
            test::DoomedChild child([&](int sayReady) {
                DataModule dm;
                // The child opens its own connection, which uses the same database that the parent
                // reopens afterwards.
                dm.open();
                ExamSession exam(dm, TitleLevel::AssociateSenior);
                answerFourItems(exam, 3);
                KillPoint point{sayReady, tableName.constData()};
                // Installed only after the first four answers, so those commit without stopping.
                // The next write to the watched table blocks in waitAtTable.
                sqlite3_update_hook(dm.connection.handle(), waitAtTable, &point);
                // The write that is stopped, either in its answer row or in the attempt row,
                // depending on the data row.
                exam.recordAnswer(5, QStringLiteral("A"), QStringLiteral("right"));
            });
            // Fails when the child never reached the watched table, which would make the rest of
            // the test meaningless.
            QVERIFY2(child.ready(), "the child did not get to answer");
        }
        // A new connection, opened after the child has gone.
        dm_ = std::make_unique<DataModule>();
        dm_->open();
        ExamSession resumed(*dm_, TitleLevel::Senior);
        QVERIFY(resumed.resume());
        QCOMPARE(resumed.paper().level, TitleLevel::AssociateSenior);
        // The state from before item 5's answer: page 5, 3 minutes and 4 answers.
        QCOMPARE(resumed.currentItem(), 5);
        QCOMPARE(resumed.minutesUsed(), 3);
        QCOMPARE(resumed.answeredCount(), 4);
        // coalesce keeps item 5's NULL answer from turning the whole row into NULL. Items 1-4 give
        // "1E 2E 1E 2E", and item 5 gives "0", unanswered.
        QCOMPARE(
            field(
                "select group_concat(IF_TRUE || coalesce(USER_ANSWER, ''), ' ') from (select IF_TRUE, USER_ANSWER from "
                "ICOM_Person_Machine where LEVEL_TYPE=1 and LSID<=5 order by LSID)"),
            QStringLiteral("1E 2E 1E 2E 0"));
        // The interrupted answer can be recorded again normally.
        resumed.recordAnswer(5, QStringLiteral("A"), QStringLiteral("right"));
        QCOMPARE(resumed.answeredCount(), 5);
    }

    // The clock counts 120 minutes down and hands in once, at 0.
    void clockHandsInOnce()
    {
        ExamSession exam(*dm_, TitleLevel::AssociateSenior);
        QVERIFY(exam.start());
        int handIns = 0, refusals = 0;
        // The callback runs the hand-in and counts how many times it fires and how many hand-ins
        // are refused.
        ExamClock clock([&] {
            ++handIns;
            refusals += exam.handIn().refused;
        });
        // 119 ticks leave 1 minute and no hand-in.
        for (int minute = 1; minute < ExamClock::kMinutes; ++minute)
            clock.tick();
        QCOMPARE(clock.minutesLeft(), 1);
        QCOMPARE(handIns, 0);
        QVERIFY(!exam.handedIn());
        // The last tick reaches 0, stops the clock and fires the callback once.
        clock.tick();
        QCOMPARE(clock.minutesLeft(), 0);
        QVERIFY(!clock.running());
        QCOMPARE(handIns, 1);
        QCOMPARE(refusals, 0);
        QVERIFY(exam.handedIn());
        // Ticks after the stop change nothing and do not hand in again.
        clock.tick();
        clock.tick();
        QCOMPARE(handIns, 1);
        QCOMPARE(clock.minutesLeft(), 0);
        // The button afterwards is refused.
        QVERIFY(exam.handIn().refused);
    }

    // The total line: the parts' points summed, the share won, and 合格 from
    // 60 % of the paper's points on.
    void totalLine_data()
    {
        QTest::addColumn<ScoreParts>("parts");
        QTest::addColumn<QString>("line");
        // 20 + 40 of 20 + 80 points is 60/100, which is 60 %, the pass mark.
        QTest::newRow("exactly 60 %") << ScoreParts{{20, 20}, {40, 80}} << "总分：60/100分（60%），合格";
        // 59.99/100 shows as 59 %, so the percentage is not rounded up to the pass mark.
        QTest::newRow("just under 60 %") << ScoreParts{{19.99, 20}, {40, 80}} << "总分：59.99/100分（59%），不合格";
        // 10.5 + 35.01 = 45.51 of 106 points is 42.9 %, which shows as 42 %.
        QTest::newRow("hundredths") << ScoreParts{{10.5, 20}, {35.01, 86}} << "总分：45.51/106分（42%），不合格";
        // No part rows give 0/0. The percentage is 0 and the line says the candidate did not pass.
        QTest::newRow("nothing scored") << ScoreParts{} << "总分：0/0分（0%），不合格";
    }

    void totalLine()
    {
        QFETCH(ScoreParts, parts);
        QFETCH(QString, line);
        // Replaces the whole score table, so only this row's parts are summed.
        Query(dm_->connection).exec(QStringLiteral("delete from TBL_KNOWLEDGE_SCORE"));
        // Each pair is (score, points). The values are bound in column order, so SCORE_TOTAL gets
        // the points and SCORE gets the score.
        for (const auto &[score, points] : parts)
            Query(dm_->connection)
                .exec(QStringLiteral("insert into TBL_KNOWLEDGE_SCORE (SUBJECT_TYPE_ID, SUBJECT_TYPE_TITLE, "
                                     "PROBLEM_TOTAL, RIGHT_TOTAL, SCORE_TOTAL, SCORE, ACCURACY) values (1, 'x', 1, "
                                     "1, ?, ?, 0)"),
                      {points, score});
        // examTotal reads the table and totalLine formats the sum and the share.
        QCOMPARE(lc::totalLine(examTotal(*dm_)), line);
    }

    void points_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("cents");
        // Kind 1 is worth one point (100 cents) per item.
        QTest::newRow("single choice") << 1 << 20 << 1 << 100;
        QTest::newRow("multiple choice") << 2 << 25 << 0 << 200;
        // 24 points over 28 items is 0.857, which is 86 cents.
        QTest::newRow("shared stems 24/28") << 3 << 28 << 1 << 86;
        // 24/7 = 3.4286 points, which is 343 cents.
        QTest::newRow("shared stems 24/7 rounds up") << 3 << 7 << 1 << 343;
        // 36/32 = 1.125 points, so 112.5 cents becomes 113.
        QTest::newRow("32 cases 36/32: a half rounds up") << 7 << 32 << 1 << 113;
        // 50/40 = 1.25 points, or 125 cents.
        QTest::newRow("senior 40 cases 50/40") << 7 << 40 << 0 << 125;
        QTest::newRow("senior 64 cases 50/64: a half rounds up") << 7 << 64 << 0 << 78;
        // An unlisted kind gets back the fourth argument, which is 113 in every row.
        QTest::newRow("another kind keeps the points before it") << 5 << 10 << 1 << 113;
    }

    void points()
    {
        QFETCH(int, kind);
        QFETCH(int, items);
        QFETCH(int, level);
        QFETCH(int, cents);
        QCOMPARE(pointsPerItemCents(kind, items, titleLevel(level), 113), cents);
    }

    void accuracy_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("percent");
        // 2/16 = 12.5 %, which goes to the even 12.
        QTest::newRow("2 of 16: half to even, down") << 2 << 16 << 12;
        // 6/16 = 37.5 %, which goes to the even 38.
        QTest::newRow("6 of 16: half to even, up") << 6 << 16 << 38;
        // 20/30 = 66.67 %, which becomes 67.
        QTest::newRow("20 of 30") << 20 << 30 << 67;
        QTest::newRow("none") << 0 << 25 << 0;
        QTest::newRow("all") << 32 << 32 << 100;
    }

    void accuracy()
    {
        QFETCH(int, right);
        QFETCH(int, items);
        QFETCH(int, percent);
        QCOMPARE(accuracyPercent(right, items), percent);
    }

    // The score table of a paper: with answers, and with nothing answered.
    void scoreTable()
    {
        ExamSession exam(*dm_, TitleLevel::AssociateSenior);
        QVERIFY(exam.start());
        // A hand-in with nothing answered still writes a row for each of the 4 parts, all at zero.
        HandInResult result = exam.handIn();
        QVERIFY(!result.refused);
        QCOMPARE(result.rows.size(), 4);
        for (const ScoreRow &row : result.rows) {
            QCOMPARE(row.rightTotal, 0);
            QCOMPARE(row.score, 0.0);
            QCOMPARE(row.accuracy, 0);
        }
        // With no wrong answers, nothing is collected and no collection tree is made.
        QCOMPARE(count("select count(*) from tbl_collect"), qint64(0));
        QCOMPARE(count("select count(*) from COLLECT_TREE"), qint64(0));

        // A start after a hand-in builds a new paper.
        QVERIFY(exam.start());
        answer(exam, 1, 20, true);
        // Items 23-30 stay open, which a hand-in allows.
        answer(exam, 21, 22, true);  // 2 of 10 multiple choice, the rest open
        const int cases = firstOf(88);
        // Cases start at item 59, so items 59-78 are right and 79-90 are wrong: 20 right out of
        // 32.
        answer(exam, cases, cases + 19, true);  // 20 of 32 cases right
        answer(exam, cases + 20, cases + 31, false);
        result = exam.handIn();
        // One text of all score rows in insertion order. The cast drops the decimal part from the
        // part ID.
        const QString table = "select group_concat(cast(SUBJECT_TYPE_ID as int) || '|' || SUBJECT_TYPE_TITLE || '|' || "
                              "PROBLEM_TOTAL || '|' || RIGHT_TOTAL || '|' || SCORE_TOTAL || '|' || SCORE || '|' || "
                              "ACCURACY, ';') from (select * from TBL_KNOWLEDGE_SCORE order by rowid)";
        // Multiple choice: 10 × 2 = 20 points, 2 right = 4 points, 20 %. Shared stems: 28 × 0.86 =
        // 24.08. Cases: 32 × 1.13 = 36.16, and 20 right × 1.13 = 22.6, with 20/32 = 62.5 % giving
        // 62.
        QCOMPARE(field(table), QStringLiteral("1|单选题|20|20|20|20|100;2|多选题|10|2|20|4|20;"
                                              "3|共用题干单选题|28|0|24.08|0|0;7|案例分析题|32|20|36.16|22.6|62"));
        QCOMPARE(result.rows[3].scoreTotal, 36.16);
        QCOMPARE(result.rows[3].score, 22.6);
        // Each of the 12 wrong case answers is collected once, under kind 7.
        QCOMPARE(count("select count(*) from tbl_collect where FUNCTION_TYPE=3 and LEVEL_TYPE=7"), qint64(12));
        // Each hand-in joins the study record with its title level and its parts.
        QCOMPARE(field("select group_concat(TITLE_LEVEL) from study_exam"), QStringLiteral("1,1"));
        // The second exam's parts, with the points stored as decimals.
        QCOMPARE(field("select group_concat(SUBJECT_TYPE_ID || '|' || SUBJECT_TYPE_TITLE || '|' || PROBLEM_TOTAL || "
                       "'|' || RIGHT_TOTAL || '|' || SCORE_TOTAL || '|' || SCORE, ';') from (select * from "
                       "study_exam_part where EXAM_ID=(select max(ID) from study_exam) order by rowid)"),
                 QStringLiteral("1|单选题|20|20|20.0|20.0;2|多选题|10|2|20.0|4.0;"
                                "3|共用题干单选题|28|0|24.08|0.0;7|案例分析题|32|20|36.16|22.6"));
        // and with each answered item, by its question's kind; the open ones stay out.
        QCOMPARE(field("select group_concat(n, ';') from (select a.LEVEL_TYPE || ':' || sum(a.IF_RIGHT) || '/' || "
                       "count(*) n from study_answer a join study_exam_answer x on x.ANSWER_ID = a.ID "
                       "where x.EXAM_ID = (select max(ID) from study_exam) group by a.LEVEL_TYPE order by 1)"),
                 QStringLiteral("1:20/20;2:2/2;3:20/32"));
        // 20 + 2 + 32 = 54 answered items of the second exam. The first exam answered none, and
        // open items are not recorded.
        QCOMPARE(count("select count(*) from study_answer"), qint64(54));
        // The 12 wrong case items become retest questions.
        QCOMPARE(retestQuestions(*dm_).size(), 12);
        QCOMPARE(retestQuestions(*dm_).first().source().left(4), QStringLiteral("模拟考试"));
    }

    // A question answered wrongly in two exams is collected once, with one
    // chain; a second exam starts clean.
    void wrongAnswersAcrossExams()
    {
        // The bank has exactly 20 single-choice questions, so every associate-senior paper
        // contains this question.
        const QString wrongId =
            field("select LEVEL_ID from ICOM_RADIO_LEVEL_TABLE where LEVEL_VALUE='单选7'");  // on every paper
        for (int round = 0; round < 2; ++round) {
            ExamSession exam(*dm_, TitleLevel::AssociateSenior);
            // Each round starts a new paper after the previous round's hand-in.
            const std::optional<QString> first = exam.start();
            QVERIFY(first);
            // Clean: nothing answered, no answer shown, the first part's texts again.
            QCOMPARE(count("select count(*) from ICOM_Person_Machine where IF_TRUE<>0 or USER_ANSWER is not null"),
                     qint64(0));
            QVERIFY(first->contains(QStringLiteral("DISPLAY: none;background-color:#eff9ff")));
            QVERIFY(!exam.handedIn());
            // The question's item number is looked up again each round, since the paper is built
            // anew.
            const int item = int(count("select LSID from ICOM_Person_Machine where LEVEL_ID=?", {wrongId}));
            answer(exam, 1, 20, true);
            // Overrides the "right" answer just given to this question in part 1.
            exam.recordAnswer(item, QStringLiteral("A"), QStringLiteral("error"));
            // Part 1 is finished, so entering part 2 is allowed and shows its text again in each
            // round.
            QCOMPARE(exam.moveTo(21).instructions, QStringList{kMultipleChoiceInstructions});
            QVERIFY(!exam.handIn().refused);
            // After the hand-in, the page on show has its answer block visible.
            QVERIFY(exam.currentPage().contains(QStringLiteral("<DIV style=\"background-color:#eff9ff\"")));
        }
        // Wrong in both rounds, yet collected in a single row.
        QCOMPARE(count("select count(*) from tbl_collect where FUNCTION_TYPE=3"), qint64(1));
        QCOMPARE(field("select LEVEL_ID || '/' || LEVEL_TYPE from tbl_collect where FUNCTION_TYPE=3"), wrongId + "/1");
        // The collection tree is one chain of three titles, not duplicated by the second exam.
        QCOMPARE(field("select group_concat(TREE_TITLE, '/') from (select TREE_TITLE from COLLECT_TREE where "
                       "FUNCTION_TYPE=3 order by rowid)"),
                 QStringLiteral("单选章/练习/内科"));
    }

    // After hand-in the review colours mark right green and wrong red, and
    // answers are no longer recorded.
    void review()
    {
        ExamSession exam(*dm_, TitleLevel::Senior);
        QVERIFY(exam.start());
        // Items 1 and 2 are multiple-choice questions on the senior paper.
        exam.recordAnswer(1, QStringLiteral("AC"), QStringLiteral("right"));
        exam.recordAnswer(2, QStringLiteral("A"), QStringLiteral("error"));
        exam.handIn();
        // The review map lists only the answered items, right ones green and wrong ones red.
        QCOMPARE(exam.reviewColours(), (QMap<int, ButtonColour>{{1, ButtonColour::Green}, {2, ButtonColour::Red}}));
        // After the hand-in, this answer is not stored, so only 2 items have a state.
        exam.recordAnswer(3, QStringLiteral("AC"), QStringLiteral("right"));
        QCOMPARE(count("select count(*) from ICOM_Person_Machine where IF_TRUE<>0"), qint64(2));
        // After hand-in every move is free.
        QVERIFY(exam.moveTo(40).page);
    }

    // A failing hand-in rolls back: the last score table, the collection and
    // the hand-in state stay as they were.
    void failingHandInRollsBack()
    {
        ExamSession exam(*dm_, TitleLevel::AssociateSenior);
        QVERIFY(exam.start());
        QVERIFY(!exam.handIn().refused);
        // The score table of the first hand-in, which the failing hand-in must leave in place.
        const QString before = field("select group_concat(SUBJECT_TYPE_TITLE) from TBL_KNOWLEDGE_SCORE");

        QVERIFY(exam.start());
        exam.recordAnswer(1, QStringLiteral("A"), QStringLiteral("error"));
        // The trigger aborts only the insert of the case row (part 7). The other part rows are
        // written first, so the test shows that they are rolled back too.
        Query(dm_->connection)
            .exec("create trigger fail_score before insert on TBL_KNOWLEDGE_SCORE when new.SUBJECT_TYPE_ID=7 "
                  "begin select raise(abort, 'disk full'); end");
        // The database error reaches the caller as a DbError.
        QVERIFY_THROWS_EXCEPTION(DbError, exam.handIn());
        QVERIFY(!exam.handedIn());
        // The transaction is closed, so later writes are not held in a half-finished hand-in.
        QVERIFY(!dm_->connection.inTransaction());
        QCOMPARE(field("select group_concat(SUBJECT_TYPE_TITLE) from TBL_KNOWLEDGE_SCORE"), before);
        // Item 1's wrong answer was not collected, because the collection was rolled back with the
        // scores.
        QCOMPARE(count("select count(*) from tbl_collect"), qint64(0));
        // The session still takes answers after the failure. Item 2 makes 2 answered items.
        QCOMPARE(exam.recordAnswer(2, QStringLiteral("B"), QStringLiteral("right")).answered, 2);

        Query(dm_->connection).exec("drop trigger fail_score");
        // Without the trigger, the same attempt hands in and collects item 1's wrong answer.
        QVERIFY(!exam.handIn().refused);
        QCOMPARE(count("select count(*) from tbl_collect"), qint64(1));
    }

    void answerLink_data()
    {
        QTest::addColumn<QString>("address");
        // value_or(0) lets 0 stand for no item, so the "item 0" row also checks that 0 is never
        // returned as a valid item.
        QTest::addColumn<int>("item");  // 0: none
        QTest::newRow("an item") << "http://scbt_12/" << 12;
        QTest::newRow("without the slash") << "http://scbt_12" << 12;
        QTest::newRow("not a number") << "http://scbt_1x/" << 0;
        QTest::newRow("sign") << "http://scbt_+3/" << 0;
        QTest::newRow("item 0") << "http://scbt_0/" << 0;
        // The number is larger than an int holds. It must be refused, not wrapped.
        QTest::newRow("out of range") << "http://scbt_4294967297/" << 0;
        // Anything after the slash makes the address no answer link.
        QTest::newRow("path") << "http://scbt_12/3" << 0;
        QTest::newRow("no item") << "http://scbt_/" << 0;
        // Only the scbt_ prefix is recognised.
        QTest::newRow("another command") << "http://ctfk12/" << 0;
        QTest::newRow("a page load") << "about:blank" << 0;
    }

    void answerLink()
    {
        QFETCH(QString, address);
        QFETCH(int, item);
        QCOMPARE(answerLinkItem(QUrl(address)).value_or(0), item);
    }

    // Keys typed in the exam window, one after another (a "~" stands for the
    // wait that lets a lone digit stand), and the commands they give, with
    // the number typed after each.
    void examKeys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("commands");
        using K = ExamKeyCommand;
        // -1 marks the digit wait in the key list. The other keys carry their modifier bits in the
        // same int, which examKeys splits apart.
        const int wait = -1, ctrl = int(Qt::ControlModifier), keypad = int(Qt::KeypadModifier);
        // Each step is written as "kind:value:typed", which is how examKeys formats what it gets.
        const auto command = [](K::Kind kind, const QVariant &value, const QString &typed) {
            return QStringLiteral("%1:%2:%3").arg(int(kind)).arg(value.toString(), typed);
        };
        // A and E choose options 0 and 4 at once. F chooses nothing.
        QTest::newRow("letters choose at once")
            << QList<int>{Qt::Key_A, Qt::Key_E, Qt::Key_F}
            << QStringList{command(K::ChooseOption, 0, ""), command(K::ChooseOption, 4, ""), command(K::None, 0, "")};
        QTest::newRow("paging") << QList<int>{Qt::Key_Left, Qt::Key_PageUp, Qt::Key_Right, Qt::Key_PageDown}
                                << QStringList{command(K::PreviousItem, 0, ""), command(K::PreviousItem, 0, ""),
                                               command(K::NextItem, 0, ""), command(K::NextItem, 0, "")};
        // After the wait, a lone 3 chooses option index 2.
        QTest::newRow("a lone digit chooses after the wait")
            << QList<int>{Qt::Key_3, wait}
            << QStringList{command(K::NumberTyped, 0, "3"), command(K::ChooseOption, 2, "")};
        // GoToItem carries the typed text "3", not an index.
        QTest::newRow("a digit and Enter jumps")
            << QList<int>{Qt::Key_3, Qt::Key_Return}
            << QStringList{command(K::NumberTyped, 0, "3"), command(K::GoToItem, "3", "")};
        // The wait after "12" gives None, because only a lone digit chooses. The keypad Enter then
        // jumps.
        QTest::newRow("digits and keypad Enter jump, the wait between them changes nothing")
            << QList<int>{Qt::Key_1, Qt::Key_2, wait, Qt::Key_Enter | keypad}
            << QStringList{command(K::NumberTyped, 0, "1"), command(K::NumberTyped, 0, "12"), command(K::None, 0, "12"),
                           command(K::GoToItem, "12", "")};
        QTest::newRow("6 to 9 and 0 never choose")
            << QList<int>{Qt::Key_7, wait} << QStringList{command(K::NumberTyped, 0, "7"), command(K::None, 0, "7")};
        // Backspace drops the last digit, Esc clears the number, and a second Esc on an empty
        // number gives None.
        QTest::newRow("Backspace and Esc correct the number")
            << QList<int>{Qt::Key_4, Qt::Key_2, Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Escape}
            << QStringList{command(K::NumberTyped, 0, "4"), command(K::NumberTyped, 0, "42"),
                           command(K::NumberTyped, 0, "4"), command(K::NumberTyped, 0, ""), command(K::None, 0, "")};
        // Enter without a typed number gives None, so the key is left to the focused button.
        QTest::newRow("Enter without a number is the focused button's")
            << QList<int>{Qt::Key_Return} << QStringList{command(K::None, 0, "")};
        // B chooses option 1 and clears the typed 9, so the following Enter has no number to jump
        // to.
        QTest::newRow("a command drops the number")
            << QList<int>{Qt::Key_9, Qt::Key_B, Qt::Key_Return}
            << QStringList{command(K::NumberTyped, 0, "9"), command(K::ChooseOption, 1, ""), command(K::None, 0, "")};
        // A leading point and a second point are ignored, so the typed number keeps the single
        // point in "31.2".
        QTest::newRow("a sub-question's number takes one point, not first")
            << QList<int>{Qt::Key_Period, Qt::Key_3, Qt::Key_1,     Qt::Key_Period,
                          Qt::Key_Period, Qt::Key_2, Qt::Key_Return}
            << QStringList{command(K::None, 0, ""),           command(K::NumberTyped, 0, "3"),
                           command(K::NumberTyped, 0, "31"),  command(K::NumberTyped, 0, "31."),
                           command(K::NumberTyped, 0, "31."), command(K::NumberTyped, 0, "31.2"),
                           command(K::GoToItem, "31.2", "")};
        // The seventh digit is dropped once six are typed.
        QTest::newRow("at most six characters")
            << QList<int>{Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7}
            << QStringList{command(K::NumberTyped, 0, "1"),     command(K::NumberTyped, 0, "12"),
                           command(K::NumberTyped, 0, "123"),   command(K::NumberTyped, 0, "1234"),
                           command(K::NumberTyped, 0, "12345"), command(K::NumberTyped, 0, "123456"),
                           command(K::NumberTyped, 0, "123456")};
        // Both Enter keys with Ctrl hand in. Ctrl with other keys gives None.
        QTest::newRow("Ctrl+Enter hands in; other Ctrl keys are not the exam's")
            << QList<int>{Qt::Key_Return | ctrl, Qt::Key_Enter | ctrl | keypad, Qt::Key_A | ctrl, Qt::Key_Right | ctrl}
            << QStringList{command(K::HandIn, 0, ""), command(K::HandIn, 0, ""), command(K::None, 0, ""),
                           command(K::None, 0, "")};
    }

    void examKeys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, commands);
        // A new ExamKeys per row, so no typed number carries over between rows.
        ExamKeys examKeys;
        QStringList given;
        for (int key : keys) {
            // The wait marker calls digitWaitEnded. Any other key is split into its key code and
            // its modifier bits.
            const ExamKeyCommand c = key == -1
                                         ? examKeys.digitWaitEnded()
                                         : examKeys.press(key & ~int(Qt::KeyboardModifierMask),
                                                          Qt::KeyboardModifiers(key & int(Qt::KeyboardModifierMask)));
            // GoToItem carries its target as text and every other command carries an int.
            const QString value = c.kind == ExamKeyCommand::GoToItem ? c.number : QString::number(c.value);
            // The typed number is read after each step, so the rows can check how each key changed
            // it.
            given << QStringLiteral("%1:%2:%3").arg(int(c.kind)).arg(value, examKeys.typedNumber());
        }
        QCOMPARE(given, commands);
    }
};

// QTEST_GUILESS_MAIN runs the tests with a QCoreApplication, since these tests build no widgets.
QTEST_GUILESS_MAIN(TestExam)
#include "test_exam.moc"
