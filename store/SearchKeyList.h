#pragma once
#include <QByteArray>
#include <QChar>
#include <QtGlobal>
#include <vector>

namespace lc {

// The search index's keys: each character of a text and each two
// neighbouring ones (UTF-16 units), ASCII letters in lower case as LIKE
// compares them, and the end of every text, which stands at the text's
// length. A character's key lies above every pair's, the end's above every
// character's.
inline char16_t foldedForSearch(QChar c) { return c >= u'A' && c <= u'Z' ? char16_t(c.unicode() + 32) : c.unicode(); }
inline qint64 characterKey(QChar c) { return qint64(1) << 32 | foldedForSearch(c); }
inline qint64 pairKey(QChar first, QChar second)
{
    return qint64(foldedForSearch(first)) << 16 | foldedForSearch(second);
}
inline constexpr qint64 kTextEndKey = qint64(2) << 32;

// Where a key stands in a question's texts: the text (0 the question's own,
// then its options in turn) and the offset in it, in UTF-16 units, as one
// number that sorts by text, then by offset.
using KeyPlace = quint64;
inline KeyPlace keyPlace(quint32 text, quint32 offset) { return quint64(text) << 32 | offset; }

// The questions holding one key, as the search index stores them: ascending
// LEVEL_IDs, each with the places of the key in its texts. Stored as
// varints: the first LEVEL_ID zig-zag coded (it may be negative), each next
// one as its distance from the one before, each followed by its count of
// places and those places.
class KeyListWriter {
public:
    // `places` ascending; ids ascending from one call to the next.
    void add(qint64 id, const std::vector<KeyPlace> &places);
    const QByteArray &bytes() const { return bytes_; }

private:
    void put(quint64 value);

    QByteArray bytes_;
    qint64 last_ = 0;
    bool started_ = false;
};

class KeyList {
public:
    explicit KeyList(const QByteArray &bytes);
    const std::vector<qint64> &ids() const { return ids_; }
    // Whether the question at index `at` of ids() holds the key at `place`.
    bool holdsAt(size_t at, KeyPlace place) const;
    // The places of the question at index `at` of ids(), ascending.
    const KeyPlace *placesBegin(size_t at) const { return places_.data() + first_[at]; }
    const KeyPlace *placesEnd(size_t at) const { return places_.data() + first_[at + 1]; }

private:
    std::vector<qint64> ids_;
    std::vector<size_t> first_;  // where each id's places start in places_, and where the last ends
    std::vector<KeyPlace> places_;
};

}  // namespace lc
