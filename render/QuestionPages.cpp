// Page text is built by concatenation: one allocation per expression.
#define QT_USE_QSTRINGBUILDER
#include "render/QuestionPages.h"
#include "store/DmSqlite.h"

namespace lc {

namespace {

const QString kCaseLevels = QStringLiteral("ICOM_ALL_LEVEL_TABLE");
const QString kCaseOptions = QStringLiteral("ICOM_ALL_QUESTION_TABLE");

// The box every question (or stem) of the collections view is shown in.
const QString kBoxOpening = QStringLiteral("<div class=\"wk\"  style=\"font-size:16px\" >");

QString collectedRowsSql(const QString &levelTable)
{
    return QStringLiteral("select * from ") + levelTable
           + QStringLiteral(" a, tbl_collect b where b.FUNCTION_TYPE=? and a.LEVEL_ID=b.LEVEL_ID and a.TREE_ID=? "
                            "order by config_id,LEVEL_CODE");
}

const QString kCollectedCaseRowsSql = QStringLiteral(
    "select * from ICOM_ALL_LEVEL_TABLE  a, tbl_collect b where  b.FUNCTION_TYPE=? and a.LEVEL_ID=b.LEVEL_ID  "
    "and a.TREE_ID=? order by config_id,LEVEL_CODE");

bool isCaseAnalysis(const QString &Table_Flag) { return Table_Flag == QLatin1String("3"); }

// A case-analysis sub-question: head, options in the inputs of its own
// answer mode, buttons and answer block; closes the box.
QString caseSubQuestion(const PageContext &page, const Query &sub)
{
    return plainStemSpan(sub)
           + choiceQuestionRest(page, sub, optionsSql(kCaseOptions), answerModeInputs(sub), sharedOptionForm());
}

QString stemBox(const QString &stem) { return kBoxOpening + QStringLiteral("<p>") + stem + QStringLiteral("</p>"); }

QString stemOf(TDm_Sqlite &dm, const QString &upperLevelId)
{
    return dm.Qry_Temp.open(QStringLiteral("select * from ICOM_ALL_LEVEL_TABLE where LEVEL_ID=?"), {upperLevelId})
        .asString(QStringLiteral("LEVEL_VALUE"));
}

}  // namespace

std::optional<QString> Single_Multi_Problem_Common(TDm_Sqlite &dm, const QString &Table_Flag, const QString &in_tree_id,
                                                   const QString &main_function_type)
{
    const ChoiceTables *tables = choiceTables(Table_Flag);
    if (!tables)
        return std::nullopt;
    const PageContext page{dm, Table_Flag, BarOwner::Shared};
    const QString options = optionsSql(tables->options);
    QString html;
    Query &rows = dm.Qry_Detail_Content.open(collectedRowsSql(tables->levels), {main_function_type, in_tree_id});
    for (; !rows.eof(); rows.next())
        html += kBoxOpening + plainStemSpan(rows)
                + choiceQuestionRest(page, rows, options, tables->inputs, sharedOptionForm());
    return html;
}

std::optional<QString> CaseAnalyse_common(TDm_Sqlite &dm, const QString &Table_Flag, const QString &in_tree_id,
                                          const QString &main_function_type)
{
    if (!isCaseAnalysis(Table_Flag))
        return std::nullopt;
    const PageContext page{dm, Table_Flag, BarOwner::Shared};
    QString html;
    Query &rows = dm.Qry_Detail_Content.open(kCollectedCaseRowsSql, {main_function_type, in_tree_id});
    for (; !rows.eof(); rows.next())
        html += stemBox(stemOf(dm, rows.asString(QStringLiteral("UPPER_LEVEL_ID")))) + caseSubQuestion(page, rows);
    return html;
}

std::optional<QString> CaseAnalyse_read(TDm_Sqlite &dm, const QString &Table_Flag, const QString &in_tree_id,
                                        const QString &main_function_type)
{
    if (!isCaseAnalysis(Table_Flag))
        return std::nullopt;
    const PageContext page{dm, Table_Flag, BarOwner::Shared};
    const QString subsSql = subQuestionsSql(kCaseLevels);
    QString html;
    Query &stems = dm.Qry_Detail_Content.open(kCollectedCaseRowsSql, {main_function_type, in_tree_id});
    for (; !stems.eof(); stems.next()) {
        html += stemBox(stems.asString(QStringLiteral("LEVEL_VALUE")))
                + eachSubQuestion(page, subsSql, stems.asString(QStringLiteral("LEVEL_ID")),
                                  [&](const Query &sub) { return caseSubQuestion(page, sub); });
    }
    return html;
}

std::optional<QString> collectionFragment(TDm_Sqlite &dm, const QString &Table_Flag, const QString &in_tree_id,
                                          const QString &main_function_type)
{
    if (!isCaseAnalysis(Table_Flag))
        return Single_Multi_Problem_Common(dm, Table_Flag, in_tree_id, main_function_type);
    if (main_function_type == QLatin1String("4"))
        return CaseAnalyse_read(dm, Table_Flag, in_tree_id, main_function_type);
    return CaseAnalyse_common(dm, Table_Flag, in_tree_id, main_function_type);
}

}  // namespace lc
