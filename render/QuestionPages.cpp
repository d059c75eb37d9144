// Page text is built by concatenation: one allocation per expression.
#define QT_USE_QSTRINGBUILDER
#include "render/QuestionPages.h"
#include "store/DataModule.h"

namespace lc {

namespace {

const QuestionTables &kCase = questionTables(QuestionKind::CaseAnalysis);
const QString kCaseOptionsSql = optionsSql(kCase.options);
const QuestionTables &kExercise = questionTables(QuestionKind::MixedExercise);
const QString kExerciseOptionsSql = optionsSql(kExercise.options);

// The box every question (or stem) of the collections view is shown in.
const QString kBoxOpening = QStringLiteral("<div class=\"wk\"  style=\"font-size:16px\" >");

// The chapter's rows of a collection, FUNCTION_TYPE and TREE_ID bound.
QString collectedRowsSql(QLatin1String levelTable)
{
    return QStringLiteral("select * from ") + levelTable
           + QStringLiteral(" a, tbl_collect b where b.FUNCTION_TYPE=? and a.LEVEL_ID=b.LEVEL_ID and a.TREE_ID=? "
                            "order by config_id,LEVEL_CODE");
}

// The chapter's rows of a collection in `levelTable`, each shown by `show`.
QString eachCollectedRow(PageContext &page, QLatin1String levelTable, CollectionKind collection, const QString &treeId,
                         const std::function<QString(const Query &)> &show)
{
    QString html;
    Query &rows = page.rows.open(collectedRowsSql(levelTable), {code(collection), treeId});
    for (; !rows.eof(); rows.next())
        html += show(rows);
    return html;
}

bool isChoice(QuestionKind kind) { return kind == QuestionKind::SingleChoice || kind == QuestionKind::MultipleChoice; }

// A choice question: head, options, buttons and answer block; closes the box.
QString choiceQuestion(PageContext &page, const Query &question, const QString &optionsSql, InputKind inputs)
{
    return plainStemSpan(question) + choiceQuestionRest(page, question, optionsSql, inputs, sharedOptionForm());
}

// A case-analysis sub-question, in the inputs of its own answer mode.
QString caseSubQuestion(PageContext &page, const Query &sub)
{
    return choiceQuestion(page, sub, kCaseOptionsSql, answerModeInputs(sub));
}

QString stemBox(const QString &stem) { return kBoxOpening + QStringLiteral("<p>") + stem + QStringLiteral("</p>"); }

// The box of the stem of a sub-question of `levelTable`, with the stem's text.
QString stemBoxOf(PageContext &page, QLatin1String levelTable, const QString &upperLevelId)
{
    return stemBox(
        page.lookup
            .open(QStringLiteral("select * from ") + levelTable + QStringLiteral(" where LEVEL_ID=?"), {upperLevelId})
            .asString(QStringLiteral("LEVEL_VALUE")));
}

// A collected row of an exercise group (kind 3: radio buttons, 7: check
// boxes). A stem shows its whole group in one box; a sub-question, as the
// practice page's buttons collect them, is shown below its stem's text.
QString exerciseGroup(PageContext &page, const Query &row, InputKind inputs)
{
    const QString upper = row.asString(QStringLiteral("UPPER_LEVEL_ID"));
    if (upper != QLatin1String("-1"))
        return stemBoxOf(page, kExercise.levels, upper) + choiceQuestion(page, row, kExerciseOptionsSql, inputs);
    return stemBox(row.asString(QStringLiteral("LEVEL_VALUE")))
           + eachSubQuestion(page, subQuestionsSql(kExercise.levels), row.asString(QStringLiteral("LEVEL_ID")),
                             [&](const Query &sub) { return choiceQuestion(page, sub, kExerciseOptionsSql, inputs); });
}

// A collected exercise row by its own kind: 1 and 2 stand alone in a box, 3
// and 7 are groups; rows of other kinds, and group rows without a stem
// reference, are not shown.
QString exerciseRow(PageContext &page, const Query &row)
{
    const bool inGroup = !row.isNull(QStringLiteral("UPPER_LEVEL_ID"));
    switch (row.asInt(QStringLiteral("level_type"))) {
    case 1: return kBoxOpening + choiceQuestion(page, row, kExerciseOptionsSql, InputKind::Radio);
    case 2: return kBoxOpening + choiceQuestion(page, row, kExerciseOptionsSql, InputKind::Checkbox);
    case 3: return inGroup ? exerciseGroup(page, row, InputKind::Radio) : QString();
    case 7: return inGroup ? exerciseGroup(page, row, InputKind::Checkbox) : QString();
    }
    return {};
}

}  // namespace

std::optional<QString> Single_Multi_Problem_Common(DataModule &dm, QuestionKind chapterKind, const QString &in_tree_id,
                                                   CollectionKind collection)
{
    if (!isChoice(chapterKind))
        return std::nullopt;
    const QuestionTables &tables = questionTables(chapterKind);
    PageContext page(dm, chapterKind, BarOwner::Shared);
    const QString options = optionsSql(tables.options);
    return eachCollectedRow(page, tables.levels, collection, in_tree_id, [&](const Query &row) -> QString {
        return kBoxOpening + choiceQuestion(page, row, options, tables.inputs);
    });
}

std::optional<QString> CaseAnalyse_common(DataModule &dm, QuestionKind chapterKind, const QString &in_tree_id,
                                          CollectionKind collection)
{
    if (chapterKind != QuestionKind::CaseAnalysis)
        return std::nullopt;
    PageContext page(dm, chapterKind, BarOwner::Shared);
    return eachCollectedRow(page, kCase.levels, collection, in_tree_id, [&](const Query &row) -> QString {
        return stemBoxOf(page, kCase.levels, row.asString(QStringLiteral("UPPER_LEVEL_ID")))
               + caseSubQuestion(page, row);
    });
}

std::optional<QString> CaseAnalyse_read(DataModule &dm, QuestionKind chapterKind, const QString &in_tree_id,
                                        CollectionKind collection)
{
    if (chapterKind != QuestionKind::CaseAnalysis)
        return std::nullopt;
    PageContext page(dm, chapterKind, BarOwner::Shared);
    const QString subsSql = subQuestionsSql(kCase.levels);
    return eachCollectedRow(page, kCase.levels, collection, in_tree_id, [&](const Query &stem) -> QString {
        return stemBox(stem.asString(QStringLiteral("LEVEL_VALUE")))
               + eachSubQuestion(page, subsSql, stem.asString(QStringLiteral("LEVEL_ID")),
                                 [&](const Query &sub) { return caseSubQuestion(page, sub); });
    });
}

std::optional<QString> MixedExercise_Common(DataModule &dm, QuestionKind chapterKind, const QString &in_tree_id,
                                            CollectionKind collection)
{
    if (chapterKind != QuestionKind::MixedExercise)
        return std::nullopt;
    PageContext page(dm, chapterKind, BarOwner::Shared);
    return eachCollectedRow(page, kExercise.levels, collection, in_tree_id,
                            [&](const Query &row) { return exerciseRow(page, row); });
}

std::optional<QString> collectionFragment(DataModule &dm, QuestionKind chapterKind, const QString &in_tree_id,
                                          CollectionKind collection)
{
    if (chapterKind == QuestionKind::MixedExercise)
        return MixedExercise_Common(dm, chapterKind, in_tree_id, collection);
    if (chapterKind != QuestionKind::CaseAnalysis)
        return Single_Multi_Problem_Common(dm, chapterKind, in_tree_id, collection);
    if (collection == CollectionKind::SearchResults)
        return CaseAnalyse_read(dm, chapterKind, in_tree_id, collection);
    return CaseAnalyse_common(dm, chapterKind, in_tree_id, collection);
}

}  // namespace lc
