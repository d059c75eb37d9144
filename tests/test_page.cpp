// The page skeleton, its answer scripts and command links, in the real browser.
#include "browser/LoadPage.h"
#include "browser/WebBrowser.h"
#include "render/PageSkeleton.h"
#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

using namespace lc;

// Registers PageHead with Qt's meta-type system, so data columns can hold it through
// addColumn<PageHead> and QFETCH can read it back.
Q_DECLARE_METATYPE(lc::PageHead)

namespace {

// Bounds each wait for a page to load, for the page served over the network and for the notes
// browser loaded inside a handler: 30 seconds.
constexpr int kLoadTimeoutMs = 30000;

// The pieces of the head, written out whole as the page must carry them.
const QString kDocType = QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                                        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">");

// Follows the base tag in both expected heads; emptyPageHasScriptsAndStyles reads its title back
// as document.title.
const QString kHtmlHeadMetaTitle =
    QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
                   "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"
                   "<title>无标题文档</title>");

// Expected in both heads character for character, tabs included, because wholeEmptyPage compares
// the whole page text and not the parsed document.
const QString kShowAnswer =
    QStringLiteral("function showAnswer(object,msg){\tvar name ;\tname = object.value;\tif (name == \"显示答案\")\t{"
                   "\t\tobject.value = \"隐藏答案\";\t\tdocument.getElementById(msg).style.display='';\t}\telse\t{"
                   "\t\tobject.value = \"显示答案\";\t\tdocument.getElementById(msg).style.display='none'; }}");

const QString kScbt = QStringLiteral(
    "function scbt(object){var name ;\tname = object.value; msg = object.id ;\tif (name == \"收藏本题\")\t{"
    "\t\tobject.value = \"取消收藏\";\t}\telse\t{\t\tobject.value = \"收藏本题\"; }}");

// The %1 place marker is filled with an empty string for the practice head and with
// kStoreUserAnswer for the exam head. The problem id is the part of the input's name after the
// first underscore, so "answer_11" gives "11", which then names answer_result_11 and result_11.
const QString kSelectAnswer = QStringLiteral(
    "function selectAnswer(obj){      var arrayTemp= obj.name.split(\"_\");       var problemId = arrayTemp[1];"
    "       var client_answer;          var right_answer;\t              client_answer = obj.value;"
    "                   right_answer = document.getElementById(\"answer_result_\" + problemId).getAttribute(\"value\") "
    ";"
    "     if (client_answer===right_answer && typeof(client_answer) != \"undefined\")"
    "        {document.getElementById(\"result_\" + problemId).setAttribute(\"value\",\"right\");}     else"
    "        {document.getElementById(\"result_\" + problemId).setAttribute(\"value\",\"error\");}%1}   ");

// Joins the values of all ticked boxes named answer_<id> and sorts the letters before comparing.
// Ticking C and then A gives "AC", so answer_result must hold its letters in sorted order to
// match.
const QString kSelectCheckboxAnswer = QStringLiteral(
    "function selectCheckboxAnswer(obj){      var arrayTemp= obj.name.split(\"_\");       var problemId = arrayTemp[1];"
    "       var client_answer;          var right_answer;\t         "
    "var str=document.getElementsByName(\"answer_\"+problemId);var objarray=str.length;var chestr=\"\";"
    "for (i=0;i<objarray;i++){  if(str[i].checked == true)  {   chestr+=str[i].value;  }}"
    "var strtemp = chestr.split(\"\"); strtemp.sort();client_answer = strtemp.join(\"\");"
    "     right_answer = document.getElementById(\"answer_result_\" + problemId).getAttribute(\"value\") ;"
    "     if (client_answer===right_answer && typeof(client_answer) != \"undefined\")"
    "        {document.getElementById(\"result_\" + problemId).setAttribute(\"value\",\"right\");}     else"
    "        {document.getElementById(\"result_\" + problemId).setAttribute(\"value\",\"error\");}%1}   ");

// Spliced into both answer scripts of the exam head only. It uses problemId and client_answer,
// which the script declares earlier, so it has to sit at the %1 marker, after they are set.
const QString kStoreUserAnswer =
    QStringLiteral("     document.getElementById(\"useranswer_\" + problemId).setAttribute(\"value\",client_answer);");

// Takes the problem id from the element's id rather than its name: "problem_21" gives "21". Only
// the practice head carries this script, which is why the exam row expects its typeof to be
// undefined.
const QString kBRadioSelect =
    QStringLiteral("function B_radio_select(obj){            var arrayTemp = obj.id.split(\"_\");           var "
                   "problemId = arrayTemp[1];"
                   "          var client_answer = obj.value;                   "
                   "var right_answer = document.getElementById(\"answer_result_\" + problemId).getAttribute(\"value\");"
                   "          if (client_answer === right_answer && typeof(client_answer) != \"undefined\") {"
                   "              document.getElementById(\"result_\" + problemId).setAttribute(\"value\", \"right\");"
                   "          } else {"
                   "              document.getElementById(\"result_\" + problemId).setAttribute(\"value\", \"error\");"
                   "          }}");

// Holds four rules, .button, .button:hover, .wk and .wk:hover, which is the rule count "4" the
// practice row expects. The exam head carries no style, so styleSheets is empty and the probe
// answers 'none'.
const QString kStyle = QStringLiteral(
    "<style>.button{ width:85px; height:26px; line-height:23px; color:#FFFFFF; background-color:#21AFF3;"
    "  border: 1px solid #0F99DB; cursor:pointer;}.button:hover{background-color:#4EBFF5;  border: 1px solid #0F99DB; }"
    ".wk{background-color:#FFFFFF; padding:10px; border: 1px solid #92B4CF; margin-bottom:10px;overflow:hidden; }"
    ".wk:hover{ background-color:#CCE7F5;}</style>");

// Same for both heads. The fragment goes between this opening and kPageEnd.
const QString kBodyOpening =
    QStringLiteral("<html><body  onselectstart=\"return false\" onselect=\"document.selection.empty()\">");
// Ends in CR LF. Tests chop exactly its length off a page text in order to splice a body in before
// it.
const QString kPageEnd = QStringLiteral("</body></html>\r\n");

QString base(const QString &folderUrl) { return QStringLiteral("<base href=\"%1\">").arg(folderUrl); }

// Question boxes numbered 1 to `count` as the practice page writes them,
// with the markup of `inside` after the stem of some of them.
QString boxes(int count, const QHash<int, QString> &inside = {})
{
    // Each box n carries the ids point_n, problem_n and answer_result_n, and a radio button named
    // answer_n. Every box starts with kBoxOpening, which is what pageInParts and its checks count.
    QString html;
    // inside.value(n) is an empty string for any n without an entry, so only the listed boxes get
    // extra markup after their stem.
    for (int n = 1; n <= count; ++n)
        html += QStringLiteral("<div class=\"wk\"  style=\"font-size:16px\" id = point_%1><span id=problem_%1><p>%1、题"
                               "</p></span>%2<input type=\"radio\" name=\"answer_%1\" value=\"A\" />A、甲</br></br>"
                               "<DIV style=\"DISPLAY: none;\" id=answer_result_%1 class=Answer value=\"A\">正确答案：A"
                               "</DIV></TD></TR></div>")
                    .arg(n)
                    .arg(inside.value(n));
    return html;
}

// The text a later part must start with. Counting it in a piece gives that piece's number of
// boxes. The box from choiceQuestion also begins with it.
const QString kBoxOpening = QStringLiteral("<div class=\"wk\"");

// Where two texts part, with some text around it, for a readable failure.
QString firstDifference(const QString &actual, const QString &expected)
{
    // Counts the common prefix. For "abcX" against "abcY" it stops at 3, and the message shows
    // each text from 20 characters before that point.
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    return QStringLiteral("at %1:\n actual   ...%2\n expected ...%3")
        .arg(at)
        .arg(actual.mid(at - 20, 60), expected.mid(at - 20, 60));
}

// Sets LC_HOME while it lives.
class ProgramFolderScope {
public:
    // Saves the value LC_HOME had before and restores it in the destructor. Scopes can therefore
    // nest: the one in baseIsProgramFolderAddress gives the folder from initTestCase back when
    // each row ends.
    explicit ProgramFolderScope(const QString &folder) : old_(qgetenv("LC_HOME"))
    {
        qputenv("LC_HOME", folder.toUtf8());
    }
    ~ProgramFolderScope() { qputenv("LC_HOME", old_); }

private:
    QByteArray old_;
};

// One choice question in the markup of the practice or the exam page: hidden
// result element, options A to D as radio buttons or check boxes whose click
// runs the answer script and asks for the command link, hidden answer block.
QString choiceQuestion(const QString &id, const QString &inputType, const QString &rightLetters, PageHead head)
{
    // In the exam head the hidden result starts as "none" and a useranswer block follows it. In
    // the practice head the result starts as "error".
    const bool exam = head == PageHead::Exam;
    const QString script =
        inputType == QLatin1String("radio") ? QStringLiteral("selectAnswer") : QStringLiteral("selectCheckboxAnswer");
    const QString command = exam ? QStringLiteral("http://scbt_") + id : QStringLiteral("http://stat1_") + id;
    QString text = QStringLiteral("<div class=\"wk\"><span id=problem_%1><p>1、题干</p>"
                                  "<div style=\"DISPLAY: none\" value=\"%2\" id=\"result_%1\"></div></span>")
                       .arg(id, exam ? QStringLiteral("none") : QStringLiteral("error"));
    // Only the exam page has the block that kStoreUserAnswer writes the chosen letters into.
    if (exam)
        text += QStringLiteral("<div style=\"DISPLAY: none\" value=\"none\" id=\"useranswer_%1\"></div>").arg(id);
    // Gives inputs ids such as answer_select_11A through answer_select_11D, all named answer_11.
    // Each onclick runs the answer script first and only then navigates, so the result is set
    // before the command arrives.
    for (const QChar letter : QStringLiteral("ABCD"))
        text += QStringLiteral("<input onclick=\"%1(this);window.location.href='%2'\" name=\"answer_%3\""
                               " id=\"answer_select_%3%4\" type=\"%5\" value=\"%4\" />%4、选项</br>")
                    .arg(script, command, id, QString(letter), inputType);
    // rightLetters becomes the answer block's value, which the scripts compare with. For check
    // boxes it must be given sorted, as in "AC".
    return text
           + QStringLiteral(
                 "<div id=\"answer_result_%1\" value=\"%2\" style=\"DISPLAY: none\">正确答案：%2</div></div>")
                 .arg(id, rightLetters);
}

// A B-type sub-question 21 whose right answer is B, answered in a drop-down list.
const QString kBTypeQuestion =
    QStringLiteral("<p>1、题干<div style=\"DISPLAY: none\" value=\"error\" id=\"result_21\"></div>"
                   "<select id=\"problem_21\" onchange=\"B_radio_select(this);window.location.href='http://stat1_21'\">"
                   "<option value=\"\"></option><option value=\"A\">A</option><option value=\"B\">B</option>"
                   "<option value=\"C\">C</option></select></p>"
                   "<div id=\"answer_result_21\" value=\"B\" style=\"DISPLAY: none\">正确答案：B</div>");

// The button bar under question 123.
const QString kButtonBar = QStringLiteral("<input type=\"button\" class=\"button\" id=\"scbt_123\" value=\"收藏本题\" "
                                          "onclick=\"window.location.href='http://ctfk123'\" />"
                                          "<input type=\"button\" class=\"button\" id=\"errorProblem_123\" "
                                          "value=\"错题反馈\" onclick=\"window.location.href='http://ctsc123'\" />"
                                          "<input type=\"button\" class=\"button\" id=\"notes_123\" value=\"添加笔记\" "
                                          "onclick=\"window.location.href='http://note123'\" />");

// Wraps the id in single quotes for a script literal, with no escaping. Only click uses it.
QString jsId(const QString &id) { return QLatin1Char('\'') + id + QLatin1Char('\''); }

// Answers every request with one small page, as a web server would.
class OnePageServer : public QTcpServer {
public:
    // Any request on any path gets the same page. The request is read and thrown away, never
    // parsed.
    explicit OnePageServer(const QByteArray &page) : page_(page)
    {
        // The socket is a child of the server, so sockets left behind go away with the server at
        // the end of the test.
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                socket->readAll();
                // Content-Length counts the page's bytes. Together with Connection: close and the
                // disconnect below, this lets the browser know the answer is complete.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
                              "Content-Length: "
                              + QByteArray::number(page_.size()) + "\r\n\r\n" + page_);
                socket->disconnectFromHost();
            });
        });
        // Listens on the loopback address on a port the system picks. The test reads it back
        // through serverPort().
        listen(QHostAddress::LocalHost);
    }

private:
    QByteArray page_;
};

}  // namespace

// A single WebBrowser serves most tests. Every navigation it offers is recorded in commands_ and
// cancelled unless cancelCommands_ is cleared, and init resets both before each test and each data
// row.
class TestPage : public QObject {
    Q_OBJECT

private:
    // A program folder whose name needs encoding in an address, with one picture.
    QTemporaryDir folder_{QDir::tempPath() + QStringLiteral("/lc page 程序-XXXXXX")};
    // Built after folder_ exists and reset in cleanupTestCase after the browser, so LC_HOME names
    // the program folder for as long as the browser lives.
    std::unique_ptr<ProgramFolderScope> folderScope_;
    std::unique_ptr<WebBrowser> browser_;
    QList<QUrl> commands_;  // the addresses offered to the window
    // When true, every navigation is cancelled, which is what the window does with command links.
    // Only navigationLetThroughIsFollowed clears it.
    bool cancelCommands_ = true;

    // The spy is made before loading so that a documentComplete emitted during the load is
    // counted. The load passes only if it finishes and raises exactly one documentComplete.
    bool load(const QString &fragment, PageHead head = PageHead::Practice)
    {
        QSignalSpy completed(browser_.get(), &WebBrowser::documentComplete);
        if (head == PageHead::Practice)
            loadPage(browser_.get(), fragment);
        else
            loadExamPage(browser_.get(), fragment);
        return browser_->waitUntilLoaded(kLoadTimeoutMs) && completed.count() == 1;
    }

    // The command link that the click raises arrives later, which is why callers wait on commands_
    // with QTRY.
    void click(const QString &id)
    {
        browser_->runScript(QStringLiteral("document.getElementById(%1).click();").arg(jsId(id)));
    }

    // The value of a script expression, carried out through an attribute.
    QString evaluate(const QString &expression) { return evaluate(*browser_, expression); }
    // Scripts run here return nothing. Instead, String(expression) is stored in data-value on the
    // html element and read back synchronously. The element's id "probe" is set before the
    // expression runs, so it also shows in any outerHTML the expression reads.
    static QString evaluate(WebBrowser &browser, const QString &expression)
    {
        browser.runScript(QStringLiteral("document.documentElement.id='probe';"
                                         "document.documentElement.setAttribute('data-value',String(%1));")
                              .arg(expression));
        return browser.elementAttributeSync(QStringLiteral("probe"), QStringLiteral("data-value"));
    }

    // Reads synchronously and defaults to the "value" attribute, which the question markup uses
    // for results and captions.
    QString attribute(const QString &id, const QString &name = QStringLiteral("value"))
    {
        return browser_->elementAttributeSync(id, name);
    }

private slots:
    // The folder's name holds a blank and Chinese, so the base address has to encode it.
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("Images")));
        // A 3 by 2 picture, so a naturalWidth of 3 in the page shows that this very file was
        // loaded.
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(folder_.filePath(QStringLiteral("Images/dot.png"))));
        // Set before the browser is built and before any page text is produced, so the base tag
        // names this folder.
        folderScope_ = std::make_unique<ProgramFolderScope>(folder_.path());
        browser_ = std::make_unique<WebBrowser>();
        browser_->resize(600, 400);
        // Records every address offered. The cancel flag decides whether the browser follows it.
        connect(browser_.get(), &WebBrowser::beforeNavigate, this, [this](const QUrl &url, bool *cancel) {
            commands_ << url;
            *cancel = cancelCommands_;
        });
    }

    void init()
    {
        commands_.clear();
        cancelCommands_ = true;
    }

    // The browser goes first, then LC_HOME is restored.
    void cleanupTestCase()
    {
        browser_.reset();
        folderScope_.reset();
    }

    // ---- the page text

    void wholeEmptyPage_data()
    {
        QTest::addColumn<PageHead>("head");
        QTest::addColumn<QString>("expected");
        // FullyEncoded, with a trailing slash, so relative addresses in the page resolve inside
        // the folder.
        const QString folderUrl = QUrl::fromLocalFile(folder_.path() + QLatin1Char('/')).toString(QUrl::FullyEncoded);
        const QString opening =
            kDocType + base(folderUrl) + kHtmlHeadMetaTitle + QStringLiteral("<script>") + kShowAnswer + kScbt;
        // Practice: empty place markers, then B_radio_select and the style before the head closes.
        QTest::newRow("practice") << PageHead::Practice
                                  << opening + kSelectAnswer.arg(QString()) + kSelectCheckboxAnswer.arg(QString())
                                         + kBRadioSelect + QStringLiteral("</script>") + kStyle
                                         + QStringLiteral("</head>") + kBodyOpening + kPageEnd;
        // Exam: both answer scripts store the user's answer, and there is no B_radio_select and no
        // style.
        QTest::newRow("exam") << PageHead::Exam
                              << opening + kSelectAnswer.arg(kStoreUserAnswer)
                                     + kSelectCheckboxAnswer.arg(kStoreUserAnswer) + QStringLiteral("</script></head>")
                                     + kBodyOpening + kPageEnd;
    }

    void wholeEmptyPage()
    {
        QFETCH(PageHead, head);
        QFETCH(QString, expected);
        const QString actual = pageText(QString(), head);
        // QVERIFY2 instead of QCOMPARE, so a failure prints only the text around the first
        // difference rather than two whole pages.
        QVERIFY2(actual == expected, qPrintable(firstDifference(actual, expected)));
    }

    void lineBreaksBecomeCrLf_data()
    {
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<QString>("body");
        QTest::newRow("none") << "<p>甲</p>"
                              << "<p>甲</p>";
        QTest::newRow("LF") << "<p>\n</p>\n"
                            << "<p>\r\n</p>\r\n";
        // An existing CR LF stays as it is and is not doubled. The lone CR in the next row becomes
        // CR LF.
        QTest::newRow("CR LF kept") << "a\r\nb"
                                    << "a\r\nb";
        QTest::newRow("lone CR") << "a\rb"
                                 << "a\r\nb";
        QTest::newRow("blank line") << "a\n\nb"
                                    << "a\r\n\r\nb";
    }

    void lineBreaksBecomeCrLf()
    {
        QFETCH(QString, fragment);
        QFETCH(QString, body);
        const QString empty = pageText(QString());
        // The fragment's text lands just before kPageEnd, and the only change made to it is to its
        // line breaks.
        QCOMPARE(pageText(fragment), empty.chopped(kPageEnd.size()) + body + kPageEnd);
    }

    void baseIsProgramFolderAddress_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("address");
        // "/opt/lc" gets a trailing slash, so both rows give the same address.
        QTest::newRow("no trailing slash") << "/opt/lc"
                                           << "file:///opt/lc/";
        QTest::newRow("trailing slash") << "/opt/lc/"
                                        << "file:///opt/lc/";
        // The blank and the Chinese are percent-encoded as UTF-8. The double quote in the next row
        // becomes %22.
        QTest::newRow("blank and Chinese") << "/opt/考典 lc/"
                                           << "file:///opt/%E8%80%83%E5%85%B8%20lc/";
        QTest::newRow("double quote") << "/opt/a\"b/"
                                      << "file:///opt/a%22b/";
    }

    void baseIsProgramFolderAddress()
    {
        QFETCH(QString, folder);
        QFETCH(QString, address);
        // Overrides LC_HOME for this row only. pageText reads the folder again for each head.
        const ProgramFolderScope scope(folder);
        for (const PageHead head : {PageHead::Practice, PageHead::Exam})
            QVERIFY(pageText(QString(), head).startsWith(kDocType + base(address) + QStringLiteral("<html ")));
    }

    // ---- the page in the browser

    void emptyPageHasScriptsAndStyles_data()
    {
        QTest::addColumn<PageHead>("head");
        QTest::addColumn<QString>("functions");
        QTest::addColumn<QString>("styleRules");
        // The five typeof results are listed in the order of the probe. "4" is the rule count of
        // kStyle.
        QTest::newRow("practice") << PageHead::Practice << "function,function,function,function,function"
                                  << "4";
        QTest::newRow("exam") << PageHead::Exam << "function,function,function,function,undefined"
                              << "none";
    }

    void emptyPageHasScriptsAndStyles()
    {
        QFETCH(PageHead, head);
        QFETCH(QString, functions);
        QFETCH(QString, styleRules);
        QVERIFY(load(QString(), head));
        QCOMPARE(evaluate("[typeof showAnswer, typeof scbt, typeof selectAnswer, typeof selectCheckboxAnswer,"
                          " typeof B_radio_select].join()"),
                 functions);
        QCOMPARE(evaluate("document.styleSheets.length ? document.styleSheets[0].cssRules.length : 'none'"),
                 styleRules);
        // An empty fragment leaves a body with no children and no text.
        QCOMPARE(evaluate("document.body.children.length + '|' + document.body.textContent.trim()"),
                 QStringLiteral("0|"));
        QCOMPARE(evaluate("document.title"), QStringLiteral("无标题文档"));
    }

    // A click marks the question right only when exactly its right options are chosen.
    void choiceAnswer_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("rightLetters");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("result");
        auto row = [](const char *name, const QString &type, const QString &rightLetters, const QString &clicks,
                      const QString &result) { QTest::newRow(name) << type << rightLetters << clicks << result; };
        // A radio group keeps only the last click, so "BA" is right and "AB" is wrong.
        row("radio: right letter", "radio", "A", "A", "right");
        row("radio: wrong letter", "radio", "A", "B", "error");
        row("radio: wrong, then right", "radio", "A", "BA", "right");
        row("radio: right, then wrong", "radio", "A", "AB", "error");
        row("checkbox: right set", "checkbox", "AC", "AC", "right");
        row("checkbox: right set, other order", "checkbox", "AC", "CA", "right");
        row("checkbox: part of the set", "checkbox", "AC", "A", "error");
        row("checkbox: one too many", "checkbox", "AC", "ACD", "error");
        // Ticking A, B and C and then B again leaves A and C ticked, giving "AC", which is right.
        // In "ACA", A ends unticked and only "C" is left, which is wrong.
        row("checkbox: extra box ticked and unticked", "checkbox", "AC", "ABCB", "right");
        row("checkbox: right box unticked again", "checkbox", "AC", "ACA", "error");
    }

    void choiceAnswer()
    {
        QFETCH(QString, type);
        QFETCH(QString, rightLetters);
        QFETCH(QString, clicks);
        QFETCH(QString, result);
        QVERIFY(load(choiceQuestion("11", type, rightLetters, PageHead::Practice)));
        // Each letter clicks one input. Clicking a check box a second time unticks it.
        for (const QChar letter : clicks)
            click(QStringLiteral("answer_select_11") + letter);
        // Every click, right or wrong, raises one command.
        QTRY_COMPARE(commands_.size(), clicks.size());
        QCOMPARE(commands_.last(), QUrl("http://stat1_11/"));
        QCOMPARE(attribute("result_11"), result);
    }

    void bTypeList_data()
    {
        QTest::addColumn<QString>("choices");
        QTest::addColumn<QString>("result");
        QTest::newRow("right letter") << "B"
                                      << "right";
        QTest::newRow("wrong letter") << "C"
                                      << "error";
        QTest::newRow("wrong, then right") << "CB"
                                           << "right";
        // The blank in "B " stands for choosing the empty entry. The loop maps it to an empty
        // value, which does not equal "B", so the result is "error".
        QTest::newRow("back to the blank entry") << "B "
                                                 << "error";
    }

    void bTypeList()
    {
        QFETCH(QString, choices);
        QFETCH(QString, result);
        QVERIFY(load(kBTypeQuestion));
        // Setting value from a script fires no change event, so one is dispatched by hand to run
        // the onchange handler.
        for (const QChar letter : choices)
            browser_->runScript(QStringLiteral("var list=document.getElementById('problem_21');list.value='%1';"
                                               "list.dispatchEvent(new Event('change'));")
                                    .arg(letter.isSpace() ? QString() : QString(letter)));
        QTRY_COMPARE(commands_.size(), choices.size());
        QCOMPARE(commands_.last(), QUrl("http://stat1_21/"));
        QCOMPARE(attribute("result_21"), result);
    }

    void examStoresChosenLetters_data()
    {
        QTest::addColumn<QString>("inputType");
        QTest::addColumn<QString>("rightLetters");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("userAnswer");
        QTest::newRow("radio, right") << "radio"
                                      << "A"
                                      << "A"
                                      << "right"
                                      << "A";
        QTest::newRow("radio, wrong") << "radio"
                                      << "A"
                                      << "C"
                                      << "error"
                                      << "C";
        QTest::newRow("radio, changed") << "radio"
                                        << "A"
                                        << "AD"
                                        << "error"
                                        << "D";
        QTest::newRow("check boxes, right, sorted") << "checkbox"
                                                    << "AC"
                                                    << "CA"
                                                    << "right"
                                                    << "AC";
        // The letters are stored sorted: ticking D and then B stores "BD".
        QTest::newRow("check boxes, wrong, sorted") << "checkbox"
                                                    << "AC"
                                                    << "DB"
                                                    << "error"
                                                    << "BD";
        // Ticking and unticking A leaves no box ticked, so the joined letters are an empty string
        // and that is stored as the answer.
        QTest::newRow("check boxes, all unticked") << "checkbox"
                                                   << "AC"
                                                   << "AA"
                                                   << "error"
                                                   << "";
    }

    void examStoresChosenLetters()
    {
        QFETCH(QString, inputType);
        QFETCH(QString, rightLetters);
        QFETCH(QString, clicks);
        QFETCH(QString, result);
        QFETCH(QString, userAnswer);
        // The exam head is needed here, because its selectAnswer carries kStoreUserAnswer.
        QVERIFY(load(choiceQuestion("7", inputType, rightLetters, PageHead::Exam), PageHead::Exam));
        QCOMPARE(attribute("useranswer_7"), QStringLiteral("none"));
        for (const QChar letter : clicks)
            click(QStringLiteral("answer_select_7") + letter);
        QTRY_COMPARE(commands_.size(), clicks.size());
        // The exam question's command is scbt_<id>, not the stat1_<id> used in practice.
        QCOMPARE(commands_.last(), QUrl("http://scbt_7/"));
        QCOMPARE(attribute("result_7"), result);
        QCOMPARE(attribute("useranswer_7"), userAnswer);
    }

    void commandLinkIsCancelled_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QUrl>("command");
        // The button's id and the address it asks for differ: scbt_123 goes to ctfk123.
        QTest::newRow("collect") << "scbt_123" << QUrl("http://ctfk123/");
        QTest::newRow("error feedback") << "errorProblem_123" << QUrl("http://ctsc123/");
        QTest::newRow("notes") << "notes_123" << QUrl("http://note123/");
    }

    void commandLinkIsCancelled()
    {
        QFETCH(QString, button);
        QFETCH(QUrl, command);
        QVERIFY(load(kButtonBar));
        // Had the navigation gone through, the page would have been replaced and this mark would
        // be gone.
        browser_->setElementAttribute(button, "data-mark", "before the click");
        QSignalSpy completed(browser_.get(), &WebBrowser::documentComplete);
        click(button);
        QTRY_COMPARE(commands_, QList<QUrl>{command});
        QCOMPARE(attribute(button, "data-mark"), QStringLiteral("before the click"));
        // A zero wait that succeeds means no load is in progress. With no documentComplete either,
        // this shows no new document was started.
        QVERIFY(browser_->waitUntilLoaded(0));
        QCOMPARE(completed.count(), 0);
    }

    void navigationLetThroughIsFollowed()
    {
        const OnePageServer server("<p id=\"served\" title=\"来自网站\">served</p>");
        QVERIFY(server.isListening());
        // Uses the port the server picked, on the loopback address it listens on.
        const QUrl address(QStringLiteral("http://127.0.0.1:%1/page").arg(server.serverPort()));
        QVERIFY(load(QStringLiteral("<a id=\"link\" href=\"%1\">link</a>").arg(address.toString())));
        // Cleared only after the link page has loaded, so that only the click is let through. The
        // comparison below also shows that loading the link page raised no command.
        cancelCommands_ = false;
        click("link");
        // Waits for the served element itself, which exists only once the browser has followed the
        // address and loaded the served page.
        QTRY_COMPARE_WITH_TIMEOUT(attribute("served", "title"), QStringLiteral("来自网站"), kLoadTimeoutMs);
        QCOMPARE(commands_, QList<QUrl>{address});
    }

    // A frame inside a page neither loads a web address nor raises a
    // command: a question's text could hold one, and the practice window
    // opens web addresses in the desktop's browser.
    void frameRaisesNoCommand()
    {
        // The frame's src looks like a command address. Only the anchor's address may end up in
        // commands_.
        QVERIFY(load(QStringLiteral("<iframe src=\"http://ctfk12/\"></iframe>"
                                    "<a id=\"command\" href=\"http://stat1_2/\">command</a>")));
        click("command");
        QTRY_COMPARE(commands_, QList<QUrl>{QUrl("http://stat1_2/")});
    }

    // The practice window reads the page and opens the notes window, with a
    // browser of its own, while it handles a command.
    void handlerReadsPageAndLoadsAnotherBrowser()
    {
        // A second connection to beforeNavigate. It runs alongside the recording one from
        // initTestCase.
        QVERIFY(load(choiceQuestion("11", "radio", "A", PageHead::Practice)));
        QString readInHandler;
        bool otherLoaded = false;
        const QMetaObject::Connection handler = connect(browser_.get(), &WebBrowser::beforeNavigate, this, [&] {
            // Reading "right" here shows that selectAnswer had already run when the command
            // arrived, and that a synchronous read works inside the handler.
            readInHandler = attribute("result_11");
            WebBrowser notes;
            // Loads a second browser and waits for it while the first one is still inside its
            // navigation handler.
            loadPage(&notes, QStringLiteral("<p>笔记</p>"));
            otherLoaded = notes.waitUntilLoaded(kLoadTimeoutMs);
        });
        click("answer_select_11A");
        QTRY_COMPARE(commands_.size(), 1);
        // Disconnected before the locals it captures by reference go out of scope, and so that
        // later tests do not run it.
        disconnect(handler);
        QCOMPARE(readInHandler, QStringLiteral("right"));
        QVERIFY(otherLoaded);
    }

    void documentCompleteHandlerReadsPage()
    {
        QString readInHandler;
        // Reads synchronously from within documentComplete, while load() is still waiting.
        const QMetaObject::Connection handler = connect(browser_.get(), &WebBrowser::documentComplete, this,
                                                        [&] { readInHandler = attribute("scbt_123"); });
        QVERIFY(load(kButtonBar));
        disconnect(handler);
        QCOMPARE(readInHandler, QStringLiteral("收藏本题"));
    }

    void callbackReadsPageAgain()
    {
        QVERIFY(load(kButtonBar));
        QString readInCallback;
        // The callback itself makes a synchronous read, so a read started inside an asynchronous
        // answer must work.
        browser_->elementAttribute("scbt_123", "value",
                                   [&](const QString &) { readInCallback = attribute("notes_123"); });
        QTRY_COMPARE(readInCallback, QStringLiteral("添加笔记"));
    }

    void inPageAddressScrollsWithinThePage()
    {
        // Boxes 3000 px tall, so point_2 lies more than 2000 px down.
        QVERIFY(load(QStringLiteral("<div class=\"wk\" id = point_1 style=\"height:3000px\">1</div>"
                                    "<div class=\"wk\" id = point_2 style=\"height:3000px\">2</div>")));
        browser_->setElementAttribute("point_1", "data-mark", "same page");
        // An address that only changes the fragment. The mark staying and no command arriving show
        // the page is neither reloaded nor offered to beforeNavigate.
        browser_->runScript("function showpoint(){document.location.href = '#point_2';}showpoint();");
        QTRY_VERIFY(evaluate("window.scrollY").toInt() > 2000);
        QCOMPARE(attribute("point_1", "data-mark"), QStringLiteral("same page"));
        QVERIFY(commands_.isEmpty());
    }

    void relativePictureLoadsFromProgramFolder_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("naturalWidth");
        // 3 is the width of the picture made in initTestCase. A missing picture finishes loading
        // with a width of 0.
        QTest::newRow("picture in the folder") << "Images/dot.png"
                                               << "3";
        QTest::newRow("no such picture") << "Images/none.png"
                                         << "0";
    }

    void relativePictureLoadsFromProgramFolder()
    {
        QFETCH(QString, address);
        QFETCH(QString, naturalWidth);
        // The relative src resolves against the base tag, that is, against the program folder.
        QVERIFY(load(QStringLiteral("<p>题干<img id=\"picture\" src=\"%1\" /></p>").arg(address)));
        // complete also turns true when loading fails, so the width tells the two cases apart.
        QTRY_COMPARE(evaluate("document.getElementById('picture').complete"), QStringLiteral("true"));
        QCOMPARE(evaluate("document.getElementById('picture').naturalWidth"), naturalWidth);
    }

    void attributeRead_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("Chinese caption from the page") << "scbt_123"
                                                       << "value"
                                                       << "收藏本题";
        QTest::newRow("missing attribute") << "scbt_123"
                                           << "title"
                                           << "";
        QTest::newRow("missing element") << "scbt_999"
                                         << "value"
                                         << "";
        // An id containing a quote reads as empty, just like a missing element or attribute, both
        // synchronously and through the callback.
        QTest::newRow("id with a quote") << "scbt_'1"
                                         << "value"
                                         << "";
    }

    void attributeRead()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QVERIFY(load(kButtonBar));
        QCOMPARE(attribute(id, name), value);
        // Starts as a non-empty text, so an empty answer shows that the callback really ran.
        QString answered = QStringLiteral("no answer");
        browser_->elementAttribute(id, name, [&](const QString &v) { answered = v; });
        QTRY_COMPARE(answered, value);
    }

    void attributeWrittenIsReadBack_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("caption") << "取消收藏";
        // Quotes, a backslash and CR LF have to survive the trip into a script and back unchanged.
        QTest::newRow("quotes and backslash") << "a\"b'c\\d";
        QTest::newRow("line break") << "a\r\nb";
        // Place markers have to stay literal, without being filled in on the way.
        QTest::newRow("place markers") << "%1 %2";
        QTest::newRow("empty") << "";
    }

    void attributeWrittenIsReadBack()
    {
        QFETCH(QString, value);
        QVERIFY(load(kButtonBar));
        browser_->setElementAttribute("notes_123", "value", value);
        QCOMPARE(attribute("notes_123"), value);
    }

    void pageLargerThanTwoMegabytes()
    {
        QString fragment;
        // 40000 paragraphs, mostly Chinese at three UTF-8 bytes a character, make the page text
        // larger than 2 MiB.
        for (int i = 0; i < 40000; ++i)
            fragment += QStringLiteral("<p>%1、这是一道用于测试大页面的题目，题干较长。</p>").arg(i);
        // The last element in the page. Reading it shows the whole page arrived.
        fragment += QStringLiteral("<div id=\"last\" value=\"end\"></div>");
        QVERIFY(pageText(fragment).toUtf8().size() > 2 * 1024 * 1024);
        QVERIFY(load(fragment));
        QCOMPARE(attribute("last"), QStringLiteral("end"));
    }

    // ---- a page in parts

    void pageInParts_data()
    {
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<int>("firstBlocks");
        QTest::addColumn<int>("blocksPerPart");
        QTest::addColumn<QList<int>>("boxesPerPiece");
        // The first page holds firstBlocks boxes and each later part holds blocksPerPart boxes.
        // Text before the first box stays on the first page.
        QTest::newRow("no more boxes than the first page") << boxes(3) << 3 << 2 << QList<int>{3};
        QTest::newRow("no boxes") << "<p>甲</p>" << 3 << 2 << QList<int>{0};
        // Ten boxes with 3 on the first page and 4 per part give 3, 4 and 3.
        QTest::newRow("runs of whole boxes") << "<p>标题</p>" + boxes(10) << 3 << 4 << QList<int>{3, 4, 3};
        QTest::newRow("line breaks") << boxes(4, {{1, "甲\n乙\r丙"}}) << 2 << 2 << QList<int>{2, 2};
        // A formatting element left open goes on in the document until its
        // end tag: no part may begin in between.
        QTest::newRow("bold until its end tag")
            << boxes(8, {{2, "<b>粗"}, {5, "体</b>"}}) << 2 << 2 << QList<int>{5, 2, 1};
        QTest::newRow("a box left open") << boxes(8, {{2, "<div>"}}) << 2 << 2 << QList<int>{8};
        QTest::newRow("bold to the end") << boxes(8, {{7, "<b>粗"}}) << 2 << 2 << QList<int>{8};
        QTest::newRow("a comment left open") << boxes(8, {{2, "<!-- 注"}}) << 2 << 2 << QList<int>{8};
        // The list opens after box 2 and holds boxes 3 to 6. With one box per part, box 2 starts a
        // part that has to run to the list's end: 1 box, then 5.
        QTest::newRow("a list holding boxes")
            << boxes(2) + "<ul><li>目" + boxes(4) + "</ul>" << 1 << 1 << QList<int>{1, 5};
        QTest::newRow("a list closed with its box") << boxes(6, {{2, "<ul><li>甲"}}) << 2 << 2 << QList<int>{2, 2, 2};
        // Option and list entries without end tags are closed by the end of their own list, so
        // nothing stays open.
        QTest::newRow("list entries closed by their list")
            << boxes(4, {{1, "<select><option>A <option>B </select><ol><li>甲<li>乙</ol>"}}) << 2 << 2
            << QList<int>{2, 2};
        // Markup inside a quoted value, inside a textarea and inside a closed comment opens
        // nothing.
        QTest::newRow("markup in a quoted value, a text area and a comment")
            << boxes(6, {{2, "<span title=\"a<b>c\">甲</span><textarea><b><div></textarea><!-- <div> -->"}}) << 2 << 2
            << QList<int>{2, 2, 2};
        // Stray end tags and void elements leave nothing open, so the splits fall where the counts
        // alone put them.
        QTest::newRow("end tags without start tags, void elements")
            << boxes(4, {{1, "</b></span><br><img src=\"x.png\"><hr/></br>"}}) << 2 << 2 << QList<int>{2, 2};
    }

    // The pieces, joined, are the page text of the whole fragment, each split
    // before a box and where nothing is left open.
    void pageInParts()
    {
        QFETCH(QString, fragment);
        QFETCH(int, firstBlocks);
        QFETCH(int, blocksPerPart);
        QFETCH(QList<int>, boxesPerPiece);
        const PageInParts parts = lc::pageInParts(fragment, PageHead::Practice, firstBlocks, blocksPerPart);
        // Only the first page carries the end of the page. Later parts are bare body text.
        QVERIFY(parts.firstPage.endsWith(kPageEnd));
        // Putting the later parts before the page end has to give back exactly the page text of
        // the whole fragment.
        const QString joined = parts.firstPage.chopped(kPageEnd.size()) + parts.laterParts.join(QString()) + kPageEnd;
        QVERIFY2(joined == pageText(fragment), qPrintable(firstDifference(joined, pageText(fragment))));
        // The first entry is the first page's box count, followed by one count per later part.
        QList<int> counted{int(parts.firstPage.count(kBoxOpening))};
        for (const QString &part : parts.laterParts) {
            // Each later part starts with a box, not with text or an end tag.
            QVERIFY(part.startsWith(kBoxOpening));
            counted << int(part.count(kBoxOpening));
        }
        QCOMPARE(counted, boxesPerPiece);
    }

    // The browser builds the same document from the parts as from the whole
    // text: text and lists between the boxes, a bold run across boxes, and an
    // element that a handler of DOMContentLoaded appends to the first page.
    void partsMakeTheDocumentOfTheWholeText()
    {
        // Nine boxes in all. Bold runs from box 2 to box 4 of the second run, which are boxes 5 to
        // 7 overall.
        const QString fragment = QStringLiteral("前言") + boxes(3)
                                 + QStringLiteral("<p>共用选项</p> <select id=\"problem_9\"><option value=\"A\">A "
                                                  "</select><span>9、小题</span>尾")
                                 + boxes(6, {{2, "<b>粗"}, {4, "体</b>"}}) + QStringLiteral("结束");
        const QString appendAtLoad = QStringLiteral("document.addEventListener('DOMContentLoaded',function(){"
                                                    "document.body.appendChild(document.createElement('aside'));});");
        // Without the value an earlier evaluation left on the document element.
        const QString wholeDocument =
            QStringLiteral("(document.documentElement.removeAttribute('data-value'),"
                           "document.querySelectorAll('.wk').length+':'+document.documentElement.outerHTML)");
        // Set on the shared browser for this test only and cleared at its end.
        browser_->setPageScript(appendAtLoad);
        browser_->loadPage(pageText(fragment));
        QVERIFY(browser_->waitUntilLoaded(kLoadTimeoutMs));
        // The document built from the whole text, which the parts must reproduce.
        const QString expected = evaluate(wholeDocument);
        QVERIFY(expected.startsWith(QStringLiteral("9:")));

        WebBrowser inParts;
        inParts.resize(600, 400);
        inParts.setPageScript(appendAtLoad);
        QString firstPageBoxes;
        connect(&inParts, &WebBrowser::documentComplete, this,
                [&] { firstPageBoxes = evaluate(inParts, QStringLiteral("document.querySelectorAll('.wk').length")); });
        // With one box per part, nine boxes would give eight later parts. Because boxes 5 to 7
        // stay together in one part, there are six: boxes 2, 3, 4, 5 to 7, 8 and 9.
        const PageInParts parts = lc::pageInParts(fragment, PageHead::Practice, 1, 1);
        QCOMPARE(parts.laterParts.size(), 6);  // not inside the bold run
        inParts.loadPageInParts(parts.firstPage, parts.laterParts);
        QVERIFY(inParts.waitUntilLoaded(kLoadTimeoutMs));
        // At documentComplete only the first page's single box is in, so the later parts are added
        // after it.
        QCOMPARE(firstPageBoxes, QStringLiteral("1"));
        const QString actual = evaluate(inParts, wholeDocument);
        QVERIFY2(actual == expected, qPrintable(firstDifference(actual, expected)));
        browser_->setPageScript({});
    }

    // Parts added at once by a handler of documentComplete: the page is
    // complete once, when all of them are in.
    void partsAddedAtLoadCompleteThePageOnce()
    {
        // Five boxes, one per piece: a first page and four later parts.
        const PageInParts parts = lc::pageInParts(boxes(5), PageHead::Practice, 1, 1);
        QCOMPARE(parts.laterParts.size(), 4);
        WebBrowser inParts;
        connect(&inParts, &WebBrowser::documentComplete, this,
                [&] { inParts.addPartsUntil([](const QString &) { return false; }); });
        QStringList boxesWhenComplete;
        connect(&inParts, &WebBrowser::pageComplete, this, [&] {
            boxesWhenComplete << evaluate(inParts, QStringLiteral("document.querySelectorAll('.wk').length"));
        });
        inParts.loadPageInParts(parts.firstPage, parts.laterParts);
        QVERIFY(inParts.waitUntilLoaded(kLoadTimeoutMs));
        // Gives a second pageComplete, if one were to come, time to arrive and be counted.
        QTest::qWait(100);
        // Exactly one pageComplete, raised once all five boxes are in.
        QCOMPARE(boxesWhenComplete, QStringList{"5"});
    }

    void callbackNeverRunsAfterBrowserIsGone()
    {
        auto other = std::make_unique<WebBrowser>();
        // A browser that has loaded nothing yet is not counted as loaded.
        QVERIFY(!other->waitUntilLoaded(0));
        loadPage(other.get(), kButtonBar);
        QVERIFY(other->waitUntilLoaded(kLoadTimeoutMs));
        bool called = false;
        // The answer is asked for and the browser is destroyed straight away. The wait below gives
        // any pending answer time to arrive.
        other->elementAttribute("scbt_123", "value", [&](const QString &) { called = true; });
        other.reset();
        QTest::qWait(500);
        QVERIFY(!called);
    }
};

int main(int argc, char **argv)
{
    // Runs before the QApplication is built, the order this main keeps. A real browser also needs
    // a full QApplication, so QTEST_GUILESS_MAIN is not used here.
    WebBrowser::prepareApplication();
    QApplication app(argc, argv);
    TestPage test;
    // Passes on the arguments, so the usual QtTest options such as selecting test functions still
    // work.
    return QTest::qExec(&test, argc, argv);
}

#include "test_page.moc"
