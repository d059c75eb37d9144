// The question page beyond its own text, in the real web engine with real key
// and mouse events: the page's keys, the number panel by keyboard, the focus
// in and out of the page, B-type answers reported like the others, an option
// chosen by its text, and the verdict mark beside the question.
#include "BrowserStandIn.h"
#include "PracticeParts.h"
#include "TestFolder.h"
#include "WebTestMain.h"
#include "browser/WebBrowser.h"
#include "practice/PracticeWindow.h"
#include "questions/NotesWindow.h"
#include "shell/Dialogs.h"
#include "shell/PictureButton.h"
#include "shell/TitleBar.h"
#include "store/BankCounts.h"
#include "store/DataModule.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace lc;
using test::labelText;
using test::questionPage;

namespace {

QJsonObject choice(const QString &stem, const QString &answer)
{
    return {{"stem", stem}, {"options", QJsonArray{"甲", "乙", "丙", "丁"}}, {"answer", answer}, {"explain", "解析"}};
}

QJsonObject chapterOf(const QString &title, int kind, const QJsonArray &questions)
{
    return {{"title", title}, {"kind", kind}, {"questions", questions}};
}

// A question set of a single-choice chapter of ten questions (each answered
// B), a mixed exercise of one B-type group (B), a multiple-choice chapter
// (AC, BD), a B-type chapter of one stem with two sub-questions (A, C) and a
// subjective chapter.
QList<QJsonObject> fixtureBanks()
{
    QJsonArray singles;
    for (int i = 1; i <= 10; ++i)
        singles.append(choice(QStringLiteral("单选题%1").arg(i), "B"));
    const QJsonArray bType{
        QJsonObject{{"stem", "共用选项：A.甲 B.乙 C.丙"},
                    {"options", QJsonArray{"甲", "乙", "丙"}},
                    {"subs", QJsonArray{QJsonObject{{"stem", "小题一"}, {"answer", "A"}, {"explain", "解析一"}},
                                        QJsonObject{{"stem", "小题二"}, {"answer", "C"}, {"explain", "解析二"}}}}}};
    const QJsonArray subjective{
        QJsonObject{{"stem", "病例"}, {"subs", QJsonArray{QJsonObject{{"stem", "论述"}, {"explain", "要点"}}}}}};
    const QJsonArray exercise{
        QJsonObject{{"type", 8},
                    {"stem", "练习共用选项"},
                    {"options", QJsonArray{"甲", "乙"}},
                    {"subs", QJsonArray{QJsonObject{{"stem", "练习小题"}, {"answer", "B"}, {"explain", "解析"}}}}}};
    const QJsonArray chapters{chapterOf("单选", 1, singles), chapterOf("练习", 4, exercise),
                              chapterOf("多选", 2, QJsonArray{choice("多选题一", "AC"), choice("多选题二", "BD")}),
                              chapterOf("B型", 8, bType), chapterOf("主观", 6, subjective)};
    return {QJsonObject{{"title", "科一"},
                        {"subject", 1},
                        {"sets", QJsonArray{QJsonObject{{"title", "集一"}, {"chapters", chapters}}}}}};
}

}  // namespace

class TestPageKeys : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestFolder> folder_;
    std::unique_ptr<test::BrowserStandIn> browser_;
    std::unique_ptr<DataModule> dm_;

    ChapterRow chapter(const QString &title)
    {
        Query &q = dm_->scratch;
        q.open(QStringLiteral("select TREE_ID, LEVEL_TYPE from ICOM_QUESTION_TREE_TABLE where TREE_TITLE=?"), {title});
        const qint64 treeId = q.asInt("TREE_ID");
        const std::optional<QuestionKind> kind = questionKind(q.asInt("LEVEL_TYPE"));
        return {treeId, title, kind, dm_->scratch.open(chapterCountStatement(*kind), {treeId}).asInt(0)};
    }

    // The id of the question numbered `number` in the chapter (a B-type
    // stem shares the number of its first sub-question).
    qint64 question(const ChapterRow &ch, int number)
    {
        const bool groups = ch.kind == QuestionKind::BType || ch.kind == QuestionKind::MixedExercise;
        const QString subsOnly = groups ? QStringLiteral(" and UPPER_LEVEL_ID<>-1") : QString();
        return dm_->scratch
            .open(QStringLiteral("select LEVEL_ID from %1 where TREE_ID=? and LEVEL_CODE=?%2")
                      .arg(questionTables(*ch.kind).levels, subsOnly),
                  {ch.treeId, number})
            .asInt(0);
    }

    // The study record, one "id:right" per answer.
    QStringList answers()
    {
        QStringList rows;
        for (Query &q = dm_->scratch.open("select LEVEL_ID, LEVEL_TYPE, IF_RIGHT from study_answer order by ID");
             !q.eof(); q.next())
            rows << QStringLiteral("%1/%2:%3").arg(q.asInt(0)).arg(q.asInt(1)).arg(q.asInt(2));
        return rows;
    }

    std::unique_ptr<PracticeWindow> openWindow(const ChapterRow &ch, const QVector<QuestionRef> &questions = {})
    {
        auto window = std::make_unique<PracticeWindow>(*dm_, ch, QStringLiteral("正式版试题量：1"), questions);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()) || !questionPage(*window)->waitUntilLoaded(20000))
            return nullptr;
        return window;
    }

    // A JavaScript expression evaluated in the page, as text.
    static QString inPage(PracticeWindow &w, const QString &expression)
    {
        questionPage(w)->runScript(
            QStringLiteral(
                "(function(){var e=document.getElementById('testProbe');if(!e){e=document.createElement('i');"
                "e.id='testProbe';document.documentElement.appendChild(e);}"
                "e.setAttribute('value',String(%1));})()")
                .arg(expression));
        return questionPage(w)->elementAttributeSync(QStringLiteral("testProbe"), QStringLiteral("value"));
    }

    // The verdict mark beside question `id`: its class and text, or "none".
    static QString mark(PracticeWindow &w, qint64 id)
    {
        return inPage(w, QStringLiteral("(function(){var s=document.getElementById('problem_%1');"
                                        "var m=s.tagName==='SELECT'?s.nextElementSibling.nextElementSibling:"
                                        "s.querySelector('.lc-verdict');"
                                        "return m&&m.classList.contains('lc-verdict')?m.className+' '+m.textContent:"
                                        "'none';})()")
                             .arg(id));
    }

    static bool inThePage(PracticeWindow &w)
    {
        QWidget *focus = QApplication::focusWidget();
        return focus && questionPage(w)->isAncestorOf(focus);
    }

    // A key typed into the widget that has the focus, as the keyboard gives it.
    static void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, key, modifiers);
    }

    static int face(PracticeWindow &w, int number) { return w.navigationButton(number)->property("face").toInt(); }
    static bool isCurrent(PracticeWindow &w, int number)
    {
        return w.navigationButton(number)->property("current").toBool();
    }

    // A real mouse click at the middle of the text that follows an element
    // of the page (an option's letter and text after its input), once the
    // blocks around it, laid out as they come into view, keep their places.
    static void clickTextAfter(PracticeWindow &w, const QString &id)
    {
        inPage(w, QStringLiteral("document.getElementById('%1').scrollIntoView({block:'center'})").arg(id));
        const QString where =
            QStringLiteral("(function(){var r=document.createRange();"
                           "r.selectNode(document.getElementById('%1').nextSibling);"
                           "var b=r.getBoundingClientRect();"
                           "return Math.round(b.left+b.width/2)+','+Math.round(b.top+b.height/2);})()")
                .arg(id);
        QString at = inPage(w, where), before;
        for (int i = 0; i < 50 && at != before; ++i) {
            QTest::qWait(50);
            before = at;
            at = inPage(w, where);
        }
        const QStringList xy = at.split(',');
        QCOMPARE(xy.size(), 2);
        const QPoint point = questionPage(w)->mapTo(&w, QPoint(xy[0].toInt(), xy[1].toInt()));
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, point);
    }

    // The id of option `letter` of a choice question of `kind`.
    qint64 option(QuestionKind kind, qint64 levelId, const QString &letter)
    {
        return dm_->scratch
            .open(QStringLiteral("select QUESTION_ID from %1 where LEVEL_ID=? and QUESTION_CODE=?")
                      .arg(questionTables(kind).options),
                  {levelId, letter})
            .asInt(0);
    }

private slots:
    void init()
    {
        folder_ = std::make_unique<test::TestFolder>();
        dm_ = test::openBuiltDatabase(*folder_, fixtureBanks());
        DialogAutomation::start();
        browser_ = std::make_unique<test::BrowserStandIn>();
    }

    void cleanup()
    {
        browser_.reset();
        DialogAutomation::stop();
        dm_.reset();
        folder_.reset();
    }

    // Letters answer the current question, J/K and the arrows move, and the
    // window records and colours as for a click.
    void keysAnswerAndMoveThroughTheChapter()
    {
        const ChapterRow ch = chapter("单选");
        auto w = openWindow(ch);
        QVERIFY(w);
        QVERIFY(inThePage(*w));  // the page opens with the focus
        const qint64 q1 = question(ch, 1), q2 = question(ch, 2);

        type(Qt::Key_B);  // the first question in view is the current one
        QTRY_COMPARE(face(*w, 1), 1);
        QCOMPARE(answers(), QStringList{QStringLiteral("%1/1:1").arg(q1)});
        QCOMPARE(labelText(*w, "answeredLabel"), QStringLiteral("已完成：1题"));
        QVERIFY(isCurrent(*w, 1));
        QCOMPARE(mark(*w, q1), QStringLiteral("lc-verdict lc-right \u2714"));

        type(Qt::Key_J);
        QTRY_VERIFY(isCurrent(*w, 2));
        QVERIFY(!isCurrent(*w, 1));
        QCOMPARE(inPage(*w, "document.getElementById('point_2').getAttribute('aria-current')"), QStringLiteral("true"));
        type(Qt::Key_1);  // A, wrong
        QTRY_COMPARE(face(*w, 2), 2);
        QCOMPARE(mark(*w, q2), QStringLiteral("lc-verdict lc-wrong \u2718 B"));
        QCOMPARE(answers().size(), 2);
        // What a screen reader gets: the verdict read out, the options named by their text.
        QTRY_COMPARE(inPage(*w, "document.querySelector('[aria-live]').textContent"),
                     QStringLiteral("回答错误，正确答案：B"));
        QTRY_COMPARE(inPage(*w, QStringLiteral("document.getElementById('answer_select_%1').getAttribute('aria-label')")
                                    .arg(option(QuestionKind::SingleChoice, q2, "B"))),
                     QStringLiteral("B、乙"));
        QCOMPARE(inPage(*w, "document.getElementById('point_2').getAttribute('role')"), QStringLiteral("group"));

        type(Qt::Key_Down);
        QTRY_VERIFY(isCurrent(*w, 3));
        type(Qt::Key_K);
        QTRY_VERIFY(isCurrent(*w, 2));
        type(Qt::Key_Up);
        QTRY_VERIFY(isCurrent(*w, 1));

        // C chooses option C; Shift+C collects; S shows the answer.
        type(Qt::Key_C);
        QTRY_COMPARE(face(*w, 1), 2);
        QCOMPARE(dm_->scratch.open("select count(*) from tbl_collect").asInt(0), 0);
        type(Qt::Key_C, Qt::ShiftModifier);
        QTRY_COMPARE(questionPage(*w)->elementAttributeSync(QStringLiteral("scbt_%1").arg(q1), "value"),
                     QStringLiteral("取消收藏"));
        QCOMPARE(dm_->scratch.open("select LEVEL_ID from tbl_collect where FUNCTION_TYPE=1").asInt(0), q1);
        QCOMPARE(inPage(*w, QStringLiteral("document.getElementById('answer_result_%1').style.display").arg(q1)),
                 QStringLiteral("none"));
        type(Qt::Key_S);
        QTRY_COMPARE(inPage(*w, QStringLiteral("document.getElementById('answer_result_%1').style.display").arg(q1)),
                     QString());
    }

    // End and Home go to the last and first question and show it whole, also
    // when the blocks the scroll brings into sight take other heights than
    // assumed for them out of sight.
    void endAndHomeShowTheLastAndFirstQuestion()
    {
        auto w = openWindow(chapter("单选"));
        QVERIFY(w);
        const auto inView = [&](int number) {
            return inPage(*w, QStringLiteral("(function(){var r=document.getElementById('point_%1')"
                                             ".getBoundingClientRect();return r.top>=0&&r.bottom<=innerHeight;})()")
                                  .arg(number))
                   == QLatin1String("true");
        };
        type(Qt::Key_End);
        QTRY_VERIFY(isCurrent(*w, 10));
        QTRY_VERIFY(inView(10));
        QTest::qWait(200);  // and it stays there
        QVERIFY(inView(10));
        type(Qt::Key_Home);
        QTRY_VERIFY(isCurrent(*w, 1));
        QTRY_VERIFY(inView(1));
    }

    // Enter checks a multiple-choice question; so does moving on from it.
    void multipleChoiceIsCheckedWithEnter()
    {
        const ChapterRow ch = chapter("多选");
        auto w = openWindow(ch);
        QVERIFY(w);
        const qint64 q1 = question(ch, 1);
        type(Qt::Key_A);
        type(Qt::Key_C);
        QTRY_COMPARE(face(*w, 1), 1);
        QCOMPARE(mark(*w, q1), QStringLiteral("none"));  // not yet checked
        type(Qt::Key_Return);
        QTRY_COMPARE(mark(*w, q1), QStringLiteral("lc-verdict lc-right \u2714"));
        type(Qt::Key_3);  // C again: unticked, the mark waits for the next check
        QTRY_COMPARE(face(*w, 1), 2);
        QCOMPARE(mark(*w, q1), QStringLiteral("none"));
        type(Qt::Key_J);
        QTRY_COMPARE(mark(*w, q1), QStringLiteral("lc-verdict lc-wrong \u2718 AC"));
    }

    // Typing into a text field types; the page's keys stay out of it.
    void keysLeaveTextFieldsAlone()
    {
        auto w = openWindow(chapter("主观"));
        QVERIFY(w);
        inPage(*w, "document.querySelector('textarea').focus()");
        for (const Qt::Key key : {Qt::Key_S, Qt::Key_J, Qt::Key_N, Qt::Key_F})
            type(key);
        QTRY_COMPARE(inPage(*w, "document.querySelector('textarea').value"), QStringLiteral("sjnf"));
        QCOMPARE(inPage(*w, "document.querySelector('.Answer').style.display"), QStringLiteral("none"));
    }

    // A B-type answer, by key or from its list, colours its button, counts
    // and is recorded; a wrong one shows the right letter.
    void bTypeAnswersCountLikeTheOthers()
    {
        const ChapterRow ch = chapter("B型");
        auto w = openWindow(ch);
        QVERIFY(w);
        QCOMPARE(labelText(*w, "totalLabel"), QStringLiteral("共    计：2题"));
        const qint64 sub1 = question(ch, 1), sub2 = question(ch, 2);
        type(Qt::Key_A);
        QTRY_COMPARE(face(*w, 1), 1);
        QCOMPARE(labelText(*w, "answeredLabel"), QStringLiteral("已完成：1题"));
        QCOMPARE(answers(), QStringList{QStringLiteral("%1/8:1").arg(sub1)});
        QCOMPARE(mark(*w, sub1), QStringLiteral("lc-verdict lc-right \u2714"));

        // The list chosen as a mouse user does: a change of its value.
        questionPage(*w)->runScript(QStringLiteral("var l=document.getElementById('problem_%1');l.value='B';"
                                                   "l.dispatchEvent(new Event('change',{bubbles:true}));")
                                        .arg(sub2));
        QTRY_COMPARE(face(*w, 2), 2);
        QCOMPARE(labelText(*w, "unansweredLabel"), QStringLiteral("未完成：0题"));
        QCOMPARE(answers().last(), QStringLiteral("%1/8:0").arg(sub2));
        QCOMPARE(mark(*w, sub2), QStringLiteral("lc-verdict lc-wrong \u2718 C"));
    }

    // A mixed exercise's B-type list marks no result of its own: it is
    // checked and reported all the same.
    void bTypeGroupOfAnExerciseCounts()
    {
        const ChapterRow ch = chapter("练习");
        auto w = openWindow(ch);
        QVERIFY(w);
        const qint64 sub = question(ch, 1);
        type(Qt::Key_B);
        QTRY_COMPARE(face(*w, 1), 1);
        QCOMPARE(answers(), QStringList{QStringLiteral("%1/4:1").arg(sub)});
        QCOMPARE(mark(*w, sub), QStringLiteral("lc-verdict lc-right \u2714"));
    }

    // 错题重练 shows B-type questions (of a B-type chapter and of a mixed
    // exercise) with their lists, numbered in the list, and their answers count.
    void bTypeQuestionsInAList()
    {
        const ChapterRow ch = chapter("B型"), exercise = chapter("练习");
        const qint64 sub2 = question(ch, 2), exerciseSub = question(exercise, 1);
        ChapterRow listed = ch;
        listed.problemCount = 2;
        auto w = openWindow(listed, {QuestionRef{sub2, QuestionKind::BType, ch.treeId},
                                     QuestionRef{exerciseSub, QuestionKind::MixedExercise, exercise.treeId}});
        QVERIFY(w);
        const QString text = inPage(*w, "document.body.textContent");
        QVERIFY(text.contains(QStringLiteral("共用选项")));
        QVERIFY(text.contains(QStringLiteral("2、")));
        type(Qt::Key_C);
        QTRY_COMPARE(face(*w, 1), 1);
        type(Qt::Key_J);
        type(Qt::Key_A);
        QTRY_COMPARE(face(*w, 2), 2);
        QCOMPARE(answers(),
                 (QStringList{QStringLiteral("%1/8:1").arg(sub2), QStringLiteral("%1/4:0").arg(exerciseSub)}));
    }

    // A click on an option's letter or text chooses it, as a click on its
    // input does: the radio button is set, the check box toggles.
    void optionTextChoosesTheOption()
    {
        const ChapterRow single = chapter("单选");
        auto w = openWindow(single);
        QVERIFY(w);
        const qint64 q4 = question(single, 4);
        const QString b = QStringLiteral("answer_select_%1").arg(option(QuestionKind::SingleChoice, q4, "B"));
        clickTextAfter(*w, b);
        QTRY_COMPARE(face(*w, 4), 1);
        QCOMPARE(inPage(*w, QStringLiteral("document.getElementById('%1').checked").arg(b)), QStringLiteral("true"));
        QCOMPARE(answers(), QStringList{QStringLiteral("%1/1:1").arg(q4)});
        w.reset();

        const ChapterRow multiple = chapter("多选");
        w = openWindow(multiple);
        QVERIFY(w);
        const qint64 q2 = question(multiple, 2);
        const QString d = QStringLiteral("answer_select_%1").arg(option(QuestionKind::MultipleChoice, q2, "D"));
        clickTextAfter(*w, d);
        QTRY_COMPARE(inPage(*w, QStringLiteral("document.getElementById('%1').checked").arg(d)),
                     QStringLiteral("true"));
        QTRY_COMPARE(face(*w, 2), 2);  // D alone is wrong
        clickTextAfter(*w, d);
        QTRY_COMPARE(inPage(*w, QStringLiteral("document.getElementById('%1').checked").arg(d)),
                     QStringLiteral("false"));
    }

    // The number panel is one tab stop; the arrows move on it and Enter goes
    // to the question. Tab leaves the page for the panel and comes back.
    void numberPanelAndPageByKeyboard()
    {
        const ChapterRow ch = chapter("单选");
        auto w = openWindow(ch);
        QVERIFY(w);
        QTRY_VERIFY(w->navigationButton(10));
        // Tab walks the page's inputs and buttons, each question becoming the
        // current one, and then leaves the page for the panel at the last.
        for (int i = 0; i < 200 && inThePage(*w); ++i) {
            const QString before = inPage(*w, "document.activeElement.id");
            type(Qt::Key_Tab);
            QTRY_VERIFY(!inThePage(*w) || inPage(*w, "document.activeElement.id") != before);
        }
        QTRY_COMPARE(QApplication::focusWidget(), w->navigationButton(10));
        QTRY_VERIFY(isCurrent(*w, 10));
        type(Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), w->navigationButton(9));
        type(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), w->navigationButton(3));
        type(Qt::Key_Right);
        type(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), w->navigationButton(10));
        type(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), w->navigationButton(4));
        type(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), w->navigationButton(4));  // no row above
        type(Qt::Key_Down);
        type(Qt::Key_Left);
        type(Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), w->navigationButton(8));
        type(Qt::Key_Return);
        QTRY_VERIFY(isCurrent(*w, 8));
        QTRY_COMPARE(inPage(*w, "document.querySelector('[aria-current]').id"), QStringLiteral("point_8"));
        // The panel's tab stop is now 8: Tab leaves the panel, Shift+Tab comes back to it.
        type(Qt::Key_Tab);
        QVERIFY(!w->findChild<QWidget *>("navigationPanel")->isAncestorOf(QApplication::focusWidget()));
        type(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w->navigationButton(8));
        // Shift+Tab from the panel goes back into the page.
        type(Qt::Key_Tab, Qt::ShiftModifier);
        QTRY_VERIFY(inThePage(*w));
        // and the title bar's close picture is followed by the page.
        w->findChild<TitleBar *>()->closeButton()->setFocus();
        type(Qt::Key_Tab);
        QTRY_VERIFY(inThePage(*w));
    }

    // The notes window shows the question without a button bar and takes no
    // links: the focus on its options raises none, and its page stays.
    void notesWindowPageRaisesNoLinks()
    {
        const ChapterRow ch = chapter("单选");
        const qint64 q1 = question(ch, 1);
        auto *notes = new NotesWindow(*dm_, {q1, QuestionKind::SingleChoice, ch.treeId});
        const QPointer<NotesWindow> alive(notes);
        notes->show();
        notes->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(notes));
        WebBrowser *page = test::child<WebBrowser>(notes, "questionPage");
        QVERIFY(page->waitUntilLoaded(20000));
        page->setFocus();
        type(Qt::Key_Tab);
        type(Qt::Key_Down);
        type(Qt::Key_B);
        QTest::qWait(1000);  // a link would have taken the page away by now
        QCOMPARE(page->elementAttributeSync(QStringLiteral("problem_%1").arg(q1), "id"),
                 QStringLiteral("problem_%1").arg(q1));
        notes->close();
        QTRY_VERIFY(alive.isNull());
    }
};

LC_WEB_TEST_MAIN(TestPageKeys)
#include "test_pagekeys.moc"
