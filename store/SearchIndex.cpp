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
constexpr int kIndexFormat = 3;

char16_t folded(QChar c) { return c >= u'A' && c <= u'Z' ? char16_t(c.unicode() + 32) : c.unicode(); }

// A character's key lies above every pair's.
qint64 characterKey(QChar c) { return qint64(1) << 32 | folded(c); }
qint64 pairKey(QChar first, QChar second) { return qint64(folded(first)) << 16 | folded(second); }
bool isCharacterKey(qint64 key) { return key >> 32 != 0; }

void sortUnique(std::vector<qint64> &keys)
{
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

// A key of a question's texts with its place (none kept for a character).
struct PlacedKey {
    qint64 key;
    KeyPlace place;
    bool operator<(const PlacedKey &o) const { return key != o.key ? key < o.key : place < o.place; }
    bool operator==(const PlacedKey &o) const = default;
};

// Adds the keys of text number `text` of a question: each character and
// each pair of neighbours, with its place.
void addTextKeys(QStringView chars, quint32 text, std::vector<PlacedKey> &keys)
{
    for (qsizetype i = 0; i < chars.size(); ++i) {
        keys.push_back({characterKey(chars[i]), 0});
        if (i + 1 < chars.size())
            keys.push_back({pairKey(chars[i], chars[i + 1]), keyPlace(text, quint32(i))});
    }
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
                if (!isCharacterKey(key))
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

// The lists of `keys`, in their order; none when a key is in no question.
std::vector<KeyList> keyLists(Connection &db, QuestionKind kind, const std::vector<qint64> &keys)
{
    std::vector<KeyList> lists;
    Query q(db);
    for (const qint64 key : keys) {
        q.open(QStringLiteral("select IDS from search_key where KIND=? and SEARCH_KEY=?"), {code(kind), key});
        if (q.eof())
            return {};
        lists.emplace_back(q.value(0).toByteArray());
    }
    return lists;
}

// The list with the fewest questions.
const KeyList &shortest(const std::vector<const KeyList *> &lists)
{
    return **std::min_element(lists.begin(), lists.end(),
                              [](const KeyList *a, const KeyList *b) { return a->ids().size() < b->ids().size(); });
}

// Where `id` stands in the list's ids, or -1.
qsizetype indexOf(const KeyList &list, qint64 id)
{
    const auto found = std::lower_bound(list.ids().begin(), list.ids().end(), id);
    return found != list.ids().end() && *found == id ? found - list.ids().begin() : -1;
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
    const std::vector<KeyList> lists = keyLists(db, kind, keys);
    std::vector<const KeyList *> all;
    for (const KeyList &list : lists)
        all.push_back(&list);
    std::vector<qint64> ids;
    if (all.empty())
        return ids;
    for (const qint64 id : shortest(all).ids())
        if (std::all_of(all.begin(), all.end(), [&](const KeyList *list) { return indexOf(*list, id) >= 0; }))
            ids.push_back(id);
    return ids;
}

std::vector<qint64> questionsHolding(Connection &db, QuestionKind kind, QStringView text)
{
    // Pairs that cover the text, each with its offset: every second one and
    // the last. Standing at these offsets from one place of one text, they
    // are the text there.
    std::vector<qint64> pairs;
    std::vector<quint32> offsets;
    for (qsizetype i = 0;; i = std::min(i + 2, text.size() - 2)) {
        pairs.push_back(pairKey(text[i], text[i + 1]));
        offsets.push_back(quint32(i));
        if (i == text.size() - 2)
            break;
    }
    std::vector<qint64> keys = pairs;
    sortUnique(keys);
    const std::vector<KeyList> lists = keyLists(db, kind, keys);
    if (lists.empty())
        return {};
    std::vector<const KeyList *> listOf;  // each covering pair's list, in their order
    for (const qint64 pair : pairs)
        listOf.push_back(&lists[size_t(std::lower_bound(keys.begin(), keys.end(), pair) - keys.begin())]);
    std::vector<qint64> holding;
    std::vector<qsizetype> at(listOf.size());
    for (const qint64 id : shortest(listOf).ids()) {
        bool inAll = true;
        for (size_t k = 0; k < listOf.size() && inAll; ++k)
            inAll = (at[k] = indexOf(*listOf[k], id)) >= 0;
        // The covering pairs at their offsets in one text, from a place of the first.
        if (inAll && std::any_of(listOf[0]->placesBegin(at[0]), listOf[0]->placesEnd(at[0]), [&](KeyPlace start) {
                for (size_t k = 1; k < listOf.size(); ++k)
                    if (!listOf[k]->holdsAt(size_t(at[k]), start + offsets[k]))
                        return false;
                return true;
            }))
            holding.push_back(id);
    }
    return holding;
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
