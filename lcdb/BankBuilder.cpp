#include "lcdb/BankBuilder.h"
#include "base/Kinds.h"
#include "store/BankCounts.h"
#include "store/RecordTables.h"
#include "store/Schema.h"
#include "store/SearchIndex.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

namespace lcdb {

namespace {

// Option letters by index; their count caps the number of options and shared options.
const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNO");

// The tables of a chapter kind; null for a number that is not a kind.
const lc::QuestionTables *tablesOf(int kind)
{
    // Known kinds map to the address of their table names.
    const std::optional<lc::QuestionKind> known = lc::questionKind(kind);
    return known ? &lc::questionTables(*known) : nullptr;
}

// The section a question is listed under when its source names none.
int defaultConfig(int type, std::optional<int> mode)
{
    // Type 3 maps to section 3 only for mode 0; an absent mode counts as 1 and gives 4. Unknown
    // types fall back to section 1.
    switch (type) {
    case 1: return 1;
    case 2: return 2;
    case 3: return mode.value_or(1) == 0 ? 3 : 4;
    case 7: return 4;
    case 8: return 5;
    case 6: return 6;
    }
    return 1;
}

QJsonDocument readJson(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw SourceError(QStringLiteral("%1：无法读取（%2）").arg(file, f.errorString()));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
    // The error message reports the byte offset the parser stopped at.
    if (error.error != QJsonParseError::NoError)
        throw SourceError(
            QStringLiteral("%1：第 %2 个字节处 JSON 有误：%3").arg(file).arg(error.offset).arg(error.errorString()));
    return doc;
}

QJsonObject readObject(const QString &file)
{
    const QJsonDocument doc = readJson(file);
    if (!doc.isObject())
        throw SourceError(QStringLiteral("%1：应为一个对象").arg(file));
    return doc.object();
}

QJsonArray readList(const QString &file)
{
    const QJsonDocument doc = readJson(file);
    if (!doc.isArray())
        throw SourceError(QStringLiteral("%1：应为一个列表").arg(file));
    return doc.array();
}

}  // namespace

// Where in a source file the builder is, for error messages.
struct BankBuilder::Context {
    QString source;
    QStringList path;
    [[noreturn]] void fail(const QString &what) const
    {
        // Messages read "source：path", with path steps joined by " / ", or just the source when no
        // path has been set.
        const QString where =
            path.isEmpty() ? source : source + QStringLiteral("：") + path.join(QStringLiteral(" / "));
        throw SourceError(QStringLiteral("%1：%2").arg(where, what));
    }
    QString text(const QJsonObject &o, const char *key, bool required = true) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        // An optional key may hold an empty string; a required one must hold non-blank text. A
        // present value that is not a string fails even when optional.
        if (v.isString() && (!required || !v.toString().trimmed().isEmpty()))
            return printable(v.toString(), QStringLiteral("文本“%1”").arg(QLatin1String(key)));
        // Only an absent optional key yields an empty result.
        if (v.isUndefined() && !required)
            return {};
        fail(QStringLiteral("缺少文本“%1”").arg(QLatin1String(key)));
    }
    // Option `i` of a list of option texts.
    QString option(const QJsonArray &options, int i) const
    {
        const QString name = QStringLiteral("第 %1 个选项").arg(i + 1);
        if (!options.at(i).isString() || options.at(i).toString().trimmed().isEmpty())
            fail(QStringLiteral("%1不是非空文本").arg(name));
        return printable(options.at(i).toString(), name);
    }
    // Texts are shown in pages and passed on as C strings: no control
    // characters but tabs and line breaks.
    QString printable(const QString &text, const QString &name) const
    {
        // Checks UTF-16 code units below 0x20, so characters outside the basic plane are never
        // rejected here.
        for (const QChar c : text)
            if (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
                fail(QStringLiteral("%1含有控制字符 U+%2").arg(name).arg(c.unicode(), 4, 16, QLatin1Char('0')));
        return text;
    }
    QJsonArray list(const QJsonObject &o, const char *key) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        // An empty list is treated the same as a missing one.
        if (!v.isArray() || v.toArray().isEmpty())
            fail(QStringLiteral("缺少非空列表“%1”").arg(QLatin1String(key)));
        return v.toArray();
    }
    QJsonObject object(const QJsonValue &v, const QString &name) const
    {
        if (!v.isObject())
            fail(QStringLiteral("%1应为对象").arg(name));
        return v.toObject();
    }
    // Every integer of a source is read here: a whole number within the
    // range of int, or nothing when the key is absent.
    std::optional<int> optionalNumber(const QJsonObject &o, const char *key) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return std::nullopt;
        // toInteger returns this default for values that are not integers; it lies below int's
        // minimum, so the range check rejects it along with out-of-range numbers such as 2^31.
        constexpr qint64 notWhole = std::numeric_limits<qint64>::min();
        const qint64 n = v.toInteger(notWhole);
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            fail(QStringLiteral("“%1”应为 %2 到 %3 之间的整数")
                     .arg(QLatin1String(key))
                     .arg(std::numeric_limits<int>::min())
                     .arg(std::numeric_limits<int>::max()));
        return int(n);
    }
    int number(const QJsonObject &o, const char *key) const
    {
        const std::optional<int> n = optionalNumber(o, key);
        if (!n)
            fail(QStringLiteral("缺少整数“%1”").arg(QLatin1String(key)));
        return *n;
    }
};

BankBuilder::BankBuilder(lc::Connection &db) : db_(db), q_(db) {}

// The schema must exist before any add call inserts rows.
void BankBuilder::createSchema()
{
    db_.execute(lc::questionDatabaseSchema());
    lc::addRecordTables(db_);
}

void BankBuilder::addConfig(const QJsonObject &config, const QString &source)
{
    Context at{source, {}};
    // kemu must be an object; its ID and mz are required text.
    const QJsonObject kemu = at.object(config.value(QStringLiteral("kemu")), QStringLiteral("kemu"));
    at.path = {QStringLiteral("kemu")};
    q_.exec(QStringLiteral("insert into kemu (ID, mz) values (?, ?)"), {at.text(kemu, "ID"), at.text(kemu, "mz")});
    // Each item of the list `name`, whose `key` no other item of it may have.
    auto eachItem = [&](const char *name, const char *key, const std::function<void(const QJsonObject &, int)> &add) {
        // Maps each id to its 1-based item number, so a duplicate's message names the item that
        // first used it.
        QHash<int, int> seen;
        // The path is reset for each list so messages name the list and item.
        at.path.clear();
        const QJsonArray items = at.list(config, name);
        for (int i = 0; i < items.size(); ++i) {
            at.path = {QStringLiteral("%1 第 %2 项").arg(QLatin1String(name)).arg(i + 1)};
            const QJsonObject item = at.object(items.at(i), at.path.first());
            const int id = at.number(item, key);
            if (seen.contains(id))
                at.fail(QStringLiteral("%1 %2 与第 %3 项重复").arg(QLatin1String(key)).arg(id).arg(seen.value(id)));
            seen.insert(id, i + 1);
            add(item, id);
        }
    };
    eachItem("subject_types", "id", [&](const QJsonObject &t, int id) {
        q_.exec(
            QStringLiteral("insert into ICOM_SUBJECT_TYPE_TABLE (SUBJECT_TYPE_ID, SUBJECT_TYPE_TITLE) values (?, ?)"),
            {id, at.text(t, "title")});
    });
    eachItem("sections", "config", [&](const QJsonObject &s, int id) {
        q_.exec(QStringLiteral("insert into ICOM_SUBJECT_TYPE_CONFIG (CONFIG_ID, SUBJECT_TYPE_ID) values (?, ?)"),
                {id, at.number(s, "subject_type")});
        // Recorded so addQuestion can reject questions referring to an undefined section.
        configs_.insert(id);
    });
    eachItem("paper_parts", "config", [&](const QJsonObject &p, int id) {
        q_.exec(
            QStringLiteral("insert into problem_type_config (CONFIG_ID, SUBJECT_TYPE_ID, SUBJECT_TYPE_TITLE, "
                           "PROBLEM_NO, Real_Type_id) values (?, ?, ?, ?, ?)"),
            {id, at.number(p, "subject_type"), at.text(p, "title"), at.number(p, "count"), at.number(p, "real_type")});
    });
}

void BankBuilder::addOutline(const QJsonArray &entries, const QString &source)
{
    Context at{source, {}};
    for (int i = 0; i < entries.size(); ++i) {
        // Top-level entries get parent 0.
        at.path = {QStringLiteral("第 %1 项").arg(i + 1)};
        addOutlineEntry(at.object(entries.at(i), at.path.last()), 0, at);
    }
}

void BankBuilder::addOutlineEntry(const QJsonObject &entry, qint64 parent, Context &at)
{
    const QString title = at.text(entry, "title");
    if (title.size() > 100)
        at.fail(QStringLiteral("标题超过 100 个字符"));
    // Adds the title to this step of the path so deeper errors show which entry they belong to.
    at.path.last() += QStringLiteral("“%1”").arg(title);
    // The id is taken before the children are added, so a parent always has a lower id than its
    // descendants.
    const qint64 id = nextOutline_++;
    q_.exec(QStringLiteral("insert into ICOM_OUTLINE_TABLE (OUTLINE_ID, ICO_OUTLINE_ID, SUBJECT_ID, OUTLINE_TITLE) "
                           "values (?, ?, 1, ?)"),
            {id, parent, title});
    const QJsonValue children = entry.value(QStringLiteral("children"));
    // An entry with a children array is a heading only and needs no text; a leaf must carry text.
    if (children.isArray()) {
        const QJsonArray list = children.toArray();
        for (int i = 0; i < list.size(); ++i) {
            at.path << QStringLiteral("第 %1 项").arg(i + 1);
            addOutlineEntry(at.object(list.at(i), at.path.last()), id, at);
            at.path.removeLast();
        }
        return;
    }
    q_.exec(QStringLiteral("insert into ICOM_OUTLINE_VALUE_TABLE (OUTLINE_ID, OUTLINE_VALUE_STR) values (?, ?)"),
            {id, at.text(entry, "text")});
}

qint64 BankBuilder::addTreeNode(qint64 parent, qint64 subject, const QString &title, int kind)
{
    const qint64 id = nextTree_++;
    // ORDERNUMBER is pre-incremented from one counter shared by every node this builder adds, so
    // ordering continues across sets and bank files.
    q_.exec(QStringLiteral("insert into ICOM_QUESTION_TREE_TABLE (TREE_ID, ICO_TREE_ID, SUBJECT_ID, TREE_TITLE, "
                           "LEVEL_TYPE, ORDERNUMBER) values (?, ?, ?, ?, ?, ?)"),
            {id, parent, subject, title, kind, ++order_});
    return id;
}

void BankBuilder::addBank(const QJsonObject &bank, const QString &source)
{
    Context at{source, {}};
    const qint64 subject = at.number(bank, "subject");
    // The bank's root node has parent −1; sets hang under it and chapters under each set.
    const qint64 top = addTreeNode(-1, subject, at.text(bank, "title"), 0);
    const QJsonArray sets = at.list(bank, "sets");
    for (int s = 0; s < sets.size(); ++s) {
        at.path = {QStringLiteral("第 %1 个题集").arg(s + 1)};
        const QJsonObject set = at.object(sets.at(s), at.path.last());
        const qint64 setId = addTreeNode(top, subject, at.text(set, "title"), 0);
        const QJsonArray chapters = at.list(set, "chapters");
        for (int c = 0; c < chapters.size(); ++c) {
            at.path << QStringLiteral("第 %1 章").arg(c + 1);
            addChapter(at.object(chapters.at(c), at.path.last()), setId, subject, at);
            at.path.removeLast();
        }
    }
}

void BankBuilder::addChapter(const QJsonObject &chapter, qint64 parent, qint64 subject, Context &at)
{
    const QString title = at.text(chapter, "title");
    at.path.last() += QStringLiteral("“%1”").arg(title);
    const int kind = at.number(chapter, "kind");
    // Unknown kinds are rejected before any tree node is written.
    if (!tablesOf(kind))
        at.fail(QStringLiteral("题型 %1 不存在（可用 1、2、3、4、6、8）").arg(kind));
    // config 0 means the chapter names no section, leaving the choice to each question.
    Chapter ch{addTreeNode(parent, subject, title, kind), subject, kind,
               at.optionalNumber(chapter, "config").value_or(0)};

    // Exercise rows are numbered in the order their page lists them: by kind.
    const QJsonArray list = at.list(chapter, "questions");
    QVector<QJsonObject> questions;
    QVector<int> types;
    for (int i = 0; i < list.size(); ++i) {
        at.path << QStringLiteral("第 %1 题").arg(i + 1);
        questions << at.object(list.at(i), at.path.last());
        // Only kind 4 chapters mix question types, so only there must each question state its own
        // type.
        types << (kind == 4 ? at.number(questions.last(), "type") : kind);
        at.path.removeLast();
    }
    QVector<int> order(list.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps source order within a type. With types [6, 1, 1], the order is [1, 2,
    // 0]: the two choices get codes 1 and 2, and the subjective group starts at 3.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return types.at(a) < types.at(b); });
    int code = 1;
    for (int i : order) {
        // Paths use the source position i, not the sorted position, so messages point at the right
        // question.
        at.path << QStringLiteral("第 %1 题").arg(i + 1);
        code = addQuestion(ch, types.at(i), questions.at(i), code, at);
        at.path.removeLast();
    }
}

// Adds one question or group of `type` numbered from `code`; returns the next number.
int BankBuilder::addQuestion(const Chapter &ch, int type, const QJsonObject &q, int code, Context &at)
{
    // A question's own config wins, then the chapter's non-zero config, then the default for its
    // type.
    const int config = at.optionalNumber(q, "config")
                           .value_or(ch.config ? ch.config : defaultConfig(type, at.optionalNumber(q, "mode")));
    // Skipped when no sections were recorded, as when addBank runs without addConfig.
    if (!configs_.isEmpty() && !configs_.contains(config))
        at.fail(QStringLiteral("分类 config %1 未在 config.json 的 sections 中定义").arg(config));
    switch (type) {
    case 1:
    // A stand-alone choice uses one code; groups use one code per sub-question, with the stem
    // sharing the first sub's code.
    case 2: addChoice(ch, type, q, -1, code, config, at); return code + 1;
    case 3:
    case 7: addGroup(ch, type, q, code, config, at); break;
    case 6: addSubjective(ch, q, code, config, at); break;
    case 8: addBType(ch, q, code, config, at); break;
    // fail does not return, so an invalid type never reaches the return below.
    default: at.fail(QStringLiteral("练习题的 type %1 无效（可用 1、2、3、7、6、8）").arg(type));
    }
    return code + int(q.value(QStringLiteral("subs")).toArray().size());
}

qint64 BankBuilder::insertLevel(const QString &table, const QVariantMap &columns)
{
    const qint64 id = nextLevel_++;
    // LEVEL_ID always comes first, followed by the map's columns in key order. Names come only
    // from callers' literals, and every value is bound as a parameter.
    QStringList names{QStringLiteral("LEVEL_ID")}, marks{QStringLiteral("?")};
    QVariantList values{id};
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        names << it.key();
        marks << QStringLiteral("?");
        values << it.value();
    }
    q_.exec(QStringLiteral("insert into %1 (%2) values (%3)")
                .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
            values);
    return id;
}

// A choice question, stand-alone (upper -1) or under a stem.
void BankBuilder::addChoice(const Chapter &ch, int type, const QJsonObject &q, qint64 upper, int code, qint64 config,
                            Context &at)
{
    const lc::QuestionTables *t = tablesOf(ch.kind);
    QVariantMap columns{{QStringLiteral("TREE_ID"), ch.treeId},
                        {QStringLiteral("LEVEL_VALUE"), at.text(q, "stem")},
                        {QStringLiteral("LEVEL_CODE"), code},
                        {QStringLiteral("EXPLAIN_VALUE"), at.text(q, "explain", false)},
                        {QStringLiteral("config_id"), config}};
    // Which columns exist depends on the chapter kind: SUBJECT_ID for kinds up to 3,
    // UPPER_LEVEL_ID for kinds from 3, and level_type as the question type for kind 4 or the mode
    // for kind 3.
    if (ch.kind <= 3)
        columns.insert(QStringLiteral("SUBJECT_ID"), ch.subject);
    if (ch.kind >= 3)
        columns.insert(QStringLiteral("UPPER_LEVEL_ID"), upper);
    if (ch.kind == 4)
        columns.insert(QStringLiteral("level_type"), type);
    if (ch.kind == 3)
        columns.insert(QStringLiteral("level_type"), q.value(QStringLiteral("mode")).toVariant());
    const QString answer = at.text(q, "answer");
    // Single-choice answers must be exactly one letter; multiple-choice answers need at least two.
    if (type == 1 && answer.size() != 1)
        at.fail(QStringLiteral("单选题的答案应为一个字母，而不是“%1”").arg(answer));
    if (type == 2 && answer.size() < 2)
        at.fail(QStringLiteral("多选题的答案应为两个或更多字母，而不是“%1”").arg(answer));
    // The level row is written before the options are checked; a failure there throws, and
    // buildFile discards the whole database.
    const qint64 id = insertLevel(t->levels, columns);
    insertOptions(t->options, id, at.list(q, "options"), answer, at);
}

void BankBuilder::insertOptions(const QString &table, qint64 levelId, const QJsonArray &options, const QString &answer,
                                Context &at)
{
    if (options.size() > kLetters.size())
        at.fail(QStringLiteral("选项超过 %1 个").arg(kLetters.size()));
    // Each answer letter must name an existing option and appear once: "AC" with four options
    // passes, while "AE", "AA" or lower-case letters fail.
    for (const QChar letter : answer) {
        const int index = kLetters.indexOf(letter);
        if (index < 0 || index >= options.size())
            at.fail(QStringLiteral("答案“%1”中的 %2 不是选项字母").arg(answer, letter));
        if (answer.count(letter) > 1)
            at.fail(QStringLiteral("答案“%1”中的 %2 重复").arg(answer, letter));
    }
    for (int i = 0; i < options.size(); ++i) {
        const QString letter = kLetters.mid(i, 1);
        // Option rows get consecutive ids from one counter shared by every option table; IF_RIGHT
        // is 1 exactly for letters in the answer.
        q_.exec(QStringLiteral("insert into %1 (QUESTION_ID, LEVEL_ID, QUESTION_CODE, QUESTION_VALUE, IF_RIGHT) "
                               "values (?, ?, ?, ?, ?)")
                    .arg(table),
                {nextOption_++, levelId, letter, at.option(options, i), answer.contains(letter) ? 1 : 0});
    }
}

// A stem with choice sub-questions: case analysis (kind 3) or an exercise group (types 3, 7).
void BankBuilder::addGroup(const Chapter &ch, int type, const QJsonObject &q, int code, qint64 config, Context &at)
{
    // Kind 4 groups take their level type from the question type (3 or 7); other kinds take the
    // optional mode, which kind 3 limits to 0 or 1.
    const std::optional<int> levelType = ch.kind == 4 ? type : at.optionalNumber(q, "mode");
    if (ch.kind == 3 && levelType && *levelType != 0 && *levelType != 1)
        at.fail(QStringLiteral("mode 应为 0 或 1"));
    // When no mode is given, level_type is written as a null value.
    const QVariant mode = levelType ? QVariant(*levelType) : QVariant();
    QVariantMap stem{{QStringLiteral("TREE_ID"), ch.treeId},
                     {QStringLiteral("UPPER_LEVEL_ID"), -1},
                     {QStringLiteral("LEVEL_VALUE"), at.text(q, "stem")},
                     {QStringLiteral("LEVEL_CODE"), code},
                     {QStringLiteral("EXPLAIN_VALUE"), at.text(q, "explain", false)},
                     {QStringLiteral("config_id"), config},
                     {QStringLiteral("level_type"), mode}};
    if (ch.kind == 3)
        stem.insert(QStringLiteral("SUBJECT_ID"), ch.subject);
    const qint64 stemId = insertLevel(tablesOf(ch.kind)->levels, stem);
    const QJsonArray subs = at.list(q, "subs");
    // Single-answer sub-questions are type 3 in kind 4 chapters, or mode 0 elsewhere; an absent
    // mode never counts as 0.
    const bool single = ch.kind == 4 ? type == 3 : levelType == 0;
    for (int i = 0; i < subs.size(); ++i) {
        at.path << QStringLiteral("第 %1 小题").arg(i + 1);
        QJsonObject sub = at.object(subs.at(i), at.path.last());
        if (single && at.text(sub, "answer").size() != 1)
            at.fail(QStringLiteral("单选小题的答案应为一个字母"));
        // The stem's mode is copied into each sub so addChoice writes the same level_type for kind
        // 3.
        sub.insert(QStringLiteral("mode"), QJsonValue::fromVariant(mode));
        // Sub-questions are numbered from the stem's own code: code, code + 1, and so on.
        addChoice(ch, type, sub, stemId, code + i, config, at);
        at.path.removeLast();
    }
}

void BankBuilder::addSubjective(const Chapter &ch, const QJsonObject &q, int code, qint64 config, Context &at)
{
    const QString table = tablesOf(ch.kind)->levels;
    QVariantMap row{{QStringLiteral("TREE_ID"), ch.treeId},
                    {QStringLiteral("UPPER_LEVEL_ID"), -1},
                    {QStringLiteral("LEVEL_VALUE"), at.text(q, "stem")},
                    {QStringLiteral("LEVEL_CODE"), code},
                    {QStringLiteral("EXPLAIN_VALUE"), at.text(q, "explain", false)},
                    {QStringLiteral("config_id"), config}};
    // Kind 4 marks subjective rows with level type 6; the row map is reused, so sub-questions
    // inherit it too.
    if (ch.kind == 4)
        row.insert(QStringLiteral("level_type"), 6);
    const qint64 stemId = insertLevel(table, row);
    const QJsonArray subs = at.list(q, "subs");
    for (int i = 0; i < subs.size(); ++i) {
        at.path << QStringLiteral("第 %1 小题").arg(i + 1);
        const QJsonObject sub = at.object(subs.at(i), at.path.last());
        // Only these fields change per sub-question; unlike the stem, each sub-question must have
        // an explanation.
        row[QStringLiteral("UPPER_LEVEL_ID")] = stemId;
        row[QStringLiteral("LEVEL_VALUE")] = at.text(sub, "stem");
        row[QStringLiteral("LEVEL_CODE")] = code + i;
        row[QStringLiteral("EXPLAIN_VALUE")] = at.text(sub, "explain");
        insertLevel(table, row);
        at.path.removeLast();
    }
}

void BankBuilder::addBType(const Chapter &ch, const QJsonObject &q, int code, qint64 config, Context &at)
{
    const QString table = tablesOf(ch.kind)->levels;
    const QJsonArray options = at.list(q, "options");
    if (options.size() > kLetters.size())
        at.fail(QStringLiteral("共用选项超过 %1 个").arg(kLetters.size()));
    QString stemText = at.text(q, "stem");
    // Shared options become lines of the stem text, each "<br/>" followed by the letter, a
    // full-width stop and the text; e.g. two options add "A．…" and "B．…".
    for (int i = 0; i < options.size(); ++i)
        stemText += QStringLiteral("<br/>%1．%2").arg(kLetters.at(i)).arg(at.option(options, i));
    QVariantMap row{{QStringLiteral("TREE_ID"), ch.treeId},
                    {QStringLiteral("UPPER_LEVEL_ID"), -1},
                    {QStringLiteral("LEVEL_VALUE"), stemText},
                    {QStringLiteral("LEVEL_CODE"), code},
                    {QStringLiteral("EXPLAIN_VALUE"), at.text(q, "explain", false)},
                    {QStringLiteral("config_id"), config},
                    {QStringLiteral("Answer_Count"), int(options.size())}};
    if (ch.kind == 4)
        row.insert(QStringLiteral("level_type"), 8);
    const qint64 stemId = insertLevel(table, row);
    const QJsonArray subs = at.list(q, "subs");
    row.remove(QStringLiteral("Answer_Count"));
    for (int i = 0; i < subs.size(); ++i) {
        at.path << QStringLiteral("第 %1 小题").arg(i + 1);
        const QJsonObject sub = at.object(subs.at(i), at.path.last());
        const QString answer = at.text(sub, "answer");
        // Each sub-answer must be a single letter naming one of the shared options: with three
        // options, "A" to "C" pass.
        if (answer.size() != 1 || kLetters.indexOf(answer) < 0 || kLetters.indexOf(answer) >= options.size())
            at.fail(QStringLiteral("答案“%1”不是共用选项的字母").arg(answer));
        row[QStringLiteral("UPPER_LEVEL_ID")] = stemId;
        row[QStringLiteral("LEVEL_VALUE")] = at.text(sub, "stem");
        row[QStringLiteral("LEVEL_CODE")] = code + i;
        row[QStringLiteral("EXPLAIN_VALUE")] = at.text(sub, "explain", false);
        // Only sub rows carry an ANSWER column; the stem row has none.
        row[QStringLiteral("ANSWER")] = answer;
        insertLevel(table, row);
        at.path.removeLast();
    }
}

void BankBuilder::buildFile(const QString &outFile, const std::function<void(BankBuilder &)> &fill)
{
    const QString part = outFile + QStringLiteral(".part");
    // Clears any partial file left by an earlier failed run.
    QFile::remove(part);
    try {
        {
            // The inner scope closes the connection before the file is renamed.
            lc::Connection db;
            db.create(part);
            // Journaling and syncing are turned off, since a failed build is deleted anyway and
            // never used.
            db.execute(QStringLiteral("pragma journal_mode=off; pragma synchronous=off"));
            BankBuilder builder(db);
            lc::Transaction tx(db);
            builder.createSchema();
            fill(builder);
            lc::storeBankCounts(db);
            lc::ensureSearchIndex(db);
            tx.commit();
        }
        // The old output is removed first because QFile::rename does not overwrite an existing
        // file.
        QFile::remove(outFile);
        if (!QFile::rename(part, outFile))
            throw SourceError(QStringLiteral("无法写入 %1").arg(outFile));
    } catch (...) {
        // On any failure the partial file is removed and the error passed on, so no half-built
        // output is left behind.
        QFile::remove(part);
        throw;
    }
}

void BankBuilder::buildFolder(const QString &contentDir, const QString &outFile)
{
    const QDir dir(contentDir);
    buildFile(outFile, [&](BankBuilder &b) {
        const QString config = dir.filePath(QStringLiteral("config.json"));
        b.addConfig(readObject(config), config);
        const QString outline = dir.filePath(QStringLiteral("outline.json"));
        b.addOutline(readList(outline), outline);
        const QDir bankDir(dir.filePath(QStringLiteral("bank")));
        // Only regular *.json files are taken, sorted by name, which fixes the order of tree nodes
        // and ORDERNUMBER values across builds.
        const QStringList banks = bankDir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        if (banks.isEmpty())
            throw SourceError(QStringLiteral("%1：没有题库文件").arg(bankDir.path()));
        for (const QString &name : banks) {
            const QString file = bankDir.filePath(name);
            b.addBank(readObject(file), file);
        }
    });
}

}  // namespace lcdb
