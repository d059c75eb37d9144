#include "store/SearchIndex.h"
#include "store/Connection.h"
#include "store/Query.h"
#include "store/RowCursor.h"
#include "store/SearchKeyList.h"
#include <QByteArray>
#include <QStringList>
#include <algorithm>
#include <sqlcipher/sqlite3.h>
#include <unordered_map>

namespace lc {

namespace {

// The way the index's rows are written: a kind indexed in another is
// indexed again.
constexpr int kIndexFormat = 5;

// A key of a question's texts with its place.
struct PlacedKey {
    qint64 key;
    KeyPlace place;
    bool operator<(const PlacedKey &o) const { return key != o.key ? key < o.key : place < o.place; }
    bool operator==(const PlacedKey &o) const = default;
};

// Adds the keys of text number `text` of a question: each character and
// each pair of neighbours, with its place, and its end.
void addTextKeys(QStringView chars, quint32 text, std::vector<PlacedKey> &keys)
{
    for (qsizetype i = 0; i < chars.size(); ++i) {
        keys.push_back({characterKey(chars[i]), keyPlace(text, quint32(i))});
        if (i + 1 < chars.size())
            keys.push_back({pairKey(chars[i], chars[i + 1]), keyPlace(text, quint32(i))});
    }
    keys.push_back({kTextEndKey, keyPlace(text, quint32(chars.size()))});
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

    // Gives `add` each question's keys with their places, ordered by key,
    // then by place.
    template <typename Add>
    void forEachQuestion(Add add)
    {
        std::vector<PlacedKey> keys;
        while (hasOption_) {
            const qint64 id = options_.integer(0);
            while (hasQuestion_ && questions_.integer(0) < id)
                hasQuestion_ = questions_.next();
            const bool asked = hasQuestion_ && questions_.integer(0) == id;
            keys.clear();
            quint32 text = 0;
            hasQuestion_ = takeTexts(questions_, hasQuestion_, id, text, keys);
            hasOption_ = takeTexts(options_, hasOption_, id, text, keys);
            if (!asked)
                continue;
            std::sort(keys.begin(), keys.end());
            keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
            add(id, keys);
        }
    }

private:
    // Adds the keys of the rows of `id` at the cursor, numbering their texts
    // on from `text`; whether rows remain.
    static bool takeTexts(RowCursor &rows, bool hasRow, qint64 id, quint32 &text, std::vector<PlacedKey> &keys)
    {
        for (; hasRow && rows.integer(0) == id; hasRow = rows.next())
            addTextKeys(QString::fromUtf8(rows.text(1)), text++, keys);
        return hasRow;
    }

    RowCursor questions_;
    RowCursor options_;
    bool hasQuestion_ = false;
    bool hasOption_ = false;
};

// The columns of a table of `kind` whose change changes what a search finds.
QStringList searchedColumns(QuestionKind kind, bool options)
{
    if (options)
        return {QStringLiteral("LEVEL_ID"), QStringLiteral("QUESTION_VALUE")};
    QStringList columns{QStringLiteral("LEVEL_ID"), QStringLiteral("LEVEL_VALUE"), QStringLiteral("TREE_ID")};
    if (kind == QuestionKind::CaseAnalysis)
        columns << QStringLiteral("UPPER_LEVEL_ID");
    return columns;
}

// Whether the database's list of complete kinds says in which format their
// rows are (one made before the format was kept does not).
bool hasFormattedIndex(Connection &db)
{
    return Query(db)
               .open(QStringLiteral("select count(*) from sqlite_master where type='table' and "
                                    "name='search_indexed_kind' and sql like '%FORMAT%'"))
               .asInt(0)
           != 0;
}

// Whether the index's tables are of this format: none of its kinds is
// listed in another (or without one).
bool hasIndexOfThisFormat(Connection &db)
{
    return hasFormattedIndex(db)
           && Query(db)
                      .open(QStringLiteral("select count(*) from search_indexed_kind where FORMAT<>?"), {kIndexFormat})
                      .asInt(0)
                  == 0;
}

void createIndexTables(Connection &db)
{
    // Tables of another format (or of none) are read by no one: made anew.
    if (!hasIndexOfThisFormat(db))
        db.execute(QStringLiteral("drop table if exists search_key; drop table if exists search_question;"
                                  "drop table if exists search_indexed_kind"));
    db.execute(QStringLiteral(
        "create table if not exists search_key (KIND integer not null, SEARCH_KEY integer not null, "
        "IDS blob not null, primary key (KIND, SEARCH_KEY)) without rowid;"
        "create table if not exists search_question (KIND integer not null, LEVEL_ID integer not null, "
        "HIT_ID, TREE_ID, primary key (KIND, LEVEL_ID)) without rowid;"
        "create table if not exists search_indexed_kind (KIND integer primary key, FORMAT integer not null)"));
    // A change to a text strikes its kind off the complete ones. The
    // triggers are made anew, so that none made otherwise stays in place.
    for (const QuestionKind kind : kSearchableKinds) {
        const QuestionTables &t = questionTables(kind);
        for (const bool options : {false, true}) {
            const QString table = options ? QString(t.options) : QString(t.levels);
            const QString update =
                QStringLiteral("update of ") + searchedColumns(kind, options).join(QLatin1String(", "));
            for (const QString &event : {QStringLiteral("insert"), QStringLiteral("delete"), update})
                db.execute(QStringLiteral("drop trigger if exists search_stale_%1_%2;"
                                          "create trigger search_stale_%1_%2 after %3 on %1 "
                                          "begin delete from search_indexed_kind where KIND=%4; end")
                               .arg(table, event.section(QLatin1Char(' '), 0, 0), event)
                               .arg(code(kind)));
        }
    }
}

// Each indexed question's hit id and chapter, as the search stores them.
void storeIndexedQuestions(Connection &db, QuestionKind kind)
{
    const QuestionTables &t = questionTables(kind);
    Query q(db);
    q.exec(QStringLiteral("delete from search_question where KIND=?"), {code(kind)});
    q.exec(QStringLiteral("insert into search_question (KIND, LEVEL_ID, HIT_ID, TREE_ID) select ?, a.LEVEL_ID, ")
               + searchHitIdSql(kind) + QStringLiteral(", a.TREE_ID from ") + t.levels
               + QStringLiteral(" a where exists (select 1 from ") + t.options
               + QStringLiteral(" b where b.LEVEL_ID=a.LEVEL_ID) order by a.LEVEL_ID"),
           {code(kind)});
}

void indexKind(Connection &db, QuestionKind kind)
{
    std::unordered_map<qint64, KeyListWriter> lists;
    std::vector<KeyPlace> places;
    KindTexts(db, questionTables(kind)).forEachQuestion([&](qint64 id, const std::vector<PlacedKey> &keys) {
        for (size_t i = 0; i < keys.size();) {
            const qint64 key = keys[i].key;
            places.clear();
            for (; i < keys.size() && keys[i].key == key; ++i)
                places.push_back(keys[i].place);
            lists[key].add(id, places);
        }
    });
    std::vector<qint64> keys;
    keys.reserve(lists.size());
    for (const auto &entry : lists)
        keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());

    Query q(db);
    q.exec(QStringLiteral("delete from search_key where KIND=?"), {code(kind)});
    const QString insert = QStringLiteral("insert into search_key (KIND, SEARCH_KEY, IDS) values (?, ?, ?)");
    for (const qint64 key : keys)
        q.exec(insert, {code(kind), key, lists.at(key).bytes()});
    storeIndexedQuestions(db, kind);
    q.exec(QStringLiteral("insert or replace into search_indexed_kind (KIND, FORMAT) values (?, ?)"),
           {code(kind), kIndexFormat});
}

bool isIndexed(Connection &db, QuestionKind kind)
{
    return hasFormattedIndex(db)
           && !Query(db)
                   .open(QStringLiteral("select 1 from search_indexed_kind where KIND=? and FORMAT=?"),
                         {code(kind), kIndexFormat})
                   .eof();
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

QString searchHitIdSql(QuestionKind kind)
{
    return kind == QuestionKind::CaseAnalysis
               ? QStringLiteral("case when a.UPPER_LEVEL_ID is null or a.UPPER_LEVEL_ID=-1 then a.LEVEL_ID "
                                "else a.UPPER_LEVEL_ID end")
               : QStringLiteral("a.LEVEL_ID");
}

QString indexedHitsSql(QuestionKind kind)
{
    return QStringLiteral("select q.HIT_ID as LEVEL_ID, q.TREE_ID as TREE_ID from temp.search_candidate c "
                          "cross join search_question q where q.KIND=%1 and q.LEVEL_ID=c.LEVEL_ID")
        .arg(code(kind));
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
