// Page text is built by concatenation: one allocation per expression.
#define QT_USE_QSTRINGBUILDER
#include "render/QuestionPieces.h"
#include "store/DataModule.h"

namespace lc {

namespace {

// One of the three buttons that request a command link with the question id.
QString commandButton(const QString &elementPrefix, const QString &linkPrefix, const QString &id,
                      const QString &gapBeforeType, const QString &caption)
{
    return QStringLiteral("name=\"\" id =\"") + elementPrefix + id + QStringLiteral("\" onclick=\"")
           + commandScript(linkPrefix + id) + QLatin1Char('"') + gapBeforeType
           + QStringLiteral("type=\"button\" value=\"") + caption + QStringLiteral("\" />");
}

// Reading the value first makes a missing column fail here with DbError, before its index is
// stored and used for every option row.
int requiredField(const Query &q, const QString &name)
{
    q.value(name);  // throws DbError when the statement has no such column
    return q.fieldIndex(name);
}

// The current option row, its columns looked up once per question rather
// than once per read: a page reads thousands of option rows.
struct OptionRow {
    // Resolves the four column indexes once, against the statement that is currently open, so the
    // query must already be open when this is built. Only a reference to the query is kept, so
    // every read follows whichever row next() has moved the query to, and the query must outlive
    // this object.
    explicit OptionRow(const Query &options)
        : rows(options), code(requiredField(options, QStringLiteral("QUESTION_CODE"))),
          id(requiredField(options, QStringLiteral("QUESTION_ID"))),
          text(requiredField(options, QStringLiteral("QUESTION_VALUE"))),
          right(requiredField(options, QStringLiteral("IF_RIGHT")))
    {}
    QString letter() const { return rows.asString(code); }
    // Only the exact text "1" marks a right option; any other value counts as wrong.
    bool isRight() const { return rows.asString(right) == QLatin1String("1"); }

    const Query &rows;
    int code, id, text, right;
};

// An option is ticked when its letter is non-empty and its upper-case form is in form.ticked, so
// letter "b" is checked when the set holds "B". The name is nameOpening plus the question id,
// which puts all radios of one question in one group. The element id comes from the option's
// QUESTION_ID, and the label reads as the letter, "、", then the option text.
QString optionInput(InputKind kind, const OptionForm &form, const QString &questionId, const OptionRow &option)
{
    const bool radio = kind == InputKind::Radio;
    const QString letter = option.letter();
    const bool ticked = !letter.isEmpty() && form.ticked.contains(letter.toUpper());
    return QStringLiteral("<input ") + (ticked ? QStringLiteral("checked=\"true\" ") : QString())
           + (form.readOnly ? QStringLiteral(" disabled ") : QString())
           + QStringLiteral(" style=\"cursor:hand;\" onclick=") + form.onclickOpening
           + (radio ? QStringLiteral("selectAnswer(this)") : QStringLiteral("selectCheckboxAnswer(this)"))
           + form.onclickTail + form.nameOpening + questionId + QStringLiteral("\"  id=\"answer_select_")
           + option.rows.asString(option.id) + QStringLiteral("\" type=\"")
           + (radio ? QStringLiteral("radio") : QStringLiteral("checkbox")) + QStringLiteral("\" value=\"") + letter
           + QStringLiteral("\" />") + letter + QStringLiteral("、") + option.rows.asString(option.text)
           + QStringLiteral("</br></br>");
}

// The block's id is answer_result_<id>, the element the show-answer button toggles. It is hidden
// unless hidden is false, and it closes a table cell and row that the caller must have opened.
QString answerBlock(const QString &background, const QString &id, const QString &value, const QString &text,
                    bool hidden = true)
{
    return QStringLiteral("<DIV style=\"") + (hidden ? QStringLiteral("DISPLAY: none;") : QString())
           + QStringLiteral("background-color:") + background + QStringLiteral("\" id=answer_result_") + id
           + QStringLiteral(" class=Answer value=\"") + value + QStringLiteral("\">") + text
           + QStringLiteral("</DIV></TD></TR>");
}

QString explanationParagraph(const QString &explain)
{
    return QStringLiteral("<p>答案解析：") + explain + QStringLiteral("</p>");
}

// An explanation containing "null", or exactly "略", means there is none.
bool hasExplanation(const QString &explain)
{
    return !explain.contains(QLatin1String("null")) && explain != QStringLiteral("略");
}

// Opens page.lookup, which discards any earlier result held there. The question counts as in the
// collection when the count for this collection, id and page kind is non-zero.
bool inCollection(PageContext &page, CollectionKind collection, const QString &id)
{
    return page.lookup.open(kCollectionCountSql, {code(collection), id, code(page.kind)}).asInt(0) != 0;
}

}  // namespace

// The Shared owner puts three spaces after each button's class attribute, and any other owner puts
// two. The first button toggles answer_result_<id>, and the other three navigate to the ctfk, ctsc
// and note links with the id appended. The collect and notes captions come from the caller, which
// is how questionTail swaps them.
QString PublicFourButton(const QString &id, const QString &shouCang, const QString &exist_notes, BarOwner owner)
{
    const QString input = QStringLiteral("<input onfocus=\"this.blur()\" class=\"button\"")
                          + QString(owner == BarOwner::Shared ? 3 : 2, QLatin1Char(' '));
    return QStringLiteral("<div style=\" width:100%; margin:0px auto; text-align:right;\">") + input
           + QStringLiteral("id=\"display_answer_") + id
           + QStringLiteral("\" name=\"\" type=\"button\" value=\"显示答案\" onclick='showAnswer(this,\"answer_result_")
           + id + QStringLiteral("\")'; />") + input
           + commandButton(QStringLiteral("scbt_"), QStringLiteral("http://ctfk"), id, QStringLiteral(" "), shouCang)
           + input
           + commandButton(QStringLiteral("errorProblem_"), QStringLiteral("http://ctsc"), id, QStringLiteral("  "),
                           QStringLiteral("错题反馈"))
           + input
           + commandButton(QStringLiteral("notes_"), QStringLiteral("http://note"), id, QStringLiteral("  "),
                           exist_notes)
           + QStringLiteral(" </div>");
}

QString commandScript(const QString &link)
{
    return QStringLiteral("window.location.href='") + link + QLatin1Char('\'');
}

// For example, code "3" and stem "X" give "3、&nbsp&nbspX".
QString numberedStem(const QString &code, const QString &stem) { return code + QStringLiteral("、&nbsp&nbsp") + stem; }

QString hiddenValue(const QString &element, const QString &id, const QString &value)
{
    return QStringLiteral("<div  style=\"DISPLAY: none\" value=\"") + value + QStringLiteral("\" id=\"") + element + id
           + QStringLiteral("\"></div>");
}

// The hidden result_<id> div starts as "error". The trailing </span> closes the span that
// stemSpan's opening started.
QString resultMarker(const QString &id)
{
    return hiddenValue(QStringLiteral("result_"), id, QStringLiteral("error")) + QStringLiteral("</span>");
}

// The id is appended directly after spanOpening and followed by "><p>", so spanOpening must end
// where the id completes its attribute.
QString stemSpan(const QString &spanOpening, const QString &id, const QString &code, const QString &stem)
{
    return spanOpening + id + QStringLiteral("><p>") + numberedStem(code, stem) + QStringLiteral("</p>")
           + resultMarker(id);
}

QString plainStemSpan(const Query &question)
{
    return stemSpan(kPlainSpanOpening, question.asString(QStringLiteral("LEVEL_ID")),
                    question.asString(QStringLiteral("LEVEL_CODE")), question.asString(QStringLiteral("LEVEL_VALUE")));
}

// An empty level_type gives check boxes, 0 gives radios and 1 gives check boxes. Any other number
// gives None, and then choiceOptions writes no inputs but still collects the right letters.
InputKind answerModeInputs(const Query &row)
{
    if (row.asString(QStringLiteral("level_type")).isEmpty())
        return InputKind::Checkbox;
    switch (row.asInt(QStringLiteral("level_type"))) {
    case 0: return InputKind::Radio;
    case 1: return InputKind::Checkbox;
    default: return InputKind::None;
    }
}

OptionForm sharedOptionForm() { return {QString(), QStringLiteral(" name=\"answer_")}; }

// Without any right option no block is written at all, so the show-answer button has no
// answer_result_ element to show. Right codes "AC" give value "AC".
QString choiceAnswerBlock(const QString &id, const QString &rightCodes, const QString &explain)
{
    if (rightCodes.isEmpty())
        return {};
    return answerBlock(QStringLiteral("#CCE7F5"), id, rightCodes,
                       QStringLiteral("正确答案：") + rightCodes
                           + (hasExplanation(explain) ? explanationParagraph(explain) : QString()));
}

// Unlike the choice block, the explanation paragraph is added even when hasExplanation would
// reject it.
QString bTypeAnswerBlock(const QString &id, const QString &answer, const QString &explain)
{
    return answerBlock(QStringLiteral("#eff9ff"), id, answer,
                       QStringLiteral("正确答案：") + answer + explanationParagraph(explain));
}

// The explanation follows the right codes inline after two non-breaking spaces, and it is not
// checked with hasExplanation.
QString examAnswerBlock(const QString &id, const QString &rightCodes, const QString &explain)
{
    return answerBlock(QStringLiteral("#eff9ff"), id, rightCodes,
                       QStringLiteral("正确答案：") + rightCodes + QStringLiteral("&nbsp&nbsp") + explain);
}

// This block is written visible. An empty choice reads as "未作答".
QString examReviewBlock(const QString &id, const QString &chosen, const QString &rightCodes, const QString &explain)
{
    const QString text = QStringLiteral("您的答案：") + (chosen.isEmpty() ? QStringLiteral("未作答") : chosen)
                         + QStringLiteral("&nbsp;&nbsp;正确答案：") + rightCodes
                         + (hasExplanation(explain) ? explanationParagraph(explain) : QString());
    return answerBlock(QStringLiteral("#eff9ff"), id, rightCodes, text, false);
}

QString subjectiveAnswerBlock(const QString &id, const QString &explain)
{
    return answerBlock(QStringLiteral("#eff9ff"), id, QString(), QStringLiteral("答案解析：") + explain);
}

// Each query has its own cursor on the shared connection, so the nested loops over chapter rows,
// sub-questions and options, plus the single lookups, do not reset one another.
PageContext::PageContext(DataModule &dm, QuestionKind kind, BarOwner bar)
    : kind(kind), bar(bar), rows(dm.connection), subQuestions(dm.connection), options(dm.connection),
      lookup(dm.connection)
{}

// Each question costs two lookups on page.lookup. closesBox adds the </div> that closes the box
// the caller opened before the stem.
QString questionTail(PageContext &page, const QString &id, const QString &answerBlock, bool closesBox)
{
    const QString collect =
        inCollection(page, CollectionKind::Collected, id) ? QStringLiteral("取消收藏") : QStringLiteral("收藏本题");
    const QString notes =
        inCollection(page, CollectionKind::Notes, id) ? QStringLiteral("查看笔记") : QStringLiteral("添加笔记");
    return PublicFourButton(id, collect, notes, page.bar) + answerBlock
           + (closesBox ? QStringLiteral("</div>") : QString());
}

// The options are read first, because the answer block is built from the right letters they
// collect.
QString choiceQuestionRest(PageContext &page, const Query &question, const QString &optionsSql, InputKind inputs,
                           const OptionForm &form)
{
    const QString id = question.asString(QStringLiteral("LEVEL_ID"));
    const ChoiceOptions options = choiceOptions(page.options, optionsSql, id, id, inputs, form);
    const QString answer =
        choiceAnswerBlock(id, options.rightCodes, question.asString(QStringLiteral("EXPLAIN_VALUE")));
    return options.inputs + questionTail(page, id, answer, true);
}

// The query is reopened, so whatever it held before is lost. levelId selects the options and
// inputId names the inputs; choiceQuestionRest passes the same id for both.
ChoiceOptions choiceOptions(Query &options, const QString &optionsSql, const QString &levelId, const QString &inputId,
                            InputKind inputs, const OptionForm &form)
{
    ChoiceOptions result;
    options.open(optionsSql, {levelId});
    // The OptionRow is built once, after open, so its column indexes belong to this statement, and
    // it tracks each row as next() advances.
    for (const OptionRow option(options); !options.eof(); options.next()) {
        if (inputs != InputKind::None)
            result.inputs += optionInput(inputs, form, inputId, option);
        if (option.isRight())
            result.rightCodes += option.letter();
    }
    return result;
}

// The loop runs on page.subQuestions, so render must not reopen that query or the loop's cursor is
// reset; render may use the options and lookup queries.
QString eachSubQuestion(PageContext &page, const QString &subsSql, const QString &stemId,
                        const std::function<QString(const Query &sub)> &render)
{
    QString html;
    for (Query &sub = page.subQuestions.open(subsSql, {stemId}); !sub.eof(); sub.next())
        html += render(sub);
    return html;
}

QString chapterRowsSql(QLatin1String levelTable)
{
    // The order is config_id first, then LEVEL_CODE within it.
    return QStringLiteral("select * from ") + levelTable
           + QStringLiteral(" where TREE_ID=? order by config_id,LEVEL_CODE");
}

QString subQuestionsSql(QLatin1String levelTable)
{
    return QStringLiteral("select * from ") + levelTable
           + QStringLiteral(" where UPPER_LEVEL_ID=? order by config_id,LEVEL_CODE");
}

QString optionsSql(QLatin1String optionTable)
{
    // Options come out ordered by QUESTION_CODE, so the right codes that choiceOptions
    // concatenates follow that order.
    return QStringLiteral("select * from ") + optionTable + QStringLiteral(" where LEVEL_ID=? order by QUESTION_CODE");
}

}  // namespace lc
