/*
 * Builds question-bank sources as JSON for the mock-exam tests, and reads back what an exam stored
 * for one item. choice() makes one question whose option texts and explanation are derived from
 * its stem. group() puts numbered sub-questions under a shared stem with a mode. examBank()
 * collects the questions into at most three chapters of one set under one top-level node.
 * storedItem() reads the state and letters of one exam item from the exam record table.
 */
#include "ExamBank.h"
#include "store/DataModule.h"
#include <QJsonArray>

namespace lc::test {

namespace {

QJsonObject choice(const QString &stem, int options, const QString &answer)
{
    QJsonArray texts;
    // The letters count up from A, so five options give texts ending in A to E, and six give A to
    // F.
    for (int i = 0; i < options; ++i)
        texts.append(stem + QStringLiteral("选项") + QChar(u'A' + i));
    return {{"stem", stem}, {"options", texts}, {"answer", answer}, {"explain", stem + QStringLiteral("解析")}};
}

// A group: `mode` 0 single-answer sub-questions (answer A of five), 1 case
// sub-questions (answer BD of six).
QJsonObject group(const QString &stem, int mode, int subs)
{
    QJsonArray list;
    for (int i = 1; i <= subs; ++i)
        list.append(mode == 0 ? choice(stem + QStringLiteral("小题%1").arg(i), 5, "A")
                              : choice(stem + QStringLiteral("小题%1").arg(i), 6, "BD"));
    return {{"mode", mode}, {"stem", stem}, {"subs", list}};
}

}  // namespace

QJsonObject examBank(const BankSize &size)
{
    QJsonArray single, multiple, groups;
    for (int i = 1; i <= size.single; ++i)
        single.append(choice(QStringLiteral("单选%1").arg(i), 5, "B"));
    for (int i = 1; i <= size.multiple; ++i)
        multiple.append(choice(QStringLiteral("多选%1").arg(i), 5, "AC"));
    // Each entry of sharedStemSubs makes one shared stem, numbered from 1, with that many
    // sub-questions; cases come after them in the same chapter of kind 3.
    for (int i = 0; i < size.sharedStemSubs.size(); ++i)
        groups.append(group(QStringLiteral("共用题干%1").arg(i + 1), 0, size.sharedStemSubs[i]));
    for (int i = 1; i <= size.cases; ++i)
        groups.append(group(QStringLiteral("病例%1").arg(i), 1, size.subsPerCase));
    QJsonArray chapters;
    // A kind with no questions gets no chapter, so a size with only single choice gives a bank of
    // one chapter.
    if (!single.isEmpty())
        chapters.append(QJsonObject{{"title", "单选章"}, {"kind", 1}, {"questions", single}});
    if (!multiple.isEmpty())
        chapters.append(QJsonObject{{"title", "多选章"}, {"kind", 2}, {"questions", multiple}});
    if (!groups.isEmpty())
        chapters.append(QJsonObject{{"title", "病例章"}, {"kind", 3}, {"questions", groups}});
    return {{"title", "内科"},
            {"subject", 1},
            {"sets", QJsonArray{QJsonObject{{"title", "练习"}, {"chapters", chapters}}}}};
}

QPair<int, QString> storedItem(DataModule &dm, int item)
{
    Query q(dm.connection);
    // Rows of level types 3 and 7 are left out, so the row read belongs to the item itself, not to
    // a case stem or shared options.
    q.open(QStringLiteral("select IF_TRUE, USER_ANSWER from ICOM_Person_Machine where LEVEL_TYPE not in (3, 7) "
                          "and LSID=?"),
           {item});
    return {int(q.asInt(0)), q.asString(1)};
}

}  // namespace lc::test
