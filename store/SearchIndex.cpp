#include "store/SearchIndex.h"
#include "store/Connection.h"
#include "store/Query.h"
#include "store/RowCursor.h"
#include <QByteArray>
#include <algorithm>
#include <sqlcipher/sqlite3.h>
#include <unordered_map>

namespace lc {

namespace {

char16_t folded(QChar c) { return c >= u'A' && c <= u'Z' ? char16_t(c.unicode() + 32) : c.unicode(); }

// A character's key lies above every pair's.
qint64 characterKey(QChar c) { return qint64(1) << 32 | folded(c); }
qint64 pairKey(QChar first, QChar second) { return qint64(folded(first)) << 16 | folded(second); }

void sortUnique(std::vector<qint64> &keys)
{
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

// Adds the keys of a text: each character and each pair of neighbours.
void addTextKeys(QStringView text, std::vector<qint64> &keys)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        keys.push_back(characterKey(text[i]));
        if (i + 1 < text.size())
            keys.push_back(pairKey(text[i], text[i + 1]));
    }
}

// A list of ascending LEVEL_IDs as stored: the first as a zig-zag varint (it
// may be negative), then each one's distance from the one before as a varint.
class IdListWriter {
public:
    void add(qint64 id)
    {
        const quint64 value = count_ == 0 ? quint64((id << 1) ^ (id >> 63)) : quint64(id - last_);
        for (quint64 v = value;; v >>= 7) {
            if (v < 0x80) {
                bytes_.append(char(v));
                break;
            }
            bytes_.append(char((v & 0x7f) | 0x80));
        }
        last_ = id;
        ++count_;
    }
    qint64 count() const { return count_; }
    const QByteArray &bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    qint64 last_ = 0;
    qint64 count_ = 0;
};

std::vector<qint64> readIdList(const QByteArray &bytes)
{
    std::vector<qint64> ids;
    quint64 value = 0;
    int shift = 0;
    for (const char c : bytes) {
        value |= quint64(uchar(c) & 0x7f) << shift;
        shift += 7;
        if (uchar(c) & 0x80)
            continue;
        ids.push_back(ids.empty() ? qint64(value >> 1) ^ -qint64(value & 1) : ids.back() + qint64(value));
        value = 0;
        shift = 0;
    }
    return ids;
}

// Reads the texts of a kind's question rows and option rows, both in
// LEVEL_ID order, and gives the keys of each LEVEL_ID that has options to
// `add` once, in ascending order of LEVEL_ID. A question without options is
// never a hit, so it is left out, as are options of no question.
class KindTexts {
public:
    KindTexts(Connection &db, const QuestionTables &tables)
        : questions_(db, QStringLiteral("select LEVEL_ID, LEVEL_VALUE from ") + tables.levels
                             + QStringLiteral(" order by LEVEL_ID")),
          options_(db, QStringLiteral("select LEVEL_ID, QUESTION_VALUE from ") + tables.options
                           + QStringLiteral(" where typeof(LEVEL_ID)='integer' order by LEVEL_ID"))
    {
        hasQuestion_ = questions_.next();
        hasOption_ = options_.next();
    }

    template <typename Add>
    void forEachQuestion(Add add)
    {
        std::vector<qint64> keys;
        while (hasOption_) {
            const qint64 id = options_.integer(0);
            while (hasQuestion_ && questions_.integer(0) < id)
                hasQuestion_ = questions_.next();
            const bool asked = hasQuestion_ && questions_.integer(0) == id;
            keys.clear();
            hasQuestion_ = takeTexts(questions_, hasQuestion_, id, keys);
            hasOption_ = takeTexts(options_, hasOption_, id, keys);
            if (!asked)
                continue;
            sortUnique(keys);
            add(id, keys);
        }
    }

private:
    // Adds the keys of the rows of `id` at the cursor; whether rows remain.
    static bool takeTexts(RowCursor &rows, bool hasRow, qint64 id, std::vector<qint64> &keys)
    {
        for (; hasRow && rows.integer(0) == id; hasRow = rows.next())
            addTextKeys(QString::fromUtf8(rows.text(1)), keys);
        return hasRow;
    }

    RowCursor questions_;
    RowCursor options_;
    bool hasQuestion_ = false;
    bool hasOption_ = false;
};

void createIndexTables(Connection &db)
{
    db.execute(
        QStringLiteral("create table if not exists search_key (KIND integer not null, SEARCH_KEY integer not null, "
                       "QUESTIONS integer not null, IDS blob not null, primary key (KIND, SEARCH_KEY)) without rowid;"
                       "create table if not exists search_indexed_kind (KIND integer primary key)"));
    // A change to a text strikes its kind off the complete ones. The
    // triggers are made anew, so that none made otherwise stays in place.
    for (const QuestionKind kind : kSearchableKinds) {
        const QuestionTables &t = questionTables(kind);
        const std::pair<QLatin1String, const char *> tables[] = {{t.levels, "LEVEL_VALUE"},
                                                                 {t.options, "QUESTION_VALUE"}};
        for (const auto &[table, text] : tables)
            for (const QString &event : {QStringLiteral("insert"), QStringLiteral("delete"),
                                         QStringLiteral("update of LEVEL_ID, %1").arg(QLatin1String(text))})
                db.execute(QStringLiteral("drop trigger if exists search_stale_%1_%2;"
                                          "create trigger search_stale_%1_%2 after %3 on %1 "
                                          "begin delete from search_indexed_kind where KIND=%4; end")
                               .arg(table, event.section(QLatin1Char(' '), 0, 0), event)
                               .arg(code(kind)));
    }
}

void indexKind(Connection &db, QuestionKind kind)
{
    std::unordered_map<qint64, IdListWriter> lists;
    KindTexts(db, questionTables(kind)).forEachQuestion([&](qint64 id, const std::vector<qint64> &keys) {
        for (const qint64 key : keys)
            lists[key].add(id);
    });
    std::vector<qint64> keys;
    keys.reserve(lists.size());
    for (const auto &entry : lists)
        keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());

    Query q(db);
    q.exec(QStringLiteral("delete from search_key where KIND=?"), {code(kind)});
    const QString insert =
        QStringLiteral("insert into search_key (KIND, SEARCH_KEY, QUESTIONS, IDS) values (?, ?, ?, ?)");
    for (const qint64 key : keys) {
        const IdListWriter &list = lists.at(key);
        q.exec(insert, {code(kind), key, list.count(), list.bytes()});
    }
    q.exec(QStringLiteral("insert or replace into search_indexed_kind (KIND) values (?)"), {code(kind)});
}

bool isIndexed(Connection &db, QuestionKind kind)
{
    if (Query(db)
            .open(
                QStringLiteral("select count(*) from sqlite_master where type='table' and name='search_indexed_kind'"))
            .asInt(0)
        == 0)
        return false;
    return !Query(db).open(QStringLiteral("select 1 from search_indexed_kind where KIND=?"), {code(kind)}).eof();
}

// Runs `work` in a savepoint: a transaction of its own, or a part of the
// caller's; undone on a failure.
template <typename Work>
void inSavepoint(Connection &db, Work work)
{
    db.execute(QStringLiteral("savepoint search_index"));
    try {
        work();
    } catch (...) {
        db.execute(QStringLiteral("rollback to search_index; release search_index"));
        throw;
    }
    db.execute(QStringLiteral("release search_index"));
}

}  // namespace

std::vector<qint64> literalKeys(QStringView literal)
{
    std::vector<qint64> keys;
    if (literal.size() == 1)
        keys.push_back(characterKey(literal[0]));
    for (qsizetype i = 0; i + 1 < literal.size(); ++i)
        keys.push_back(pairKey(literal[i], literal[i + 1]));
    return keys;
}

void ensureSearchIndex(Connection &db, QuestionKind kind)
{
    if (isIndexed(db, kind))
        return;
    inSavepoint(db, [&] {
        createIndexTables(db);
        indexKind(db, kind);
    });
}

void ensureSearchIndex(Connection &db)
{
    for (const QuestionKind kind : kSearchableKinds)
        ensureSearchIndex(db, kind);
}

std::vector<qint64> indexedQuestions(Connection &db, QuestionKind kind, std::vector<qint64> keys)
{
    sortUnique(keys);
    // The shortest lists first: the intersection shrinks fastest.
    std::vector<std::pair<qint64, QByteArray>> lists;
    Query q(db);
    for (const qint64 key : keys) {
        q.open(QStringLiteral("select QUESTIONS, IDS from search_key where KIND=? and SEARCH_KEY=?"),
               {code(kind), key});
        if (q.eof())
            return {};
        lists.emplace_back(q.asInt(0), q.value(1).toByteArray());
    }
    std::sort(lists.begin(), lists.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<qint64> ids = readIdList(lists.front().second);
    std::vector<qint64> both;
    for (size_t i = 1; i < lists.size() && !ids.empty(); ++i) {
        const std::vector<qint64> next = readIdList(lists[i].second);
        both.clear();
        std::set_intersection(ids.begin(), ids.end(), next.begin(), next.end(), std::back_inserter(both));
        ids.swap(both);
    }
    return ids;
}

void setSearchCandidates(Connection &db, const std::vector<qint64> &ids)
{
    db.execute(QStringLiteral("create temp table if not exists search_candidate (LEVEL_ID integer primary key);"
                              "delete from temp.search_candidate"));
    // Many rows to a statement, as a step costs more than a row; the last
    // few one at a time.
    constexpr size_t kRowsPerBatch = 500;
    const QString one = QStringLiteral("insert into temp.search_candidate (LEVEL_ID) values (?)");
    const QString batch = one + QStringLiteral(",(?)").repeated(kRowsPerBatch - 1);
    for (size_t first = 0; first < ids.size();) {
        const size_t rows = ids.size() - first >= kRowsPerBatch ? kRowsPerBatch : 1;
        const QString &insert = rows == 1 ? one : batch;
        sqlite3_stmt *stmt = db.prepare(insert);
        for (size_t row = 0; row < rows; ++row)
            sqlite3_bind_int64(stmt, int(row) + 1, ids[first++]);
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        if (rc != SQLITE_DONE)
            db.failStatement(insert);
    }
}

}  // namespace lc
