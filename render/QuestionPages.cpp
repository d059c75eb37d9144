// Page text is built by concatenation: one allocation per expression.
#define QT_USE_QSTRINGBUILDER
#include "render/QuestionPages.h"
#include "store/DmSqlite.h"

namespace lc {

namespace {

const QuestionTables &kCase = questionTables(QuestionKind::CaseAnalysis);
const QString kCaseOptionsSql = optionsSql(kCase.options);

// The box every question (or stem) of the collections view is shown in.
const QString kBoxOpening = QStringLiteral("<div class=\"wk\"  style=\"font-size:16px\" >");

// The chapter's rows of a collection, FUNCTION_TYPE and TREE_ID bound.
QString collectedRowsSql(QLatin1String levelTable)
{
    return QStringLiteral("select * from ") + levelTable
           + QStringLiteral(" a, tbl_collect b where b.FUNCTION_TYPE=? and a.LEVEL_ID=b.LEVEL_ID and a.TREE_ID=? "
                            "order by config_id,LEVEL_CODE");
}

bool isChoice(QuestionKind kind) { return kind == QuestionKind::SingleChoice || kind == QuestionKind::MultipleChoice; }

// A case-analysis sub-question: head, options in the inputs of its own
// answer mode, buttons and answer block; closes the box.
QString caseSubQuestion(PageContext &page, const Query &sub)
{
    return plainStemSpan(sub)
           + choiceQuestionRest(page, sub, kCaseOptionsSql, answerModeInputs(sub), sharedOptionForm());
}

QString stemBox(const QString &stem) { return kBoxOpening + QStringLiteral("<p>") + stem + QStringLiteral("</p>"); }

QString stemOf(PageContext &page, const QString &upperLevelId)
{
    return page.lookup
        .open(QStringLiteral("select * from ") + kCase.levels + QStringLiteral(" where LEVEL_ID=?"), {upperLevelId})
        .asString(QStringLiteral("LEVEL_VALUE"));
}

}  // namespace

std::optional<QString> Single_Multi_Problem_Common(TDm_Sqlite &dm, QuestionKind chapterKind, const QString &in_tree_id,
                                                   CollectionKind collection)
{
    if (!isChoice(chapterKind))
        return std::nullopt;
    const QuestionTables &tables = questionTables(chapterKind);
    PageContext page(dm, chapterKind, BarOwner::Shared);
    const QString options = optionsSql(tables.options);
    QString html;
    Query &rows = page.rows.open(collectedRowsSql(tables.levels), {code(collection), in_tree_id});
    for (; !rows.eof(); rows.next())
        html += kBoxOpening + plainStemSpan(rows)
                + choiceQuestionRest(page, rows, options, tables.inputs, sharedOptionForm());
    return html;
}

std::optional<QString> CaseAnalyse_common(TDm_Sqlite &dm, QuestionKind chapterKind, const QString &in_tree_id,
                                          CollectionKind collection)
{
    if (chapterKind != QuestionKind::CaseAnalysis)
        return std::nullopt;
    PageContext page(dm, chapterKind, BarOwner::Shared);
    QString html;
    Query &rows = page.rows.open(collectedRowsSql(kCase.levels), {code(collection), in_tree_id});
    for (; !rows.eof(); rows.next())
        html += stemBox(stemOf(page, rows.asString(QStringLiteral("UPPER_LEVEL_ID")))) + caseSubQuestion(page, rows);
    return html;
}

std::optional<QString> CaseAnalyse_read(TDm_Sqlite &dm, QuestionKind chapterKind, const QString &in_tree_id,
                                        CollectionKind collection)
{
    if (chapterKind != QuestionKind::CaseAnalysis)
        return std::nullopt;
    PageContext page(dm, chapterKind, BarOwner::Shared);
    const QString subsSql = subQuestionsSql(kCase.levels);
    QString html;
    Query &stems = page.rows.open(collectedRowsSql(kCase.levels), {code(collection), in_tree_id});
    for (; !stems.eof(); stems.next()) {
        html += stemBox(stems.asString(QStringLiteral("LEVEL_VALUE")))
                + eachSubQuestion(page, subsSql, stems.asString(QStringLiteral("LEVEL_ID")),
                                  [&](const Query &sub) { return caseSubQuestion(page, sub); });
    }
    return html;
}

std::optional<QString> collectionFragment(TDm_Sqlite &dm, QuestionKind chapterKind, const QString &in_tree_id,
                                          CollectionKind collection)
{
    if (chapterKind != QuestionKind::CaseAnalysis)
        return Single_Multi_Problem_Common(dm, chapterKind, in_tree_id, collection);
    if (collection == CollectionKind::SearchResults)
        return CaseAnalyse_read(dm, chapterKind, in_tree_id, collection);
    return CaseAnalyse_common(dm, chapterKind, in_tree_id, collection);
}

}  // namespace lc
