#pragma once
#include "base/Kinds.h"
#include <QStringView>
#include <vector>

namespace lc {

class Connection;

// What the search index tells of the rows of a kind whose text, or one of
// whose options' texts, LIKE finds "%" + phrase + "%" in.
struct IndexedMatches {
    // The rows that hold the phrase, ascending.
    std::vector<qint64> hits;
    // The rows the index cannot tell of, ascending: they hold every key of
    // the phrase, and LIKE must compare them. Where the phrase has a "_",
    // these are the rows with characters outside the basic plane (the index
    // counts UTF-16 units); where it ends with "_", every row holding the
    // keys (the index keeps no text's length).
    std::vector<qint64> unsure;
};

// The matches of `phrase` (with a character other than a wildcard) in the
// rows of `kind` with options, from its search index, which must be
// complete (ensureSearchIndex). Throws DbError.
IndexedMatches indexedMatches(Connection &db, QuestionKind kind, QStringView phrase);

}  // namespace lc
