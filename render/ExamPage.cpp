// Page text is built by concatenation: one allocation per expression.
#define QT_USE_QSTRINGBUILDER
#include "render/ExamPage.h"
#include "render/QuestionPieces.h"
#include "store/DataModule.h"

namespace lc {

namespace {

const QString kItemSql =
    QStringLiteral("select * from ICOM_Person_Machine where level_type <>3 and level_type <>7 and LSID=?");
const QString kStemSql = QStringLiteral("select * from ICOM_Person_Machine where LEVEL_ID=? and LEVEL_TYPE in (3, 7)");
const QString kOptionsSql = optionsSql(QLatin1String("ICOM_Person_Machine_Answer"));

const QString kBoxOpening = QStringLiteral("<div class=\"wk\"  style=\"font-size:16px\" >");

// The item's heading with the two hidden elements its answer scripts fill.
QString itemSpan(const QString &item, const QString &heading)
{
    return kPlainSpanOpening + item + QStringLiteral("><p>") + heading + QStringLiteral("</p>")
           + hiddenValue(QStringLiteral("result_"), item, QStringLiteral("none"))
           + hiddenValue(QStringLiteral("useranswer_"), item, QStringLiteral("none")) + QStringLiteral("</span>");
}

// Said above the options of a read-only item while answering.
const QString kReadOnlyNotice =
    QStringLiteral("<p style=\"color:#d93b33\">已进入后面的部分，本题只能查看，不能修改。</p>");

// The options with the stored answer ticked, each reporting the item with
// the scbt_ command link after its answer script; then the answer block.
QString optionsAndAnswer(Query &options, const Query &row, const QString &item, InputKind inputs, ExamItemView view)
{
    const QString chosen = row.asString(QStringLiteral("USER_ANSWER")).toUpper();
    const OptionForm form{QLatin1Char(';') + commandScript(QStringLiteral("http://scbt_") + item) + QLatin1Char('"'),
                          QStringLiteral(" name=\"answer_"), QStringLiteral("\""), chosen,
                          view != ExamItemView::Answering};
    const ChoiceOptions choice =
        choiceOptions(options, kOptionsSql, row.asString(QStringLiteral("LEVEL_ID")), item, inputs, form);
    const QString explain = row.asString(QStringLiteral("EXPLAIN_VALUE"));
    const QString answer = view == ExamItemView::Review ? examReviewBlock(item, chosen, choice.rightCodes, explain)
                                                        : examAnswerBlock(item, choice.rightCodes, explain);
    return (view == ExamItemView::ReadOnly ? kReadOnlyNotice : QString()) + choice.inputs + answer
           + QStringLiteral("<HR></div>");
}

// The stem of a sub-question's group, headed by the stem's number.
QString stemParagraph(Query &lookup, const Query &row)
{
    const Query &stem = lookup.open(kStemSql, {row.value(QStringLiteral("UPPER_LEVEL_ID"))});
    if (stem.eof())
        return {};
    return QStringLiteral("<p>第") + stem.asString(QStringLiteral("LEVEL_CODE"))
           + QStringLiteral("题&nbsp;&nbsp;&nbsp;&nbsp;") + stem.asString(QStringLiteral("LEVEL_VALUE"))
           + QStringLiteral("</p>");
}

}  // namespace

QString examPageFragment(DataModule &dm, int item, ExamItemView view)
{
    Query row(dm.connection), lookup(dm.connection);
    row.open(kItemSql, {item});
    if (row.eof())
        return {};
    const QString n = row.asString(QStringLiteral("LSID"));
    const QString value = row.asString(QStringLiteral("LEVEL_VALUE"));
    const QString code = row.asString(QStringLiteral("LEVEL_CODE"));
    const qint64 kind = row.asInt(QStringLiteral("LEVEL_TYPE"));
    const InputKind inputs = kind == 1 || kind == 99 ? InputKind::Radio : InputKind::Checkbox;
    // A question stands alone; a sub-question under its group's stem.
    QString head;
    if (kind == 1 || kind == 2)
        head = itemSpan(n, QStringLiteral("第") + code + QStringLiteral("题&nbsp&nbsp") + value);
    else if (kind == 99 || kind == 88)
        head = QStringLiteral("<p></p>") + stemParagraph(lookup, row) + itemSpan(n, numberedStem(code, value));
    else
        return {};
    return kBoxOpening + head + optionsAndAnswer(lookup, row, n, inputs, view);
}

}  // namespace lc
