/*
 * Splits a LIKE phrase into segments at its "%"s and gives each literal run index keys at their
 * offsets from the segment's start; keys() then merges the keys of every segment, sorted and
 * without repeats, for the lookup.
 */
#include "store/SearchPattern.h"
#include "store/SearchKeyList.h"
#include <algorithm>

namespace lc {

SearchPattern::SearchPattern(QStringView phrase)
{
    quint32 underscores = 0;   // since the last literal run
    // Starts true, so the first literal opens a segment as if a "%" stood before the phrase.
    bool afterPercent = true;  // as the phrase is looked for after a "%"
    for (qsizetype i = 0; i < phrase.size();) {
        if (isLikeWildcard(phrase[i])) {
            afterPercent = afterPercent || phrase[i] == u'%';
            underscores += phrase[i] == u'_';
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < phrase.size() && !isLikeWildcard(phrase[end]))
            ++end;
        // After a "%", the pending "_"s become the new segment's charactersBefore; otherwise they
        // lengthen the segment, so in "ab_cd" the pair cd lands at offset 3.
        if (afterPercent)
            segments_.push_back({{}, 0, underscores});
        else
            segments_.back().length += underscores;
        addLiteral(phrase.mid(i, end - i));
        underscores = 0;
        afterPercent = false;
        i = end;
    }
    trailing_ = underscores;
    hasUnderscore_ = phrase.contains(u'_');
}

void SearchPattern::addLiteral(QStringView run)
{
    PatternSegment &segment = segments_.back();
    if (run.size() == 1)
        segment.keys.push_back({characterKey(run[0]), segment.length});
    // Pairs go at offsets 0, 2, 4 … and then the last pair, overlapping if needed: "abcde" gives
    // ab at 0, cd at 2 and de at 3.
    for (qsizetype i = 0; run.size() > 1; i = std::min(i + 2, run.size() - 2)) {
        segment.keys.push_back({pairKey(run[i], run[i + 1]), segment.length + quint32(i)});
        if (i == run.size() - 2)
            break;
    }
    segment.length += quint32(run.size());
}

std::vector<qint64> SearchPattern::keys() const
{
    std::vector<qint64> keys;
    for (const PatternSegment &segment : segments_)
        for (const PatternKey &k : segment.keys)
            keys.push_back(k.key);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

}  // namespace lc
