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
    // The rows the index cannot tell of, ascending: for a phrase with a "_",
    // those holding every key of the phrase and a character outside the
    // basic plane (the index counts UTF-16 units). LIKE must compare them.
    std::vector<qint64> unsure;
};

// The matches of `phrase` (with a character other than a wildcard) in the
// rows of `kind` with options, from its search index, which must be
// complete (ensureSearchIndex). Throws DbError.
IndexedMatches indexedMatches(Connection &db, QuestionKind kind, QStringView phrase);

}  // namespace lc
