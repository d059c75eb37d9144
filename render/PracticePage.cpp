// Page text is built by concatenation: one allocation per expression.
#define QT_USE_QSTRINGBUILDER
#include "render/PracticePage.h"
#include "render/QuestionPieces.h"
#include "store/DmSqlite.h"
#include <algorithm>
#include <climits>

namespace lc {

namespace {

const QString kCaseLevels = QStringLiteral("ICOM_ALL_LEVEL_TABLE");
const QString kExerciseLevels = QStringLiteral("ICOM_EXERCISE_LEVEL_TABLE");
const QString kBTypeLevels = QStringLiteral("ICOM_B_RADIO_LEVEL_TABLE");

const QString kCaseStemsSql = QStringLiteral(
    "select * from ICOM_ALL_LEVEL_TABLE where UPPER_LEVEL_ID = -1 and TREE_ID=? order by config_id,LEVEL_CODE");
const QString kBTypeStemsSql = QStringLiteral(
    "select * from ICOM_B_RADIO_LEVEL_TABLE where UPPER_LEVEL_ID =-1 and TREE_ID=? order by config_id,LEVEL_CODE");
const QString kSubjectiveRowsSql =
    QStringLiteral("select * from ICOM_MAIN_LEVEL_TABLE where  TREE_ID=? order by config_id,LEVEL_CODE");
const QString kExerciseRowsSql =
    QStringLiteral("select * from ICOM_EXERCISE_LEVEL_TABLE where TREE_ID=? order by level_type,LEVEL_CODE");
const QString kExerciseOptionsSql = optionsSql(QStringLiteral("ICOM_EXERCISE_QUESTION_TABLE"));
// The options of an exercise group's sub-question: a statement of its own,
// with two blanks before "where".
const QString kExerciseSubOptionsSql =
    QStringLiteral("select * from ICOM_EXERCISE_QUESTION_TABLE  where LEVEL_ID=? order by QUESTION_CODE");
const QString kTitleSql = QStringLiteral(
    "select SUBJECT_TYPE_TITLE from ICOM_SUBJECT_TYPE_CONFIG b,ICOM_SUBJECT_TYPE_TABLE c where b.CONFIG_ID=? and  "
    "b.SUBJECT_TYPE_ID = c.SUBJECT_TYPE_ID ");

// Section titles stand in a box of their own above choice questions and as
// a bold paragraph above B-type and subjective questions.
enum class TitleForm { Boxed, Paragraph };

// The title of section `configId`; nothing when no section has that id (an
// empty config_id included).
QString sectionTitle(TDm_Sqlite &dm, const QString &configId, TitleForm form)
{
    const Query &found = dm.Qry_Temp.open(kTitleSql, {configId});
    if (found.eof())
        return {};
    const QString title = QStringLiteral("<p><b>") + found.asString(0) + QStringLiteral("</b></p>");
    return form == TitleForm::Boxed
               ? QStringLiteral("<div style=\"font-size:18px\">") + title + QStringLiteral("</div>")
               : title;
}

// The one title of a page that lists a single kind: that of its first row.
QString firstRowTitle(TDm_Sqlite &dm, const Query &rows, TitleForm form)
{
    return rows.eof() ? QString() : sectionTitle(dm, rows.asString(QStringLiteral("config_id")), form);
}

// The literal differences between the choice questions of the three
// practice renderers: the span inside the box and the inputs' name opening.
struct ChoiceLayout {
    QString spanOpening;
    QString nameOpening;
};
const ChoiceLayout kSingleMultiLayout{QStringLiteral("<span  style=\"font-size:16px\"  id=problem_"),
                                      QStringLiteral(" name=\"answer_")};
const ChoiceLayout kCaseLayout{QStringLiteral("<span   style=\"font-size:16px\" id=problem_"),
                               QStringLiteral("  name=\"answer_")};
const ChoiceLayout kExerciseLayout{QStringLiteral("<span  style=\"font-size:18px\" id=problem_"),
                                   QStringLiteral("  name=\"answer_")};

// A choice question in its box, anchored "point_" + number for the
// navigation buttons; a click on an option reports number and id with the
// stat command link after the answer script has marked the result.
QString practiceChoice(const PageContext &page, const Query &question, const ChoiceLayout &layout,
                       const QString &optionsSql, InputKind inputs)
{
    const QString id = question.asString(QStringLiteral("LEVEL_ID"));
    const QString code = question.asString(QStringLiteral("LEVEL_CODE"));
    const OptionForm form{QLatin1Char(';')
                              + commandScript(QStringLiteral("http://stat") + code + QLatin1Char('_') + id),
                          layout.nameOpening};
    return QStringLiteral("<div class=\"wk\"  style=\"font-size:16px\" id = point_") + code + QLatin1Char('>')
           + stemSpan(layout.spanOpening, id, code, question.asString(QStringLiteral("LEVEL_VALUE")))
           + choiceQuestionRest(page, question, optionsSql, inputs, form);
}

// An open question: stem, a text area `cols` wide, buttons and explanation.
QString subjectiveQuestion(const PageContext &page, const Query &question, const QString &cols)
{
    const QString id = question.asString(QStringLiteral("LEVEL_ID"));
    return plainStemSpan(question) + QStringLiteral("<textarea rows=\"3\" cols=\"") + cols
           + QStringLiteral("\"></textarea>")
           + questionTail(page, id, subjectiveAnswerBlock(id, question.asString(QStringLiteral("EXPLAIN_VALUE"))),
                          false);
}

// The drop-down entries of a B-type stem's shared options: letters A to O,
// at most fifteen.
QString bTypeLetters(qint64 answerCount)
{
    QString html;
    for (const QChar letter : QStringLiteral("ABCDEFGHIJKLMNO").left(int(std::clamp<qint64>(answerCount, 0, 15))))
        html += QStringLiteral("<option value=\"") + letter + QStringLiteral("\">") + letter + QLatin1Char(' ');
    return html;
}

// A B-type sub-question, answered by choosing a letter from the drop-down;
// only the B-type chapter's list marks the result when it changes.
QString bTypeQuestion(const PageContext &page, const Query &sub, const QString &letters, bool marksResult)
{
    const QString id = sub.asString(QStringLiteral("LEVEL_ID"));
    return QStringLiteral(" <select name=\"cars\"")
           + (marksResult ? QStringLiteral(" onchange=\"B_radio_select(this)\"") : QString())
           + QStringLiteral(" id=\"problem_") + id + QStringLiteral("\"> <option value=\"daan\" selected>答案 ")
           + letters + QStringLiteral("</select><span>")
           + numberedStem(sub.asString(QStringLiteral("LEVEL_CODE")), sub.asString(QStringLiteral("LEVEL_VALUE")))
           + QStringLiteral("</span>") + resultMarker(id)
           + questionTail(page, id,
                          bTypeAnswerBlock(id, sub.asString(QStringLiteral("ANSWER")),
                                           sub.asString(QStringLiteral("EXPLAIN_VALUE"))),
                          false);
}

// A B-type stem with its shared options and its sub-questions.
QString bTypeGroup(const PageContext &page, const Query &stem, const QString &subsSql, bool marksResult)
{
    const QString letters = bTypeLetters(stem.asInt(QStringLiteral("Answer_Count")));
    return QStringLiteral("<p>") + stem.asString(QStringLiteral("LEVEL_VALUE")) + QStringLiteral("</p>")
           + eachSubQuestion(page, subsSql, stem.asString(QStringLiteral("LEVEL_ID")),
                             [&](const Query &sub) { return bTypeQuestion(page, sub, letters, marksResult); });
}

QString singleMultiProblem(const PageContext &page, const QString &treeId)
{
    const ChoiceTables &tables = *choiceTables(page.tableFlag);
    const QString options = optionsSql(tables.options);
    Query &rows = page.dm.Qry_Detail_Content.open(chapterRowsSql(tables.levels), {treeId});
    QString html = firstRowTitle(page.dm, rows, TitleForm::Boxed);
    for (; !rows.eof(); rows.next())
        html += practiceChoice(page, rows, kSingleMultiLayout, options, tables.inputs);
    return html;
}

// Stems with their sub-questions, all answered in the stem's answer mode.
QString caseAnalyse(const PageContext &page, const QString &treeId)
{
    const QString subsSql = subQuestionsSql(kCaseLevels);
    const QString options = optionsSql(QStringLiteral("ICOM_ALL_QUESTION_TABLE"));
    Query &stems = page.dm.Qry_Detail_Content.open(kCaseStemsSql, {treeId});
    QString html = firstRowTitle(page.dm, stems, TitleForm::Boxed);
    for (; !stems.eof(); stems.next()) {
        const InputKind inputs = answerModeInputs(stems);
        html += QStringLiteral("<div style=\"font-size:18px\"><p>") + stems.asString(QStringLiteral("LEVEL_VALUE"))
                + QStringLiteral("</p></div>")
                + eachSubQuestion(page, subsSql, stems.asString(QStringLiteral("LEVEL_ID")), [&](const Query &sub) {
                      return practiceChoice(page, sub, kCaseLayout, options, inputs);
                  });
    }
    return html;
}

QString bRadio(const PageContext &page, const QString &treeId)
{
    const QString subsSql = subQuestionsSql(kBTypeLevels);
    Query &stems = page.dm.Qry_Detail_Content.open(kBTypeStemsSql, {treeId});
    QString html = firstRowTitle(page.dm, stems, TitleForm::Paragraph);
    for (; !stems.eof(); stems.next())
        html += bTypeGroup(page, stems, subsSql, true);
    return html;
}

// Every row of the chapter, stems and sub-questions alike.
QString subjective(const PageContext &page, const QString &treeId)
{
    Query &rows = page.dm.Qry_Detail_Content.open(kSubjectiveRowsSql, {treeId});
    QString html = firstRowTitle(page.dm, rows, TitleForm::Paragraph);
    for (; !rows.eof(); rows.next())
        html += subjectiveQuestion(page, rows, QStringLiteral("40"));
    return html;
}

QString exerciseCaseGroup(const PageContext &page, const Query &stem, InputKind inputs)
{
    return QStringLiteral("<div style=\"font-size:18px\"><p><b> ") + stem.asString(QStringLiteral("LEVEL_VALUE"))
           + QStringLiteral("</b></p></div>")
           + eachSubQuestion(page, subQuestionsSql(kExerciseLevels), stem.asString(QStringLiteral("LEVEL_ID")),
                             [&](const Query &sub) {
                                 return practiceChoice(page, sub, kExerciseLayout, kExerciseSubOptionsSql, inputs);
                             });
}

QString exerciseSubjectiveGroup(const PageContext &page, const Query &stem)
{
    return QStringLiteral("<p>") + stem.asString(QStringLiteral("LEVEL_VALUE")) + QStringLiteral("</p>")
           + eachSubQuestion(page, subQuestionsSql(kExerciseLevels), stem.asString(QStringLiteral("LEVEL_ID")),
                             [&](const Query &sub) { return subjectiveQuestion(page, sub, QStringLiteral("20")); });
}

// One row of a mixed exercise by its own kind. Groups are shown from their
// stem row, so sub-question rows, like rows of unknown kinds, add nothing.
QString exerciseRow(const PageContext &page, const Query &row, qint64 kind)
{
    const bool isStem = row.asString(QStringLiteral("UPPER_LEVEL_ID")) == QLatin1String("-1");
    switch (kind) {
    case 1: return practiceChoice(page, row, kExerciseLayout, kExerciseOptionsSql, InputKind::Radio);
    case 2: return practiceChoice(page, row, kExerciseLayout, kExerciseOptionsSql, InputKind::Checkbox);
    case 3: return isStem ? exerciseCaseGroup(page, row, InputKind::Radio) : QString();
    case 7: return isStem ? exerciseCaseGroup(page, row, InputKind::Checkbox) : QString();
    case 6: return isStem ? exerciseSubjectiveGroup(page, row) : QString();
    case 8: return isStem ? bTypeGroup(page, row, subQuestionsSql(kExerciseLevels), false) : QString();
    }
    return {};
}

// Rows of every kind in kind order; a section title before the first row of
// each run of rows that share a config_id.
QString exercise(const PageContext &page, const QString &treeId)
{
    QString html;
    std::optional<QString> titledConfig;
    Query &rows = page.dm.Qry_Detail_Content.open(kExerciseRowsSql, {treeId});
    for (; !rows.eof(); rows.next()) {
        const qint64 kind = rows.asInt(QStringLiteral("level_type"));
        const QString config = rows.asString(QStringLiteral("config_id"));
        if (titledConfig != config) {
            titledConfig = config;
            html += sectionTitle(page.dm, config, TitleForm::Boxed);
        }
        html += exerciseRow(page, rows, kind);
    }
    return html;
}

// First-row top = topPosition + iHtoH; row pitch = question count + iHtoH.
struct NavigationRows {
    int upToTotal;
    int topPosition;
    int iHtoH;
};
constexpr NavigationRows kNavigationRows[] = {
    {20, 96, 15},   {30, 105, 5},   {50, 110, 0},    {60, 130, -20},  {70, 140, -30},
    {80, 150, -40}, {90, 170, -55}, {100, 180, -60}, {110, 180, -70}, {INT_MAX, 200, -90},
};

}  // namespace

std::optional<QString> practiceFragment(TDm_Sqlite &dm, int levelType, const QString &treeId)
{
    const PageContext page{dm, QString::number(levelType), BarOwner::Practice};
    switch (levelType) {
    case 1:
    case 2: return singleMultiProblem(page, treeId);
    case 3: return caseAnalyse(page, treeId);
    case 4: return exercise(page, treeId);
    case 6: return subjective(page, treeId);
    case 8: return bRadio(page, treeId);
    }
    return std::nullopt;
}

QVector<QRect> navigationButtons(int total)
{
    const NavigationRows rows = *std::find_if(std::begin(kNavigationRows), std::end(kNavigationRows),
                                              [&](const NavigationRows &r) { return total <= r.upToTotal; });
    // The row pitch grows with the number of questions; it never drops below
    // the column pitch, so that rows of 27-pixel buttons never overlap.
    const int pitch = std::max(total + rows.iHtoH, 30);
    QVector<QRect> buttons;
    for (int i = 0; i < total; ++i)
        buttons << QRect(i % 6 * 30 + 10, rows.topPosition + rows.iHtoH + i / 6 * pitch, 27, 27);
    return buttons;
}

}  // namespace lc
