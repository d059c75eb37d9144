#pragma once
#include <QStringView>
#include <vector>

namespace lc {

inline bool isLikeWildcard(QChar c) { return c == u'%' || c == u'_'; }

// A key of the search index (store/SearchKeyList.h) and where it stands
// from the start of its segment, in UTF-16 units.
struct PatternKey {
    qint64 key;
    quint32 offset;
};

// A part of a phrase between its "%"s that holds characters other than
// wildcards: its literal runs and the "_"s between them, each "_" counted
// as one UTF-16 unit.
struct PatternSegment {
    // Keys that stand at their offsets in a text where, and only where, the
    // segment's literal runs do: for a run of one character that character,
    // for a longer one every second pair of neighbours and its last pair.
    std::vector<PatternKey> keys;
    quint32 length = 0;
    // The "_"s between the segment and the one before (or the phrase's start).
    quint32 charactersBefore = 0;
};

// A phrase as LIKE looks for it in "%" + phrase + "%" ("%" stands for any
// run of characters, "_" for one), taken apart for the search index. A text
// holds the phrase when its segments stand in it in their order, each with
// at least its charactersBefore before it, and trailingCharacters() after
// the last. Offsets count UTF-16 units, so that where the phrase has a "_",
// they count characters only in a text without characters outside the
// basic plane.
class SearchPattern {
public:
    explicit SearchPattern(QStringView phrase);
    // None for a phrase of wildcards only.
    const std::vector<PatternSegment> &segments() const { return segments_; }
    quint32 trailingCharacters() const { return trailing_; }
    bool hasOneCharacterWildcard() const { return hasUnderscore_; }
    // Every key of the segments, ascending, each once.
    std::vector<qint64> keys() const;

private:
    void addLiteral(QStringView run);

    std::vector<PatternSegment> segments_;
    quint32 trailing_ = 0;
    bool hasUnderscore_ = false;
};

}  // namespace lc
