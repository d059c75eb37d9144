#pragma once
#include "render/QuestionPieces.h"
#include <optional>

// The page fragments of the collections view: the questions of one chapter
// that are in one personal collection. Each renderer returns the fragment to
// load, or nothing when the chapter kind is not its own, in which case the
// page must stay as it is. Table_Flag is the chapter kind as text,
// in_tree_id its TREE_ID and main_function_type the collection kind "1"
// (collected), "2" (notes), "3" (wrong answers) or "4" (search results).
// Database errors throw DbError.

namespace lc {

// Single- and multiple-choice chapters (Table_Flag "1" or "2").
std::optional<QString> Single_Multi_Problem_Common(TDm_Sqlite &dm, const QString &Table_Flag, const QString &in_tree_id,
                                                   const QString &main_function_type);

// Case-analysis chapters (Table_Flag "3") whose collection rows are
// sub-questions: each is shown in its own box below its stem.
std::optional<QString> CaseAnalyse_common(TDm_Sqlite &dm, const QString &Table_Flag, const QString &in_tree_id,
                                          const QString &main_function_type);

// Case-analysis chapters (Table_Flag "3") whose collection rows are stems,
// as the search results hold them: each stem with all its sub-questions.
std::optional<QString> CaseAnalyse_read(TDm_Sqlite &dm, const QString &Table_Flag, const QString &in_tree_id,
                                        const QString &main_function_type);

// The renderer the collections view uses for a chapter of kind Table_Flag:
// Single_Multi_Problem_Common for 1 and 2, for 3 CaseAnalyse_read in the
// search results and CaseAnalyse_common otherwise. Other kinds: nothing (the
// view builds mixed-exercise pages itself).
std::optional<QString> collectionFragment(TDm_Sqlite &dm, const QString &Table_Flag, const QString &in_tree_id,
                                          const QString &main_function_type);

}  // namespace lc
