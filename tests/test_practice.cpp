// The practice window and its commands: command links, answers, the
// progress counters, collecting and uncollecting.
#include "TestFolder.h"
#include "WebTestMain.h"
#include "browser/WebBrowser.h"
#include "mainwin/MainWindow.h"
#include "practice/PageCommand.h"
#include "practice/ProblemWindow.h"
#include "shell/Dialogs.h"
#include "shell/PictureButton.h"
#include "shell/QueryGrid.h"
#include "store/Collections.h"
#include "store/DmSqlite.h"
#include "tools/FeedbackWindow.h"
#include "tools/NotesWindow.h"
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace lc;

namespace {

// One top-level node with a question set of two single-choice chapters
// (10 and 2 questions) and a B-type chapter; a second branch of one chapter.
QList<QJsonObject> fixtureBanks()
{
    auto chapter = [](const QString &title, int questions) {
        QJsonArray list;
        for (int i = 1; i <= questions; ++i)
            list.append(QJsonObject{{"stem", QStringLiteral("题%1").arg(i)},
                                    {"options", QJsonArray{"甲", "乙", "丙"}},
                                    {"answer", "B"},
                                    {"explain", "解析"}});
        return QJsonObject{{"title", title}, {"kind", 1}, {"questions", list}};
    };
    const QJsonObject bType{
        {"title", "B型"},
        {"kind", 8},
        {"questions", QJsonArray{QJsonObject{{"stem", "共用选项"},
                                             {"options", QJsonArray{"甲", "乙"}},
                                             {"subs", QJsonArray{QJsonObject{{"stem", "小题"}, {"answer", "A"}}}}}}}};
    return {
        QJsonObject{{"title", "科一"},
                    {"subject", 1},
                    {"sets", QJsonArray{QJsonObject{
                                 {"title", "集一"},
                                 {"chapters", QJsonArray{chapter("章甲", 10), chapter("章乙", 2), bType}}}}}},
        QJsonObject{{"title", "科二"},
                    {"subject", 2},
                    {"sets", QJsonArray{QJsonObject{{"title", "集二"}, {"chapters", QJsonArray{chapter("章丙", 1)}}}}}},
    };
}

}  // namespace

class TestPractice : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestFolder> folder_;
    std::unique_ptr<TDm_Sqlite> dm_;

    qint64 count(const QString &sql) { return dm_->Qry_Temp.open(sql).asInt(0); }

    ChapterRow chapter(const QString &title)
    {
        Query &q = dm_->Qry_Temp;
        q.open(QStringLiteral("select TREE_ID, LEVEL_TYPE from ICOM_QUESTION_TREE_TABLE where TREE_TITLE=?"), {title});
        const qint64 treeId = q.asInt("TREE_ID"), kind = q.asInt("LEVEL_TYPE");
        const qint64 questions =
            dm_->Qry_Temp
                .open(kind == 1 ? "select max(LEVEL_CODE) from ICOM_RADIO_LEVEL_TABLE where TREE_ID=?"
                                : "select max(LEVEL_CODE) from ICOM_B_RADIO_LEVEL_TABLE where TREE_ID=?",
                      {treeId})
                .asInt(0);
        return {treeId, title, questionKind(kind), questions};
    }

    // The id of question `number` of a single-choice chapter.
    qint64 question(const ChapterRow &ch, int number)
    {
        return dm_->Qry_Temp
            .open(QStringLiteral("select LEVEL_ID from ICOM_RADIO_LEVEL_TABLE where TREE_ID=? and LEVEL_CODE=?"),
                  {ch.treeId, number})
            .asInt(0);
    }

    std::unique_ptr<TFrm_Problem> openWindow(const ChapterRow &ch)
    {
        auto window = std::make_unique<TFrm_Problem>(ch, QStringLiteral("正式版试题量：13"));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        if (!window->wb1->waitUntilLoaded(20000))
            return nullptr;
        return window;
    }

    void choose(TFrm_Problem &w, qint64 levelId, const QString &letter)
    {
        const qint64 option =
            dm_->Qry_Temp
                .open(QStringLiteral(
                          "select QUESTION_ID from ICOM_RADIO_QUESTION_TABLE where LEVEL_ID=? and QUESTION_CODE=?"),
                      {levelId, letter})
                .asInt(0);
        w.wb1->runScript(QStringLiteral("document.getElementById('answer_select_%1').click();").arg(option));
    }

    static int face(TFrm_Problem &w, int number) { return w.navigationButton(number)->property("face").toInt(); }

private slots:
    void init()
    {
        folder_ = std::make_unique<test::TestFolder>();
        folder_->buildDatabase(fixtureBanks());
        dm_ = std::make_unique<TDm_Sqlite>();
        dm_->DataModuleCreate();
        DialogAutomation::start();
    }

    void cleanup()
    {
        DialogAutomation::stop();
        dm_.reset();
        folder_.reset();
    }

    void commandLinks_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("word");
        QTest::addColumn<qint64>("levelId");
        QTest::addColumn<int>("number");
        QTest::newRow("collect") << "http://ctfk123/" << int(PageCommand::Collect) << qint64(123) << 0;
        QTest::newRow("feedback") << "http://ctsc7/" << int(PageCommand::Feedback) << qint64(7) << 0;
        QTest::newRow("note") << "http://note9/" << int(PageCommand::Note) << qint64(9) << 0;
        QTest::newRow("answer") << "http://stat3_45/" << int(PageCommand::Answer) << qint64(45) << 3;
        QTest::newRow("payload not a number") << "http://ctfk12a/" << int(PageCommand::None) << qint64(0) << 0;
        QTest::newRow("answer without id") << "http://stat3/" << int(PageCommand::None) << qint64(0) << 0;
        QTest::newRow("no command") << "http://example.org/" << int(PageCommand::None) << qint64(0) << 0;
    }

    void commandLinks()
    {
        QFETCH(QString, url);
        QFETCH(int, word);
        QFETCH(qint64, levelId);
        QFETCH(int, number);
        const PageCommand c = parsePageCommand(QUrl(url));
        QCOMPARE(int(c.word), word);
        if (word != PageCommand::None) {
            QCOMPARE(c.levelId, levelId);
            QCOMPARE(c.number, number);
        }
    }

    void collectWalksTheChapterChain()
    {
        const ChapterRow a = chapter("章甲"), b = chapter("章乙");
        const QString treeRows = QStringLiteral("select count(*) from COLLECT_TREE where FUNCTION_TYPE=1");
        collectQuestion(*dm_, {question(a, 1), QuestionKind::SingleChoice, a.treeId});
        QCOMPARE(count(treeRows), 3);  // chapter, question set, top-level node
        // A second chapter under a parent already present adds one node.
        collectQuestion(*dm_, {question(b, 1), QuestionKind::SingleChoice, b.treeId});
        QCOMPARE(count(treeRows), 4);
        // A chapter already present adds only the question.
        collectQuestion(*dm_, {question(b, 2), QuestionKind::SingleChoice, b.treeId});
        QCOMPARE(count(treeRows), 4);
        QCOMPARE(count("select count(*) from tbl_collect where FUNCTION_TYPE=1"), 3);

        // Uncollecting one of two: the chapter stays.
        uncollectQuestion(*dm_, question(b, 2), b.treeId);
        QCOMPARE(count(treeRows), 4);
        // The last of a chapter whose parent has another chapter: the chapter goes.
        uncollectQuestion(*dm_, question(b, 1), b.treeId);
        QCOMPARE(count(treeRows), 3);
        QCOMPARE(count(QStringLiteral("select count(*) from COLLECT_TREE where TREE_ID=%1").arg(b.treeId)), 0);
        // The last of the whole branch: all three nodes go.
        uncollectQuestion(*dm_, question(a, 1), a.treeId);
        QCOMPARE(count(treeRows), 0);
        QCOMPARE(count("select count(*) from tbl_collect"), 0);
    }

    void answersColourTheButtonAndMoveTheCounters()
    {
        const ChapterRow a = chapter("章甲");
        auto w = openWindow(a);
        QVERIFY(w);
        QCOMPARE(w->LblTotal->text(), QStringLiteral("共    计：10题"));
        QCOMPARE(w->Lbl_Not_Result->text(), QStringLiteral("未完成：10题"));
        choose(*w, question(a, 3), "B");
        QTRY_COMPARE(face(*w, 3), 1);  // green
        QCOMPARE(w->Lbl_Result->text(), QStringLiteral("已完成：1题"));
        QCOMPARE(w->Lbl_Not_Result->text(), QStringLiteral("未完成：9题"));
        choose(*w, question(a, 3), "A");
        QTRY_COMPARE(face(*w, 3), 2);  // red, counters unchanged
        QCOMPARE(w->Lbl_Result->text(), QStringLiteral("已完成：1题"));
        QCOMPARE(w->Lbl_Not_Result->text(), QStringLiteral("未完成：9题"));
        for (int n = 1; n <= 10; ++n)
            choose(*w, question(a, n), "C");
        QTRY_COMPARE(w->Lbl_Not_Result->text(), QStringLiteral("未完成：0题"));
        QCOMPARE(w->Lbl_Result->text(), QStringLiteral("已完成：10题"));
        QCOMPARE(w->wb1->elementAttributeSync(QStringLiteral("problem_%1").arg(question(a, 1)), "id"),
                 QStringLiteral("problem_%1").arg(question(a, 1)));  // the page is still there
    }

    void bTypeChoiceRaisesNoCommand()
    {
        auto w = openWindow(chapter("B型"));
        QVERIFY(w);
        const qint64 sub = count("select LEVEL_ID from ICOM_B_RADIO_LEVEL_TABLE where UPPER_LEVEL_ID<>-1");
        w->wb1->runScript(QStringLiteral("var l=document.getElementById('problem_%1');l.value='A';"
                                         "l.dispatchEvent(new Event('change'));")
                              .arg(sub));
        QTRY_COMPARE(w->wb1->elementAttributeSync(QStringLiteral("result_%1").arg(sub), "value"),
                     QStringLiteral("right"));
        QCOMPARE(face(*w, 1), 0);
        QCOMPARE(w->Lbl_Not_Result->text(), QStringLiteral("未完成：1题"));
    }

    void collectAndUncollectFromThePage()
    {
        const ChapterRow a = chapter("章甲");
        auto w = openWindow(a);
        QVERIFY(w);
        const QString button = QStringLiteral("scbt_%1").arg(question(a, 2));
        QCOMPARE(w->wb1->elementAttributeSync(button, "value"), QStringLiteral("收藏本题"));
        w->wb1->runScript(QStringLiteral("document.getElementById('%1').click();").arg(button));
        QTRY_COMPARE(DialogAutomation::shown(), QStringList{"收藏成功"});
        QCOMPARE(w->wb1->elementAttributeSync(button, "value"), QStringLiteral("取消收藏"));
        QCOMPARE(count(QStringLiteral("select count(*) from tbl_collect where FUNCTION_TYPE=1 and LEVEL_ID=%1 and "
                                      "LEVEL_TYPE=1 and TREE_ID=%2")
                           .arg(question(a, 2))
                           .arg(a.treeId)),
                 1);
        w->wb1->runScript(QStringLiteral("document.getElementById('%1').click();").arg(button));
        QTRY_COMPARE(w->wb1->elementAttributeSync(button, "value"), QStringLiteral("收藏本题"));
        QCOMPARE(DialogAutomation::shown().last(), QStringLiteral("取消收藏成功！"));
        QCOMPARE(count("select count(*) from tbl_collect"), 0);
        QCOMPARE(count("select count(*) from COLLECT_TREE"), 0);
    }

    // From the question bank: the chapter grid opens a practice window, an
    // option answers at once, and a navigation button scrolls the page.
    void openFromTheGridAnswerAndScroll()
    {
        folder_->linkImages();
        TFrm_Main main;
        main.show();
        main.Img_KaoSTKClick();
        QCOMPARE(main.CRDBGrid1->model()->index(0, 1).data().toString(), QStringLiteral("章甲"));
        main.CRDBGrid1DblClick();
        QPointer<TFrm_Problem> w = Frm_Problem;
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->Lbl_Title->text(), QStringLiteral("章甲"));
        QCOMPARE(w->StatusPanels[0]->text(), main.StatusPanels[0]->text());
        QVERIFY(w->wb1->waitUntilLoaded(20000));
        const ChapterRow a = chapter("章甲");
        choose(*w, question(a, 1), "B");
        QTRY_COMPARE(face(*w, 1), 1);
        w->setFixedHeight(300);  // short enough for the page to scroll
        const QString scrolled = QStringLiteral("scrolled");
        w->wb1->runScript(
            "window.addEventListener('scroll', function(){document.body.setAttribute('id','scrolled');});");
        QTest::mouseClick(w->navigationButton(9), Qt::LeftButton);
        QTRY_COMPARE(w->wb1->elementAttributeSync(scrolled, "id"), scrolled);
        w->close();  // frees itself
        QTRY_VERIFY(w.isNull());
    }

    void maximiseAndRestoreSwapThePicture()
    {
        folder_->linkImages();
        auto w = openWindow(chapter("章乙"));
        QVERIFY(w);
        const qint64 normalPicture = w->imgMax->pixmap().cacheKey();
        w->imgMaxClick();
        QTRY_VERIFY(w->isMaximized());
        const qint64 maximisedPicture = w->imgMax->pixmap().cacheKey();
        QVERIFY(maximisedPicture != normalPicture);
        w->imgMaxClick();
        QTRY_VERIFY(!w->isMaximized());
        QVERIFY(w->imgMax->pixmap().cacheKey() != maximisedPicture);
    }

    // The notes and error-feedback buttons open their windows modally on the
    // page's question; after the notes window the button follows the database.
    void notesAndFeedbackFromThePage()
    {
        const ChapterRow a = chapter("章甲");
        auto w = openWindow(a);
        QVERIFY(w);
        const qint64 id = question(a, 4);
        bool acted = false;
        // The study windows run modally: act from inside their loops.
        auto whenModal = [&acted](const std::function<void(TStudyWindow *)> &act) {
            acted = false;
            auto *poll = new QTimer;
            QObject::connect(poll, &QTimer::timeout, [poll, act, &acted] {
                TStudyWindow *window = nullptr;
                for (QWidget *top : QApplication::topLevelWidgets())
                    if (top->isVisible() && qobject_cast<TStudyWindow *>(top))
                        window = static_cast<TStudyWindow *>(top);
                if (!window || !window->questionPage->waitUntilLoaded(20000))
                    return;
                poll->deleteLater();
                act(window);
                acted = true;
                window->SpeedButton2Click();
            });
            poll->start(20);
        };
        whenModal([](TStudyWindow *notes) {
            notes->Memo1->setPlainText(QStringLiteral("记住：选B"));
            notes->SpeedButton1Click();
        });
        w->wb1->runScript(QStringLiteral("document.getElementById('notes_%1').click();").arg(id));
        QTRY_VERIFY(acted);
        QTRY_COMPARE(w->wb1->elementAttributeSync(QStringLiteral("notes_%1").arg(id), "value"),
                     QStringLiteral("查看笔记"));
        QCOMPARE(w->Error_Problem_Id, QString::number(id));
        QCOMPARE(dm_->Qry_Temp
                     .open("select notes from tbl_collect where FUNCTION_TYPE=2 and LEVEL_ID=? and TREE_ID=?",
                           {id, a.treeId})
                     .asString(0),
                 QStringLiteral("记住：选B"));

        whenModal([](TStudyWindow *feedback) {
            static_cast<TFrm_Feedback *>(feedback)->ck_error_word->setChecked(true);
            feedback->SpeedButton1Click();
        });
        w->wb1->runScript(QStringLiteral("document.getElementById('errorProblem_%1').click();").arg(id));
        QTRY_VERIFY(acted);
        QCOMPARE(
            count(
                QStringLiteral("select error_word from TBL_ERROR_FEEDBACK where LEVEL_ID=%1 and LEVEL_TYPE=1").arg(id)),
            1);
        QCOMPARE(DialogAutomation::shown(), (QStringList{"笔记保存成功！", "错题反馈成功！"}));
    }

    void twoWindowsActOnTheirOwnPages()
    {
        const ChapterRow a = chapter("章甲"), b = chapter("章乙");
        auto first = openWindow(a);
        auto second = openWindow(b);
        QVERIFY(first && second);
        choose(*first, question(a, 2), "B");
        choose(*second, question(b, 2), "A");
        QTRY_COMPARE(face(*first, 2), 1);
        QTRY_COMPARE(face(*second, 2), 2);
        QCOMPARE(face(*first, 1), 0);
        QCOMPARE(first->Lbl_Not_Result->text(), QStringLiteral("未完成：9题"));
        QCOMPARE(second->Lbl_Not_Result->text(), QStringLiteral("未完成：1题"));
        const QString button = QStringLiteral("scbt_%1").arg(question(a, 1));
        first->wb1->runScript(QStringLiteral("document.getElementById('%1').click();").arg(button));
        QTRY_COMPARE(count("select count(*) from tbl_collect"), 1);
        QCOMPARE(count(QStringLiteral("select TREE_ID from tbl_collect")), a.treeId);
    }
};

LC_WEB_TEST_MAIN(TestPractice)
#include "test_practice.moc"
