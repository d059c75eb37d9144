// Page text is built by concatenation: one allocation per expression.
#define QT_USE_QSTRINGBUILDER
#include "render/PracticePage.h"
#include "render/QuestionPieces.h"
#include "store/DataModule.h"
#include <algorithm>
#include <climits>

namespace lc {

namespace {

const QuestionTables &kCase = questionTables(QuestionKind::CaseAnalysis);
const QuestionTables &kExercise = questionTables(QuestionKind::MixedExercise);
const QuestionTables &kBType = questionTables(QuestionKind::BType);

// The stems of a chapter of a kind with stems, TREE_ID bound.
QString stemRowsSql(QLatin1String levelTable)
{
    return QStringLiteral("select * from ") + levelTable
           + QStringLiteral(" where UPPER_LEVEL_ID=-1 and TREE_ID=? order by config_id,LEVEL_CODE");
}

// Every row of an exercise chapter, TREE_ID bound: its page lists them by kind.
const QString kExerciseRowsSql = QStringLiteral("select * from ") + kExercise.levels
                                 + QStringLiteral(" where TREE_ID=? order by level_type,LEVEL_CODE");
const QString kExerciseOptionsSql = optionsSql(kExercise.options);
const QString kTitleSql = QStringLiteral(
    "select SUBJECT_TYPE_TITLE from ICOM_SUBJECT_TYPE_CONFIG b,ICOM_SUBJECT_TYPE_TABLE c where b.CONFIG_ID=? and  "
    "b.SUBJECT_TYPE_ID = c.SUBJECT_TYPE_ID ");

// Section titles stand in a box of their own above choice questions and as
// a bold paragraph above B-type and subjective questions.
enum class TitleForm { Boxed, Paragraph };

// The title of section `configId`; nothing when no section has that id (an
// empty config_id included).
QString sectionTitle(PageContext &page, const QString &configId, TitleForm form)
{
    const Query &found = page.lookup.open(kTitleSql, {configId});
    if (found.eof())
        return {};
    const QString title = QStringLiteral("<p><b>") + found.asString(0) + QStringLiteral("</b></p>");
    return form == TitleForm::Boxed
               ? QStringLiteral("<div style=\"font-size:18px\">") + title + QStringLiteral("</div>")
               : title;
}

// The one title of a page that lists a single kind: that of its first row.
QString firstRowTitle(PageContext &page, TitleForm form)
{
    return page.rows.eof() ? QString() : sectionTitle(page, page.rows.asString(QStringLiteral("config_id")), form);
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

// The attribute that anchors a question's box, before its number.
const QString kBoxAnchor = QStringLiteral(" id = point_");

// A choice question in its box, anchored "point_" + number for the
// navigation buttons; a click on an option reports number and id with the
// stat command link after the answer script has marked the result. The
// number is the question's LEVEL_CODE unless `number` is given.
QString practiceChoice(PageContext &page, const Query &question, const ChoiceLayout &layout, const QString &optionsSql,
                       InputKind inputs, const QString &number = {})
{
    const QString id = question.asString(QStringLiteral("LEVEL_ID"));
    const QString code = number.isEmpty() ? question.asString(QStringLiteral("LEVEL_CODE")) : number;
    const OptionForm form{QLatin1Char(';')
                              + commandScript(QStringLiteral("http://stat") + code + QLatin1Char('_') + id),
                          layout.nameOpening};
    return QStringLiteral("<div class=\"wk\"  style=\"font-size:16px\"") + kBoxAnchor + code + QLatin1Char('>')
           + stemSpan(layout.spanOpening, id, code, question.asString(QStringLiteral("LEVEL_VALUE")))
           + choiceQuestionRest(page, question, optionsSql, inputs, form);
}

// An open question: stem, a text area `cols` wide, buttons and explanation.
QString subjectiveQuestion(PageContext &page, const Query &question, const QString &cols)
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
// only the B-type chapter's list marks the result when it changes. The
// number is the question's LEVEL_CODE unless `number` is given.
QString bTypeQuestion(PageContext &page, const Query &sub, const QString &letters, bool marksResult,
                      const QString &number = {})
{
    const QString id = sub.asString(QStringLiteral("LEVEL_ID"));
    return QStringLiteral(" <select name=\"cars\"")
           + (marksResult ? QStringLiteral(" onchange=\"B_radio_select(this)\"") : QString())
           + QStringLiteral(" id=\"problem_") + id + QStringLiteral("\"> <option value=\"daan\" selected>答案 ")
           + letters + QStringLiteral("</select><span>")
           + numberedStem(number.isEmpty() ? sub.asString(QStringLiteral("LEVEL_CODE")) : number,
                          sub.asString(QStringLiteral("LEVEL_VALUE")))
           + QStringLiteral("</span>") + resultMarker(id)
           + questionTail(page, id,
                          bTypeAnswerBlock(id, sub.asString(QStringLiteral("ANSWER")),
                                           sub.asString(QStringLiteral("EXPLAIN_VALUE"))),
                          false);
}

// A B-type stem with its shared options and its sub-questions.
QString bTypeGroup(PageContext &page, const Query &stem, const QString &subsSql, bool marksResult)
{
    const QString letters = bTypeLetters(stem.asInt(QStringLiteral("Answer_Count")));
    return QStringLiteral("<p>") + stem.asString(QStringLiteral("LEVEL_VALUE")) + QStringLiteral("</p>")
           + eachSubQuestion(page, subsSql, stem.asString(QStringLiteral("LEVEL_ID")),
                             [&](const Query &sub) { return bTypeQuestion(page, sub, letters, marksResult); });
}

QString singleMultiProblem(PageContext &page, const QString &treeId)
{
    const QuestionTables &tables = questionTables(page.kind);
    const QString options = optionsSql(tables.options);
    Query &rows = page.rows.open(chapterRowsSql(tables.levels), {treeId});
    QString html = firstRowTitle(page, TitleForm::Boxed);
    for (; !rows.eof(); rows.next())
        html += practiceChoice(page, rows, kSingleMultiLayout, options, tables.inputs);
    return html;
}

// Stems with their sub-questions, all answered in the stem's answer mode.
QString caseAnalyse(PageContext &page, const QString &treeId)
{
    const QString subsSql = subQuestionsSql(kCase.levels);
    const QString options = optionsSql(kCase.options);
    Query &stems = page.rows.open(stemRowsSql(kCase.levels), {treeId});
    QString html = firstRowTitle(page, TitleForm::Boxed);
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

QString bRadio(PageContext &page, const QString &treeId)
{
    const QString subsSql = subQuestionsSql(kBType.levels);
    Query &stems = page.rows.open(stemRowsSql(kBType.levels), {treeId});
    QString html = firstRowTitle(page, TitleForm::Paragraph);
    for (; !stems.eof(); stems.next())
        html += bTypeGroup(page, stems, subsSql, true);
    return html;
}

// Every row of the chapter, stems and sub-questions alike.
QString subjective(PageContext &page, const QString &treeId)
{
    Query &rows = page.rows.open(chapterRowsSql(questionTables(QuestionKind::Subjective).levels), {treeId});
    QString html = firstRowTitle(page, TitleForm::Paragraph);
    for (; !rows.eof(); rows.next())
        html += subjectiveQuestion(page, rows, QStringLiteral("40"));
    return html;
}

QString exerciseCaseGroup(PageContext &page, const Query &stem, InputKind inputs)
{
    return QStringLiteral("<div style=\"font-size:18px\"><p><b> ") + stem.asString(QStringLiteral("LEVEL_VALUE"))
           + QStringLiteral("</b></p></div>")
           + eachSubQuestion(page, subQuestionsSql(kExercise.levels), stem.asString(QStringLiteral("LEVEL_ID")),
                             [&](const Query &sub) {
                                 return practiceChoice(page, sub, kExerciseLayout, kExerciseOptionsSql, inputs);
                             });
}

QString exerciseSubjectiveGroup(PageContext &page, const Query &stem)
{
    return QStringLiteral("<p>") + stem.asString(QStringLiteral("LEVEL_VALUE")) + QStringLiteral("</p>")
           + eachSubQuestion(page, subQuestionsSql(kExercise.levels), stem.asString(QStringLiteral("LEVEL_ID")),
                             [&](const Query &sub) { return subjectiveQuestion(page, sub, QStringLiteral("20")); });
}

// One row of a mixed exercise by its own kind. Groups are shown from their
// stem row, so sub-question rows, like rows of unknown kinds, add nothing.
QString exerciseRow(PageContext &page, const Query &row, qint64 kind)
{
    const bool isStem = row.asString(QStringLiteral("UPPER_LEVEL_ID")) == QLatin1String("-1");
    switch (kind) {
    case 1: return practiceChoice(page, row, kExerciseLayout, kExerciseOptionsSql, InputKind::Radio);
    case 2: return practiceChoice(page, row, kExerciseLayout, kExerciseOptionsSql, InputKind::Checkbox);
    case 3: return isStem ? exerciseCaseGroup(page, row, InputKind::Radio) : QString();
    case 7: return isStem ? exerciseCaseGroup(page, row, InputKind::Checkbox) : QString();
    case 6: return isStem ? exerciseSubjectiveGroup(page, row) : QString();
    case 8: return isStem ? bTypeGroup(page, row, subQuestionsSql(kExercise.levels), false) : QString();
    }
    return {};
}

// Rows of every kind in kind order; a section title before the first row of
// each run of rows that share a config_id.
QString exercise(PageContext &page, const QString &treeId)
{
    QString html;
    std::optional<QString> titledConfig;
    Query &rows = page.rows.open(kExerciseRowsSql, {treeId});
    for (; !rows.eof(); rows.next()) {
        const qint64 kind = rows.asInt(QStringLiteral("level_type"));
        const QString config = rows.asString(QStringLiteral("config_id"));
        if (titledConfig != config) {
            titledConfig = config;
            html += sectionTitle(page, config, TitleForm::Boxed);
        }
        html += exerciseRow(page, rows, kind);
    }
    return html;
}

// A B-type sub-question of a list below its stem, which lists the shared
// options; its list marks the result, as in a B-type chapter.
QString listedBTypeQuestion(PageContext &page, const Query &sub, QLatin1String levelTable, const QString &number)
{
    const Query &stem =
        page.lookup.open(QStringLiteral("select * from ") + levelTable + QStringLiteral(" where LEVEL_ID=?"),
                         {sub.asString(QStringLiteral("UPPER_LEVEL_ID"))});
    if (stem.eof())
        return {};
    const QString stemText = stem.asString(QStringLiteral("LEVEL_VALUE"));
    const QString letters = bTypeLetters(stem.asInt(QStringLiteral("Answer_Count")));
    return QStringLiteral("<p>") + stemText + QStringLiteral("</p>") + bTypeQuestion(page, sub, letters, true, number);
}

// A sub-question of a list under its stem: a case-analysis stem gives its
// answer mode, an exercise group (3 or 7) its kind; other stems have no
// checked sub-questions.
QString listedSubQuestion(PageContext &page, const Query &sub, const QString &number)
{
    const bool isCase = page.kind == QuestionKind::CaseAnalysis;
    const QuestionTables &tables = isCase ? kCase : kExercise;
    const Query &stem =
        page.lookup.open(QStringLiteral("select * from ") + tables.levels + QStringLiteral(" where LEVEL_ID=?"),
                         {sub.asString(QStringLiteral("UPPER_LEVEL_ID"))});
    if (stem.eof())
        return {};
    InputKind inputs = InputKind::None;
    if (isCase)
        inputs = answerModeInputs(stem);
    else if (const qint64 group = stem.asInt(QStringLiteral("level_type")); group == 3 || group == 7)
        inputs = group == 3 ? InputKind::Radio : InputKind::Checkbox;
    else if (group == 8)
        return listedBTypeQuestion(page, sub, kExercise.levels, number);
    if (inputs == InputKind::None)
        return {};
    const QString stemText = stem.asString(QStringLiteral("LEVEL_VALUE"));
    return QStringLiteral("<div style=\"font-size:18px\"><p>") + stemText + QStringLiteral("</p></div>")
           + practiceChoice(page, sub, isCase ? kCaseLayout : kExerciseLayout, optionsSql(tables.options), inputs,
                            number);
}

// One question of a list, in the page of its kind, numbered `number`.
QString listedQuestion(PageContext &page, const QuestionRef &question, const QString &number)
{
    page.kind = question.kind;
    const QuestionTables &tables = questionTables(question.kind);
    if (tables.options.isEmpty() && question.kind != QuestionKind::BType)
        return {};
    const Query &row = page.rows.open(
        QStringLiteral("select * from ") + tables.levels + QStringLiteral(" where LEVEL_ID=?"), {question.levelId});
    if (row.eof())
        return {};
    if (question.kind == QuestionKind::BType)
        return listedBTypeQuestion(page, row, kBType.levels, number);
    if (tables.inputs != InputKind::None)
        return practiceChoice(page, row, kSingleMultiLayout, optionsSql(tables.options), tables.inputs, number);
    if (row.asString(QStringLiteral("UPPER_LEVEL_ID")) != QLatin1String("-1"))
        return listedSubQuestion(page, row, number);
    // A stand-alone question of a mixed exercise.
    switch (question.kind == QuestionKind::MixedExercise ? row.asInt(QStringLiteral("level_type")) : 0) {
    case 1: return practiceChoice(page, row, kExerciseLayout, kExerciseOptionsSql, InputKind::Radio, number);
    case 2: return practiceChoice(page, row, kExerciseLayout, kExerciseOptionsSql, InputKind::Checkbox, number);
    }
    return {};
}

// The top of the navigation panel's first row, by the number of questions.
struct FirstNavigationRow {
    int upToTotal;
    int top;
};
constexpr FirstNavigationRow kFirstNavigationRows[] = {
    {20, 111}, {30, 110}, {50, 110}, {60, 110}, {70, 110}, {80, 110}, {90, 115}, {100, 120}, {INT_MAX, 110},
};

}  // namespace

QString practiceFragment(DataModule &dm, QuestionKind kind, const QString &treeId)
{
    PageContext page(dm, kind, BarOwner::Practice);
    switch (kind) {
    case QuestionKind::SingleChoice:
    case QuestionKind::MultipleChoice: return singleMultiProblem(page, treeId);
    case QuestionKind::CaseAnalysis: return caseAnalyse(page, treeId);
    case QuestionKind::MixedExercise: return exercise(page, treeId);
    case QuestionKind::Subjective: return subjective(page, treeId);
    case QuestionKind::BType: return bRadio(page, treeId);
    }
    Q_UNREACHABLE();
}

QString questionListFragment(DataModule &dm, const QVector<QuestionRef> &questions)
{
    PageContext page(dm, QuestionKind::SingleChoice, BarOwner::Practice);
    QString html;
    for (int i = 0; i < questions.size(); ++i)
        html += listedQuestion(page, questions.at(i), QString::number(i + 1));
    return html;
}

bool onPracticePage(DataModule &dm, QuestionKind kind, qint64 treeId, qint64 levelId)
{
    const QString sql = QStringLiteral("select count(*) from ") + questionTables(kind).levels
                        + QStringLiteral(" where LEVEL_ID=? and TREE_ID=?");
    return Query(dm.connection).open(sql, {levelId, treeId}).asInt(0) != 0;
}

bool holdsQuestion(const QString &pagePiece, int number)
{
    return pagePiece.contains(kBoxAnchor + QString::number(number) + QLatin1Char('>'));
}

QVector<QRect> navigationButtons(int total)
{
    const int top = std::find_if(std::begin(kFirstNavigationRows), std::end(kFirstNavigationRows),
                                 [&](const FirstNavigationRow &r) { return total <= r.upToTotal; })
                        ->top;
    // Rows are as far apart as columns, whatever the number of questions, so
    // that the panel of a large chapter stays a compact, scrollable grid.
    constexpr int kPitch = 30;
    QVector<QRect> buttons;
    buttons.reserve(total);
    for (int i = 0; i < total; ++i)
        buttons << QRect(i % 6 * kPitch + 10, top + i / 6 * kPitch, 27, 27);
    return buttons;
}

}  // namespace lc
