#include "store/SearchLookup.h"
#include "store/Connection.h"
#include "store/Query.h"
#include "store/SearchKeyList.h"
#include "store/SearchPattern.h"
#include <algorithm>

namespace lc {

namespace {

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

// The rows with a character outside the basic plane: those holding the
// first half of one.
std::vector<qint64> rowsBeyondBasicPlane(Connection &db, QuestionKind kind)
{
    std::vector<qint64> ids;
    Query q(db);
    for (q.open(QStringLiteral("select IDS from search_key where KIND=? and SEARCH_KEY between ? and ?"),
                {code(kind), characterKey(QChar(0xd800)), characterKey(QChar(0xdbff))});
         !q.eof(); q.next()) {
        const KeyList list(q.value(0).toByteArray());
        ids.insert(ids.end(), list.ids().begin(), list.ids().end());
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// Where `id` stands in the list's ids, or -1.
qsizetype indexOf(const KeyList &list, qint64 id)
{
    const auto found = std::lower_bound(list.ids().begin(), list.ids().end(), id);
    return found != list.ids().end() && *found == id ? found - list.ids().begin() : -1;
}

quint32 textOf(KeyPlace place) { return quint32(place >> 32); }
quint32 offsetOf(KeyPlace place) { return quint32(place); }

// A phrase's segments looked for in the places its keys stand at in one
// question's texts.
class PlacedPattern {
public:
    // `lists` are those of `keys`: the pattern's keys, and the texts' end
    // last when the pattern ends with "_".
    PlacedPattern(const SearchPattern &pattern, const std::vector<qint64> &keys, const std::vector<KeyList> &lists)
        : pattern_(pattern), lists_(lists), at_(lists.size())
    {
        for (const PatternSegment &segment : pattern.segments()) {
            std::vector<size_t> listOf;
            for (const PatternKey &k : segment.keys)
                listOf.push_back(size_t(std::lower_bound(keys.begin(), keys.end(), k.key) - keys.begin()));
            listOf_.push_back(std::move(listOf));
        }
    }

    // Whether question `id` holds every key: then holds() looks at it.
    bool select(qint64 id)
    {
        for (size_t k = 0; k < lists_.size(); ++k)
            if ((at_[k] = indexOf(lists_[k], id)) < 0)
                return false;
        return true;
    }

    // Whether one text of the question holds the segments in their order,
    // as far apart as they must be.
    bool holds() const
    {
        const size_t anchor = listOf_[0][0];
        for (const KeyPlace *p = begin(anchor); p != end(anchor); ++p)
            if ((p == begin(anchor) || textOf(*p) != textOf(p[-1])) && holdsIn(textOf(*p)))
                return true;
        return false;
    }

private:
    const KeyPlace *begin(size_t list) const { return lists_[list].placesBegin(size_t(at_[list])); }
    const KeyPlace *end(size_t list) const { return lists_[list].placesEnd(size_t(at_[list])); }

    // Each segment where it first stands after the one before: where it
    // does not, no later place of the one before would do either. Then the
    // characters the phrase ends with.
    bool holdsIn(quint32 text) const
    {
        quint32 from = 0;
        for (size_t s = 0; s < listOf_.size(); ++s) {
            const PatternSegment &segment = pattern_.segments()[s];
            const qint64 start = firstPlace(s, text, from + segment.charactersBefore);
            if (start < 0)
                return false;
            from = quint32(start) + segment.length;
        }
        return pattern_.trailingCharacters() == 0 || from + pattern_.trailingCharacters() <= lengthOf(text);
    }

    // The length of `text`: where its end stands, in the last list.
    quint32 lengthOf(quint32 text) const
    {
        const size_t ends = lists_.size() - 1;
        const KeyPlace *found = std::lower_bound(begin(ends), end(ends), keyPlace(text, 0));
        return found != end(ends) && textOf(*found) == text ? offsetOf(*found) : 0;
    }

    // The first offset in `text`, `from` or later, where segment `s` stands
    // (its first key stands at the segment's start); -1 when there is none.
    qint64 firstPlace(size_t s, quint32 text, quint32 from) const
    {
        const std::vector<PatternKey> &keys = pattern_.segments()[s].keys;
        const std::vector<size_t> &listOf = listOf_[s];
        const KeyPlace *last = end(listOf[0]);
        for (const KeyPlace *p = std::lower_bound(begin(listOf[0]), last, keyPlace(text, from));
             p != last && textOf(*p) == text; ++p) {
            bool all = true;
            for (size_t k = 1; k < keys.size() && all; ++k)
                all = lists_[listOf[k]].holdsAt(size_t(at_[listOf[k]]), *p + keys[k].offset);
            if (all)
                return offsetOf(*p);
        }
        return -1;
    }

    const SearchPattern &pattern_;
    const std::vector<KeyList> &lists_;
    std::vector<std::vector<size_t>> listOf_;  // for each segment, the list of each of its keys
    std::vector<qsizetype> at_;                // the question's place in each list
};

}  // namespace

IndexedMatches indexedMatches(Connection &db, QuestionKind kind, QStringView phrase)
{
    const SearchPattern pattern(phrase);
    std::vector<qint64> keys = pattern.keys();
    if (pattern.trailingCharacters() > 0)
        keys.push_back(kTextEndKey);  // above every other key: the keys stay ascending
    const std::vector<KeyList> lists = keyLists(db, kind, keys);
    IndexedMatches found;
    if (lists.empty())
        return found;
    const std::vector<qint64> uncounted =
        pattern.hasOneCharacterWildcard() ? rowsBeyondBasicPlane(db, kind) : std::vector<qint64>();
    PlacedPattern placed(pattern, keys, lists);
    const KeyList &shortest = *std::min_element(
        lists.begin(), lists.end(), [](const KeyList &a, const KeyList &b) { return a.ids().size() < b.ids().size(); });
    for (const qint64 id : shortest.ids()) {
        if (!placed.select(id))
            continue;
        if (std::binary_search(uncounted.begin(), uncounted.end(), id))
            found.unsure.push_back(id);
        else if (placed.holds())
            found.hits.push_back(id);
    }
    return found;
}

}  // namespace lc
