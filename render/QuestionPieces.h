#pragma once
#include "base/Kinds.h"
#include "store/Query.h"
#include <QString>
#include <functional>

// The pieces every question page is made of: the question head, the option
// inputs, the answer block, the collect and notes captions and the button
// bar. The practice page and the collections view differ only in a few
// literal details, which the parameters here carry.

namespace lc {

class DataModule;

// Whose button bar: the shared renderers write three blanks after
// class="button", the practice window two.
enum class BarOwner { Shared, Practice };

// The four buttons under a question: 显示答案, the collect button (caption
// shouCang), 错题反馈 and the notes button (caption exist_notes). The last
// three request the command links ctfk, ctsc and note followed by the id.
QString PublicFourButton(const QString &id, const QString &shouCang, const QString &exist_notes,
                         BarOwner owner = BarOwner::Shared);

// A click or change handler's request of a command link. Chromium has no
// function-call form of window.location.href, so the link is assigned.
QString commandScript(const QString &link);

// "number、&nbsp&nbsp" + stem, the visible text of every question.
QString numberedStem(const QString &code, const QString &stem);

// A hidden element whose "value" a page script sets and the window reads:
// `element` + id, starting as `value`.
QString hiddenValue(const QString &element, const QString &id, const QString &value);

// The hidden element the answer scripts mark "right" or "error", followed by
// the closing tag of the span the question head opened.
QString resultMarker(const QString &id);

// The span around a question's number and stem with its result marker.
// `spanOpening` ends in "id=problem_"; the id follows it.
QString stemSpan(const QString &spanOpening, const QString &id, const QString &code, const QString &stem);
// The opening of the plain span: collections view and subjective questions.
inline const QString kPlainSpanOpening = QStringLiteral("<span id=problem_");

// The row's LEVEL_ID, LEVEL_CODE and LEVEL_VALUE as a plain stem span.
QString plainStemSpan(const Query &question);

// The inputs a case-analysis answer mode (`level_type` of the row) gives: an
// empty value counts as 1; 0 radio buttons, 1 check boxes, any other number
// none. A value that is not a number throws DbError.
InputKind answerModeInputs(const Query &row);

// How the option inputs of one question are written: what follows the
// answer script in the click handler and the name attribute's opening; the
// click handler's opening quote, if it has one (its tail then closes it); the
// letters whose inputs are ticked when the page is built (upper case).
struct OptionForm {
    QString onclickTail;
    QString nameOpening;
    QString onclickOpening = {};
    QString ticked = {};
    // The options show the answer but cannot be changed (a handed-in paper).
    bool readOnly = false;
};
// The collections view's form: no command link, one blank before name=.
OptionForm sharedOptionForm();

// The answer block of a choice question: the right letters in option order
// and the explanation, unless it says there is none. Empty without letters.
QString choiceAnswerBlock(const QString &id, const QString &rightCodes, const QString &explain);
// B-type: the letter of the right shared option, always with the explanation.
QString bTypeAnswerBlock(const QString &id, const QString &answer, const QString &explain);
// The mock exam's while answering: hidden, with the explanation after the
// right letters.
QString examAnswerBlock(const QString &id, const QString &rightCodes, const QString &explain);
// The mock exam's review: shown, the candidate's letters (未作答 without),
// the right letters and the explanation unless there is none.
QString examReviewBlock(const QString &id, const QString &chosen, const QString &rightCodes, const QString &explain);
// Subjective: the explanation only, with an empty value.
QString subjectiveAnswerBlock(const QString &id, const QString &explain);

// What the questions of one page share: the chapter kind the collection
// look-ups use, the button bar's owner, and a statement of its own for each
// level of rows the page walks, so that no level moves another's rows. The
// statements live as long as the page, so each text is described once.
struct PageContext {
    PageContext(DataModule &dm, QuestionKind kind, BarOwner bar);

    QuestionKind kind;
    BarOwner bar;
    Query rows;          // the chapter's questions or stems
    Query subQuestions;  // the sub-questions of the stem being rendered
    Query options;       // the options of the question being rendered
    Query lookup;        // counts, section titles and single rows
};

// The end of a question: the button bar with its collect and notes captions
// as tbl_collect says, the answer block, and "</div>" when the question was
// opened in its own box.
QString questionTail(PageContext &page, const QString &id, const QString &answerBlock, bool closesBox);

// The inputs of a choice question, one per option row of `optionsSql` with
// the question's LEVEL_ID bound (none for InputKind::None), named "answer_" +
// `inputId`; and the letters of the options marked right, in option order.
struct ChoiceOptions {
    QString inputs;
    QString rightCodes;
};
ChoiceOptions choiceOptions(Query &options, const QString &optionsSql, const QString &levelId, const QString &inputId,
                            InputKind inputs, const OptionForm &form);

// A choice question after its head: one input per option row of
// `optionsSql` (none for InputKind::None), then the question tail with the
// answer block built from the options marked right; closes the box.
QString choiceQuestionRest(PageContext &page, const Query &question, const QString &optionsSql, InputKind inputs,
                           const OptionForm &form);

// The sub-questions of the stem with id `stemId`, each rendered by `render`,
// in the order of `subsSql`.
QString eachSubQuestion(PageContext &page, const QString &subsSql, const QString &stemId,
                        const std::function<QString(const Query &sub)> &render);

// Statements, every value a bound parameter, so that each one is prepared once.
QString chapterRowsSql(QLatin1String levelTable);   // the chapter's rows, TREE_ID bound
QString subQuestionsSql(QLatin1String levelTable);  // a stem's sub-questions, UPPER_LEVEL_ID bound
QString optionsSql(QLatin1String optionTable);      // a question's options, LEVEL_ID bound
// The rows of a collection kind (FUNCTION_TYPE) for a question of a kind,
// bound in this order.
inline const QString kCollectionCountSql =
    QStringLiteral("select count(*) from tbl_collect where FUNCTION_TYPE=? and LEVEL_ID=? and LEVEL_TYPE=?");

}  // namespace lc
