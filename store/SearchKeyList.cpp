/*
 * Packs a key's question list into varints and reads it back: KeyListWriter puts seven bits in
 * each byte, with the high bit set on every byte but the last. KeyList decodes the bytes into ids,
 * one flat array of places, and the index where each id's places start.
 */
#include "store/SearchKeyList.h"
#include <algorithm>

namespace lc {

namespace {

// Reads the varints of `bytes` one after another.
class VarintReader {
public:
    explicit VarintReader(const QByteArray &bytes) : at_(bytes.constData()), end_(at_ + bytes.size()) {}
    bool atEnd() const { return at_ >= end_; }
    quint64 next()
    {
        quint64 value = 0;
        // Low groups come first, so bytes 0xAC 0x02 give 44 + 2·128 = 300; a varint cut off by the
        // end of the bytes keeps the bits already read.
        for (int shift = 0; at_ < end_; shift += 7) {
            const uchar c = uchar(*at_++);
            value |= quint64(c & 0x7f) << shift;
            if (!(c & 0x80))
                break;
        }
        return value;
    }

private:
    const char *at_;
    const char *end_;
};

}  // namespace

void KeyListWriter::put(quint64 value)
{
    for (; value >= 0x80; value >>= 7)
        bytes_.append(char((value & 0x7f) | 0x80));
    bytes_.append(char(value));
}

void KeyListWriter::add(qint64 id, const std::vector<KeyPlace> &places)
{
    // The first id is zig-zag coded (-3 becomes 5, 2 becomes 4); each later one is stored as its
    // gap from the last, which is never negative while ids ascend.
    put(started_ ? quint64(id - last_) : quint64((id << 1) ^ (id >> 63)));
    put(places.size());
    for (const KeyPlace place : places) {
        put(place >> 32);
        put(place & 0xffffffffu);
    }
    last_ = id;
    started_ = true;
}

KeyList::KeyList(const QByteArray &bytes)
{
    VarintReader in(bytes);
    while (!in.atEnd()) {
        const quint64 value = in.next();
        // Undoes both codings: for 5, 5 >> 1 is 2, and 2 xor -1 gives -3.
        ids_.push_back(ids_.empty() ? qint64(value >> 1) ^ -qint64(value & 1) : ids_.back() + qint64(value));
        first_.push_back(places_.size());
        for (quint64 n = in.next(); n > 0 && !in.atEnd(); --n) {
            const quint64 text = in.next();
            places_.push_back(keyPlace(quint32(text), quint32(in.next())));
        }
    }
    // This closing start lets placesEnd read first_[at + 1] for the last id too.
    first_.push_back(places_.size());
}

bool KeyList::holdsAt(size_t at, KeyPlace place) const
{
    return std::binary_search(placesBegin(at), placesEnd(at), place);
}

}  // namespace lc
