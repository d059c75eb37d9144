#pragma once
#include "base/Domain.h"

namespace lc {

class DataModule;

// Adds the chapter, its parent and its top-level node to COLLECT_TREE for a
// collection kind, climbing only as far as a node is missing.
void addCollectChain(DataModule &dm, qint64 chapterId, CollectionKind collection);

// Adds to COLLECT_TREE, for a collection kind, every missing node of the
// chains of the chapters that hold its tbl_collect rows: the chapters, their
// parents and their top-level nodes, and the missing parents of nodes already
// there. One statement per level, for many chapters at once.
void completeCollectChains(DataModule &dm, CollectionKind collection);

// Collects a question: one tbl_collect row of kind 1, and the chapter chain.
void collectQuestion(DataModule &dm, const QuestionRef &question);

// Adds a question answered wrongly in the mock exam to the wrong answers:
// one tbl_collect row of kind 3 carrying the paper part's kind (1, 2, 3 or
// 7), and the chapter chain. A question already there is left as it is.
void collectWrongAnswer(DataModule &dm, qint64 levelId, int partKind, qint64 chapterId);

// Uncollects a question of chapter `chapterId`: its collect rows in that
// chapter, and the chapter, parent and top-level nodes that no longer hold a
// collected question. Rows of other chapters stay, whatever their ids.
void uncollectQuestion(DataModule &dm, qint64 levelId, qint64 chapterId);

// Whether a question has a row of a collection kind.
bool inCollection(DataModule &dm, qint64 levelId, CollectionKind collection);

}  // namespace lc
