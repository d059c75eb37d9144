#pragma once
#include "base/Domain.h"

namespace lc {

class DataModule;

// The widget-free steps of the main window's collections view: the tree of
// a collection's chapter chains and the chapter a page is built for.

// Opens the collections tree's query, collectionTree, on the
// COLLECT_TREE rows of a collection (the search results in tree-id order).
// True when it holds rows.
bool openCollectionTree(DataModule &dm, CollectionKind collection);

// What the view says when a collection is empty; nothing for the wrong
// answers, which stay silent.
QString emptyCollectionMessage(CollectionKind collection);

// The chapter of row `row` of the collections tree's query: its tree id,
// title and question kind (none for a LEVEL_TYPE that is not a kind).
ChapterRow collectionChapter(DataModule &dm, int row);

}  // namespace lc
