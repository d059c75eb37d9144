/*
 * Builds the full HTML text of a page around a body fragment: a document type, a base address
 * pointing at the program folder, a head whose scripts and styles depend on PageHead, a body that
 * blocks text selection, and the closing tags. Every line break in the result is CR LF. pageText
 * assembles one whole page. pageInParts walks the question boxes with OpenElements so that it can
 * cut the same text into a first page plus later body runs. questionBlockRendering only returns a
 * style rule and uses none of the rest.
 */
#include "render/PageSkeleton.h"
#include "base/ProgramFolder.h"
#include "render/OpenElements.h"
#include <QRegularExpression>
#include <QUrl>

namespace lc {
namespace {

const QString kDocTypeAndBaseOpening =
    QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                   "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"
                   "<base href=\"");

// Starts with the quote and bracket that close the base element's href, so it must follow
// kDocTypeAndBaseOpening and the folder address directly.
const QString kHtmlAndHead = QStringLiteral("\"><html xmlns=\"http://www.w3.org/1999/xhtml\">"
                                            "<head>"
                                            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"
                                            "<title>无标题文档</title>");

// Toggles a button between 显示答案 and 隐藏答案 and shows or hides the answer block.
const QString kShowAnswer = QStringLiteral("function showAnswer(object,msg)"
                                           "{"
                                           "\tvar name ;"
                                           "\tname = object.value;"
                                           "\tif (name == \"显示答案\")"
                                           "\t{"
                                           "\t\tobject.value = \"隐藏答案\";"
                                           "\t\tdocument.getElementById(msg).style.display='';"
                                           "\t}"
                                           "\telse"
                                           "\t{"
                                           "\t\tobject.value = \"显示答案\";"
                                           "\t\tdocument.getElementById(msg).style.display='"
                                           "none"
                                           "';"
                                           " }"
                                           "}");

// Toggles a button between 收藏本题 and 取消收藏.
const QString kScbt = QStringLiteral("function scbt(object)"
                                     "{"
                                     "var name ;"
                                     "\tname = object.value;"
                                     " msg = object.id ;"
                                     "\tif (name == \"收藏本题\")"
                                     "\t{"
                                     "\t\tobject.value = \"取消收藏\";"
                                     "\t}"
                                     "\telse"
                                     "\t{"
                                     "\t\tobject.value = \"收藏本题\";"
                                     " }"
                                     "}");

// The question id of an answer input: the second part of its name "answer_" + id.
const QString kAnswerVariables = QStringLiteral("  var arrayTemp= obj.name.split(\"_\");     "
                                                "  var problemId = arrayTemp[1];     "
                                                "  var client_answer;        "
                                                "  var right_answer;\t         ");

// For a radio input, the value of the clicked input is its letter, so no other inputs need to be
// read.
const QString kClickedLetter = QStringLiteral("     client_answer = obj.value;              ");

// The letters of all ticked boxes of the question, sorted.
const QString kTickedLetters = QStringLiteral("var str=document.getElementsByName(\"answer_\"+problemId);"
                                              "var objarray=str.length;"
                                              "var chestr=\"\";"
                                              "for (i=0;i<objarray;i++)"
                                              "{"
                                              "  if(str[i].checked == true)"
                                              "  {"
                                              "   chestr+=str[i].value;"
                                              "  }"
                                              "}"
                                              "var strtemp = chestr.split(\"\"); "
                                              "strtemp.sort();"
                                              "client_answer = strtemp.join(\"\");");

// Sets "result_" + id to "right" when the chosen letters equal the value of "answer_result_" + id.
const QString kVerdict = QStringLiteral(
    "     right_answer = document.getElementById(\"answer_result_\" + problemId).getAttribute(\"value\") ;"
    "     if (client_answer===right_answer && typeof(client_answer) != \"undefined\")"
    "        {document.getElementById(\"result_\" + problemId).setAttribute(\"value\",\"right\");}"
    "     else"
    "        {document.getElementById(\"result_\" + problemId).setAttribute(\"value\",\"error\");}");

// Added only to exam pages; see answerScript.
const QString kStoreUserAnswer =
    QStringLiteral("     document.getElementById(\"useranswer_\" + problemId).setAttribute(\"value\",client_answer);");

// The answer script of a B-type drop-down list, whose id is "problem_" + id.
const QString kBRadioSelect = QStringLiteral(
    "function B_radio_select(obj){  "
    "          var arrayTemp = obj.id.split(\"_\"); "
    "          var problemId = arrayTemp[1];        "
    "  var client_answer = obj.value;                 "
    "  var right_answer = document.getElementById(\"answer_result_\" + problemId).getAttribute(\"value\");"
    "          if (client_answer === right_answer && typeof(client_answer) != \"undefined\") {"
    "              document.getElementById(\"result_\" + problemId).setAttribute(\"value\", \"right\");"
    "          } else {"
    "              document.getElementById(\"result_\" + problemId).setAttribute(\"value\", \"error\");"
    "          }"
    "}");

// Only practice heads carry these styles. The .wk box is also the element pageInParts splits
// before.
const QString kStyle = QStringLiteral(
    "<style>"
    ".button{ width:85px; height:26px; line-height:23px; color:#FFFFFF; background-color:#21AFF3;  border: 1px solid "
    "#0F99DB; cursor:pointer;}"
    ".button:hover{background-color:#4EBFF5;  border: 1px solid #0F99DB; }"
    ".wk{background-color:#FFFFFF; padding:10px; border: 1px solid #92B4CF; margin-bottom:10px;overflow:hidden; }"
    ".wk:hover{ background-color:#CCE7F5;}"
    "</style>");

const QString kBodyOpening =
    QStringLiteral("<html><body  onselectstart=\"return false\" onselect=\"document.selection.empty()\">");

const QString kBodyClosing = QStringLiteral("</body></html>");

// Builds one answer function from its header and opening brace, the shared variables, the step
// that collects letters, the verdict, the exam-only store step and the closing brace. The function
// reads obj.name, so its inputs must be named "answer_" + id.
QString answerScript(const QString &opening, const QString &chosenLetters, PageHead head)
{
    return opening + kAnswerVariables + chosenLetters + kVerdict
           + (head == PageHead::Exam ? kStoreUserAnswer : QString()) + QStringLiteral("}   ");
}

// selectAnswer takes the clicked letter and selectCheckboxAnswer takes every ticked letter.
// B_radio_select is added only to the practice head, matching the PageHead description.
QString scripts(PageHead head)
{
    QString text = QStringLiteral("<script>") + kShowAnswer + kScbt
                   + answerScript(QStringLiteral("function selectAnswer(obj){    "), kClickedLetter, head)
                   + answerScript(QStringLiteral("function selectCheckboxAnswer(obj){    "), kTickedLetters, head);
    if (head == PageHead::Practice)
        text += kBRadioSelect;
    return text + QStringLiteral("</script>");
}

// Relative addresses in a page resolve against the program folder.
QString programFolderUrl() { return QUrl::fromLocalFile(sExePath()).toString(QUrl::FullyEncoded); }

// The folder address sits inside the base href, between its opening and the quote that
// kHtmlAndHead begins with.
QString headText(PageHead head)
{
    return kDocTypeAndBaseOpening + programFolderUrl() + kHtmlAndHead + scripts(head)
           + (head == PageHead::Practice ? kStyle : QString()) + QStringLiteral("</head>");
}

// The CR LF alternative comes first, so an existing pair is matched as one break and not doubled.
// For example, "a\r\nb\nc" becomes "a\r\nb\r\nc".
QString withCrLfLineBreaks(QString text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.replace(lineBreak, QStringLiteral("\r\n"));
}

}  // namespace

// The trailing CR LF stands outside the body closing. pageInParts relies on this when it says the
// later parts join before that line break.
QString pageText(const QString &fragment, PageHead head)
{
    return withCrLfLineBreaks(headText(head) + kBodyOpening + fragment + kBodyClosing) + QStringLiteral("\r\n");
}

// As an example, take firstBlocks 2, blocksPerPart 3 and seven boxes with no element left open.
// Boxes 1 and 2 are skipped. At box 3 the text before it is read, a split is made, and wanted
// becomes 2 + 3 = 5. Boxes 4 and 5 are skipped. At box 6 there is another split, and wanted
// becomes 8. The result is a first page with boxes 1–2 and later parts 3–5 and 6–7.
PageInParts pageInParts(const QString &fragment, PageHead head, int firstBlocks, int blocksPerPart)
{
    const QString body = withCrLfLineBreaks(fragment);
    static const QString blockOpening = QStringLiteral("<div class=\"wk\"");
    QVector<qsizetype> splits;  // where the first page ends and each later part
    OpenElements elements;
    qsizetype read = 0;
    int blocks = 0, wanted = firstBlocks;
    // Searching from at + 1 keeps the same match from being found again.
    for (qsizetype at = body.indexOf(blockOpening); at >= 0; at = body.indexOf(blockOpening, at + 1)) {
        if (++blocks <= wanted)
            continue;
        // Only the text since the last read is fed to OpenElements, so its state carries across
        // calls. `read` does not move while boxes are skipped, which means skipped text is still
        // read later and never missed.
        elements.read(QStringView(body).mid(read, at - read));
        read = at;
        // If an element is still open, the split moves to the next box, which makes the current
        // part a little longer.
        if (!elements.allClosed())
            continue;
        splits << at;
        // The box at `at` is number `blocks` and begins the new part, so that part runs through
        // box blocks - 1 + blocksPerPart.
        wanted = blocks - 1 + blocksPerPart;
    }
    // Too few boxes leaves the whole fragment as one page.
    if (splits.isEmpty())
        return {pageText(body, head), {}};
    // An element open at the end takes the page's closing line break in: the
    // first page's line break, which stays where it is, could not follow it.
    elements.read(QStringView(body).mid(read));
    if (!elements.allClosed())
        return {pageText(body, head), {}};
    // Only the first piece becomes a page, with its own body closing. `body` is already CR LF, so
    // pageText does not change its text again.
    PageInParts parts{pageText(body.left(splits.first()), head), {}};
    // The end of the body is added as a last split point, so the final part runs to the end.
    splits << body.size();
    for (qsizetype i = 1; i < splits.size(); ++i)
        parts.laterParts << body.mid(splits[i - 1], splits[i] - splits[i - 1]);
    return parts;
}

QString questionBlockRendering()
{
    return QStringLiteral(".wk{content-visibility:auto;contain-intrinsic-size:auto 160px;}");
}

}  // namespace lc
