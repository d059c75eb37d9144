#pragma once
#include "render/QuestionPieces.h"
#include <optional>

// The page fragments of the collections view: the questions of one chapter
// that are in one personal collection. Each renderer returns the fragment to
// load, or nothing when the chapter kind is not its own, in which case the
// page must stay as it is. in_tree_id is the chapter's TREE_ID. Database
// errors throw DbError.

namespace lc {

// Single- and multiple-choice chapters.
std::optional<QString> Single_Multi_Problem_Common(DataModule &dm, QuestionKind chapterKind, const QString &in_tree_id,
                                                   CollectionKind collection);

// Case-analysis chapters whose collection rows are sub-questions: each is
// shown in its own box below its stem.
std::optional<QString> CaseAnalyse_common(DataModule &dm, QuestionKind chapterKind, const QString &in_tree_id,
                                          CollectionKind collection);

// Case-analysis chapters whose collection rows are stems, as the search
// results hold them: each stem with all its sub-questions.
std::optional<QString> CaseAnalyse_read(DataModule &dm, QuestionKind chapterKind, const QString &in_tree_id,
                                        CollectionKind collection);

// Mixed-exercise chapters, by the kind of each collected row: single and
// multiple choice in a box of their own; a case group (kinds 3 and 7) as its
// stem with all its sub-questions, or, for a collected sub-question, its
// stem's text with that sub-question. Rows of the other kinds are not shown.
std::optional<QString> MixedExercise_Common(DataModule &dm, QuestionKind chapterKind, const QString &in_tree_id,
                                            CollectionKind collection);

// The renderer the collections view uses for a chapter: Single_Multi_Problem_Common
// for single and multiple choice, for case analysis CaseAnalyse_read in the
// search results and CaseAnalyse_common otherwise, MixedExercise_Common for
// mixed exercises. Subjective and B-type chapters: nothing.
std::optional<QString> collectionFragment(DataModule &dm, QuestionKind chapterKind, const QString &in_tree_id,
                                          CollectionKind collection);

}  // namespace lc
