#include "lcdb/BankBuilder.h"
#include "base/Kinds.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <algorithm>
#include <numeric>

namespace lcdb {

namespace {

const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNO");

// The tables of a chapter kind; null for a number that is not a kind.
const lc::QuestionTables *tablesOf(int kind)
{
    const std::optional<lc::QuestionKind> known = lc::questionKind(kind);
    return known ? &lc::questionTables(*known) : nullptr;
}

// The section a question is listed under when its source names none.
qint64 defaultConfig(int type, const QJsonObject &q)
{
    switch (type) {
    case 1: return 1;
    case 2: return 2;
    case 3: return q.value(QStringLiteral("mode")).toInt(1) == 0 ? 3 : 4;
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
    if (error.error != QJsonParseError::NoError)
        throw SourceError(
            QStringLiteral("%1：第 %2 个字节处 JSON 有误：%3").arg(file).arg(error.offset).arg(error.errorString()));
    return doc;
}

}  // namespace

// Where in a source file the builder is, for error messages.
struct BankBuilder::Context {
    QString source;
    QStringList path;
    [[noreturn]] void fail(const QString &what) const
    {
        throw SourceError(QStringLiteral("%1：%2：%3").arg(source, path.join(QStringLiteral(" / ")), what));
    }
    QString text(const QJsonObject &o, const char *key, bool required = true) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isString() && (!required || !v.toString().trimmed().isEmpty()))
            return v.toString();
        if (v.isUndefined() && !required)
            return {};
        fail(QStringLiteral("缺少文本“%1”").arg(QLatin1String(key)));
    }
    QJsonArray list(const QJsonObject &o, const char *key) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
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
    qint64 number(const QJsonObject &o, const char *key) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isDouble() || v.toDouble() != double(qint64(v.toDouble())))
            fail(QStringLiteral("缺少整数“%1”").arg(QLatin1String(key)));
        return qint64(v.toDouble());
    }
};

BankBuilder::BankBuilder(lc::Connection &db) : db_(db), q_(db) {}

void BankBuilder::createSchema()
{
    QFile f(QStringLiteral(":/lcdb/schema.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw SourceError(QStringLiteral("内置的表结构缺失"));
    db_.execute(QString::fromUtf8(f.readAll()));
}

void BankBuilder::addConfig(const QJsonObject &config, const QString &source)
{
    Context at{source, {}};
    const QJsonObject kemu = at.object(config.value(QStringLiteral("kemu")), QStringLiteral("kemu"));
    at.path = {QStringLiteral("kemu")};
    q_.exec(QStringLiteral("insert into kemu (ID, mz) values (?, ?)"), {at.text(kemu, "ID"), at.text(kemu, "mz")});
    const QJsonArray types = at.list(config, "subject_types");
    for (int i = 0; i < types.size(); ++i) {
        at.path = {QStringLiteral("subject_types 第 %1 项").arg(i + 1)};
        const QJsonObject t = at.object(types.at(i), at.path.first());
        q_.exec(
            QStringLiteral("insert into ICOM_SUBJECT_TYPE_TABLE (SUBJECT_TYPE_ID, SUBJECT_TYPE_TITLE) values (?, ?)"),
            {at.number(t, "id"), at.text(t, "title")});
    }
    const QJsonArray sections = at.list(config, "sections");
    for (int i = 0; i < sections.size(); ++i) {
        at.path = {QStringLiteral("sections 第 %1 项").arg(i + 1)};
        const QJsonObject s = at.object(sections.at(i), at.path.first());
        const qint64 id = at.number(s, "config");
        q_.exec(QStringLiteral("insert into ICOM_SUBJECT_TYPE_CONFIG (CONFIG_ID, SUBJECT_TYPE_ID) values (?, ?)"),
                {id, at.number(s, "subject_type")});
        configs_.insert(id);
    }
    const QJsonArray parts = at.list(config, "paper_parts");
    for (int i = 0; i < parts.size(); ++i) {
        at.path = {QStringLiteral("paper_parts 第 %1 项").arg(i + 1)};
        const QJsonObject p = at.object(parts.at(i), at.path.first());
        q_.exec(QStringLiteral("insert into problem_type_config (CONFIG_ID, SUBJECT_TYPE_ID, SUBJECT_TYPE_TITLE, "
                               "PROBLEM_NO, Real_Type_id) values (?, ?, ?, ?, ?)"),
                {at.number(p, "config"), at.number(p, "subject_type"), at.text(p, "title"), at.number(p, "count"),
                 at.number(p, "real_type")});
    }
}

void BankBuilder::addOutline(const QJsonArray &entries, const QString &source)
{
    Context at{source, {}};
    for (int i = 0; i < entries.size(); ++i) {
        at.path = {QStringLiteral("第 %1 项").arg(i + 1)};
        addOutlineEntry(at.object(entries.at(i), at.path.last()), 0, at);
    }
}

void BankBuilder::addOutlineEntry(const QJsonObject &entry, qint64 parent, Context &at)
{
    const QString title = at.text(entry, "title");
    if (title.size() > 100)
        at.fail(QStringLiteral("标题超过 100 个字符"));
    at.path.last() += QStringLiteral("“%1”").arg(title);
    const qint64 id = nextOutline_++;
    q_.exec(QStringLiteral("insert into ICOM_OUTLINE_TABLE (OUTLINE_ID, ICO_OUTLINE_ID, SUBJECT_ID, OUTLINE_TITLE) "
                           "values (?, ?, 1, ?)"),
            {id, parent, title});
    const QJsonValue children = entry.value(QStringLiteral("children"));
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
    q_.exec(QStringLiteral("insert into ICOM_QUESTION_TREE_TABLE (TREE_ID, ICO_TREE_ID, SUBJECT_ID, TREE_TITLE, "
                           "LEVEL_TYPE, ORDERNUMBER) values (?, ?, ?, ?, ?, ?)"),
            {id, parent, subject, title, kind, ++order_});
    return id;
}

void BankBuilder::addBank(const QJsonObject &bank, const QString &source)
{
    Context at{source, {}};
    const qint64 subject = at.number(bank, "subject");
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
    const int kind = int(at.number(chapter, "kind"));
    if (!tablesOf(kind))
        at.fail(QStringLiteral("题型 %1 不存在（可用 1、2、3、4、6、8）").arg(kind));
    Chapter ch{addTreeNode(parent, subject, title, kind), subject, kind,
               chapter.contains(QStringLiteral("config")) ? at.number(chapter, "config") : 0};

    // Exercise rows are numbered in the order their page lists them: by kind.
    const QJsonArray list = at.list(chapter, "questions");
    QVector<int> order(list.size());
    std::iota(order.begin(), order.end(), 0);
    if (kind == 4) {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return list.at(a).toObject().value(QStringLiteral("type")).toInt()
                   < list.at(b).toObject().value(QStringLiteral("type")).toInt();
        });
    }
    int code = 1;
    for (int i : order) {
        at.path << QStringLiteral("第 %1 题").arg(i + 1);
        const QJsonObject q = at.object(list.at(i), at.path.last());
        const int type = kind == 4 ? int(at.number(q, "type")) : kind;
        code = addQuestion(ch, type, q, code, at);
        at.path.removeLast();
    }
}

// Adds one question or group of `type` numbered from `code`; returns the next number.
int BankBuilder::addQuestion(const Chapter &ch, int type, const QJsonObject &q, int code, Context &at)
{
    qint64 config = q.contains(QStringLiteral("config")) ? at.number(q, "config")
                                                         : (ch.config ? ch.config : defaultConfig(type, q));
    if (!configs_.isEmpty() && !configs_.contains(config))
        at.fail(QStringLiteral("分类 config %1 未在 config.json 的 sections 中定义").arg(config));
    switch (type) {
    case 1:
    case 2: addChoice(ch, type, q, -1, code, config, at); return code + 1;
    case 3:
    case 7: addGroup(ch, type, q, code, config, at); break;
    case 6: addSubjective(ch, q, code, config, at); break;
    case 8: addBType(ch, q, code, config, at); break;
    default: at.fail(QStringLiteral("练习题的 type %1 无效（可用 1、2、3、7、6、8）").arg(type));
    }
    return code + int(q.value(QStringLiteral("subs")).toArray().size());
}

qint64 BankBuilder::insertLevel(const QString &table, const QVariantMap &columns)
{
    const qint64 id = nextLevel_++;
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
    if (ch.kind <= 3)
        columns.insert(QStringLiteral("SUBJECT_ID"), ch.subject);
    if (ch.kind >= 3)
        columns.insert(QStringLiteral("UPPER_LEVEL_ID"), upper);
    if (ch.kind == 4)
        columns.insert(QStringLiteral("level_type"), type);
    if (ch.kind == 3)
        columns.insert(QStringLiteral("level_type"), q.value(QStringLiteral("mode")).toVariant());
    const QString answer = at.text(q, "answer");
    if (type == 1 && answer.size() != 1)
        at.fail(QStringLiteral("单选题的答案应为一个字母，而不是“%1”").arg(answer));
    const qint64 id = insertLevel(t->levels, columns);
    insertOptions(t->options, id, at.list(q, "options"), answer, at);
}

void BankBuilder::insertOptions(const QString &table, qint64 levelId, const QJsonArray &options, const QString &answer,
                                Context &at)
{
    if (options.size() > kLetters.size())
        at.fail(QStringLiteral("选项超过 %1 个").arg(kLetters.size()));
    for (const QChar letter : answer) {
        const int index = kLetters.indexOf(letter);
        if (index < 0 || index >= options.size())
            at.fail(QStringLiteral("答案“%1”中的 %2 不是选项字母").arg(answer, letter));
    }
    for (int i = 0; i < options.size(); ++i) {
        if (!options.at(i).isString() || options.at(i).toString().trimmed().isEmpty())
            at.fail(QStringLiteral("第 %1 个选项不是非空文本").arg(i + 1));
        const QString letter = kLetters.mid(i, 1);
        q_.exec(QStringLiteral("insert into %1 (QUESTION_ID, LEVEL_ID, QUESTION_CODE, QUESTION_VALUE, IF_RIGHT) "
                               "values (?, ?, ?, ?, ?)")
                    .arg(table),
                {nextOption_++, levelId, letter, options.at(i).toString(), answer.contains(letter) ? 1 : 0});
    }
}

// A stem with choice sub-questions: case analysis (kind 3) or an exercise group (types 3, 7).
void BankBuilder::addGroup(const Chapter &ch, int type, const QJsonObject &q, int code, qint64 config, Context &at)
{
    QVariant mode = ch.kind == 4 ? QVariant(type) : q.value(QStringLiteral("mode")).toVariant();
    if (ch.kind == 3 && !mode.isNull() && mode.toInt() != 0 && mode.toInt() != 1)
        at.fail(QStringLiteral("mode 应为 0 或 1"));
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
    const bool single = ch.kind == 4 ? type == 3 : (!mode.isNull() && mode.toInt() == 0);
    for (int i = 0; i < subs.size(); ++i) {
        at.path << QStringLiteral("第 %1 小题").arg(i + 1);
        QJsonObject sub = at.object(subs.at(i), at.path.last());
        if (single && at.text(sub, "answer").size() != 1)
            at.fail(QStringLiteral("单选小题的答案应为一个字母"));
        sub.insert(QStringLiteral("mode"), QJsonValue::fromVariant(mode));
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
    if (ch.kind == 4)
        row.insert(QStringLiteral("level_type"), 6);
    const qint64 stemId = insertLevel(table, row);
    const QJsonArray subs = at.list(q, "subs");
    for (int i = 0; i < subs.size(); ++i) {
        at.path << QStringLiteral("第 %1 小题").arg(i + 1);
        const QJsonObject sub = at.object(subs.at(i), at.path.last());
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
    for (int i = 0; i < options.size(); ++i)
        stemText += QStringLiteral("<br/>%1．%2").arg(kLetters.at(i)).arg(options.at(i).toString());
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
        if (answer.size() != 1 || kLetters.indexOf(answer) < 0 || kLetters.indexOf(answer) >= options.size())
            at.fail(QStringLiteral("答案“%1”不是共用选项的字母").arg(answer));
        row[QStringLiteral("UPPER_LEVEL_ID")] = stemId;
        row[QStringLiteral("LEVEL_VALUE")] = at.text(sub, "stem");
        row[QStringLiteral("LEVEL_CODE")] = code + i;
        row[QStringLiteral("EXPLAIN_VALUE")] = at.text(sub, "explain", false);
        row[QStringLiteral("ANSWER")] = answer;
        insertLevel(table, row);
        at.path.removeLast();
    }
}

void BankBuilder::buildFile(const QString &outFile, const std::function<void(BankBuilder &)> &fill)
{
    const QString part = outFile + QStringLiteral(".part");
    QFile::remove(part);
    try {
        {
            lc::Connection db;
            db.create(part);
            db.execute(QStringLiteral("pragma journal_mode=off; pragma synchronous=off"));
            BankBuilder builder(db);
            lc::Transaction tx(db);
            builder.createSchema();
            fill(builder);
            tx.commit();
        }
        QFile::remove(outFile);
        if (!QFile::rename(part, outFile))
            throw SourceError(QStringLiteral("无法写入 %1").arg(outFile));
    } catch (...) {
        QFile::remove(part);
        throw;
    }
}

void BankBuilder::buildFolder(const QString &contentDir, const QString &outFile)
{
    const QDir dir(contentDir);
    buildFile(outFile, [&](BankBuilder &b) {
        const QString config = dir.filePath(QStringLiteral("config.json"));
        b.addConfig(readJson(config).object(), config);
        const QString outline = dir.filePath(QStringLiteral("outline.json"));
        b.addOutline(readJson(outline).array(), outline);
        const QDir bankDir(dir.filePath(QStringLiteral("bank")));
        const QStringList banks = bankDir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        if (banks.isEmpty())
            throw SourceError(QStringLiteral("%1：没有题库文件").arg(bankDir.path()));
        for (const QString &name : banks) {
            const QString file = bankDir.filePath(name);
            const QJsonDocument doc = readJson(file);
            if (!doc.isObject())
                throw SourceError(QStringLiteral("%1：应为一个对象").arg(file));
            b.addBank(doc.object(), file);
        }
    });
}

}  // namespace lcdb
