// Page text is built by concatenation: one allocation per expression.
#define QT_USE_QSTRINGBUILDER
#include "render/StudyQuestion.h"
#include "render/QuestionPieces.h"
#include "store/DataModule.h"

namespace lc {

namespace {

const QuestionTables &kCase = questionTables(QuestionKind::CaseAnalysis);
const QuestionTables &kExercise = questionTables(QuestionKind::MixedExercise);

// An option input up to the value of its name: a stand-alone question has two
// blanks before name=, a sub-question below a stem one.
const QString kStandAloneInput = QStringLiteral("<input  style=\"cursor:hand;\"  name=\"answer_");
const QString kSubQuestionInput = QStringLiteral("<input  style=\"cursor:hand;\" name=\"answer_");

QString paragraph(const QString &text) { return QStringLiteral("<p>") + text + QStringLiteral("</p>"); }

// A question row by its id.
Query questionRow(Connection &db, QLatin1String table, const QVariant &levelId)
{
    Query row(db);
    row.open(QStringLiteral("select * from ") + table + QStringLiteral(" where level_id=?"), {levelId});
    return row;
}

// The stem of a sub-question, a row of the same table.
Query stemOf(Connection &db, QLatin1String table, const Query &sub)
{
    return questionRow(db, table, sub.value(QStringLiteral("UPPER_LEVEL_ID")));
}

QString stemParagraph(Connection &db, QLatin1String table, const Query &sub)
{
    return paragraph(stemOf(db, table, sub).asString(QStringLiteral("LEVEL_VALUE")));
}

// One input per option of the question, without a click action.
QString readOnlyOptions(Connection &db, const QString &questionId, QLatin1String optionTable, InputKind inputs,
                        const QString &inputOpening)
{
    if (inputs == InputKind::None)
        return {};
    const QString type = inputs == InputKind::Radio ? QStringLiteral("radio") : QStringLiteral("checkbox");
    QString html;
    Query option(db);
    for (option.open(optionsSql(optionTable), {questionId}); !option.eof(); option.next()) {
        const QString letter = option.asString(QStringLiteral("QUESTION_CODE"));
        html += inputOpening + questionId + QStringLiteral("\"  id=\"answer_select_")
                + option.asString(QStringLiteral("QUESTION_ID")) + QStringLiteral("\" type=\"") + type
                + QStringLiteral("\" value=\"") + letter + QStringLiteral("\" />") + letter + QStringLiteral("、")
                + option.asString(QStringLiteral("QUESTION_VALUE")) + QStringLiteral("</br></br>");
    }
    return html;
}

// The question's numbered text, then its options.
QString questionWithOptions(Connection &db, const Query &question, QLatin1String optionTable, InputKind inputs,
                            const QString &inputOpening)
{
    const QString head = plainStemSpan(question);
    return head + readOnlyOptions(db, question.asString(QStringLiteral("LEVEL_ID")), optionTable, inputs, inputOpening);
}

// The answer mode of a case stem: empty counts as 0, one right option.
InputKind caseStemInputs(const Query &stem)
{
    if (stem.asString(QStringLiteral("level_type")).isEmpty())
        return InputKind::Radio;
    switch (stem.asInt(QStringLiteral("level_type"))) {
    case 0: return InputKind::Radio;
    case 1: return InputKind::Checkbox;
    }
    return InputKind::None;
}

QString caseSubQuestion(Connection &db, const Query &sub)
{
    const Query stem = stemOf(db, kCase.levels, sub);
    const QString stemText = paragraph(stem.asString(QStringLiteral("LEVEL_VALUE")));
    return stemText + questionWithOptions(db, sub, kCase.options, caseStemInputs(stem), kSubQuestionInput);
}

// A subjective or B-type row: a sub-question below its stem, a stem alone.
QString openQuestion(Connection &db, QLatin1String table, const Query &row)
{
    if (row.asInt(QStringLiteral("UPPER_LEVEL_ID")) == -1)
        return paragraph(row.asString(QStringLiteral("LEVEL_VALUE")));
    const QString stemText = stemParagraph(db, table, row);
    return stemText + plainStemSpan(row);
}

// An exercise row by its own kind: 1 and 2 stand alone, 3 and 7 are
// sub-questions of a group, 6 and 8 open questions under their stem.
QString exerciseItem(Connection &db, const Query &item)
{
    switch (item.asInt(QStringLiteral("level_type"))) {
    case 1: return questionWithOptions(db, item, kExercise.options, InputKind::Radio, kStandAloneInput);
    case 2: return questionWithOptions(db, item, kExercise.options, InputKind::Checkbox, kStandAloneInput);
    case 3:
    case 7: {
        const QString stemText = stemParagraph(db, kExercise.levels, item);
        const InputKind inputs = item.asInt(QStringLiteral("level_type")) == 3 ? InputKind::Radio : InputKind::Checkbox;
        return stemText + questionWithOptions(db, item, kExercise.options, inputs, kSubQuestionInput);
    }
    case 6:
    case 8: return openQuestion(db, kExercise.levels, item);
    }
    return {};
}

}  // namespace

QString studyQuestionFragment(DataModule &dm, qint64 levelId, QuestionKind kind)
{
    Connection &db = dm.connection;
    const QuestionTables &tables = questionTables(kind);
    const Query question = questionRow(db, tables.levels, levelId);
    if (question.eof())
        return {};
    switch (kind) {
    case QuestionKind::SingleChoice:
    case QuestionKind::MultipleChoice:
        return questionWithOptions(db, question, tables.options, tables.inputs, kStandAloneInput);
    case QuestionKind::CaseAnalysis: return caseSubQuestion(db, question);
    case QuestionKind::MixedExercise: return exerciseItem(db, question);
    case QuestionKind::Subjective:
    case QuestionKind::BType: return openQuestion(db, tables.levels, question);
    }
    Q_UNREACHABLE();
}

}  // namespace lc
