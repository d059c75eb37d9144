#pragma once
#include <QLatin1String>
#include <optional>

// The codes the question database stores for kinds of things, as types. Each
// enumerator has the number the database holds; `code()` gives it back for a
// statement, and the checked conversions turn a stored number into a kind.

namespace lc {

// The kind of a chapter's questions: LEVEL_TYPE of its node in the question tree.
enum class QuestionKind {
    SingleChoice = 1,
    MultipleChoice = 2,
    CaseAnalysis = 3,   // stems with choice sub-questions
    MixedExercise = 4,  // rows of every kind in one table, each with its own level_type
    Subjective = 6,     // stems with open sub-questions, no options
    BType = 8,          // stems listing shared options, sub-questions answered by letter
};

// The personal collections: FUNCTION_TYPE of the rows of tbl_collect and of
// the chapter chains in COLLECT_TREE that the collections view shows them under.
enum class CollectionKind {
    Collected = 1,
    Notes = 2,
    WrongAnswers = 3,
    SearchResults = 4,
};

// The view the main window is in, as the windows it opens read it; a
// collection's view carries the number of its collection kind.
enum class MainView {
    Home = 99,
    QuestionBank = 9,
    Collected = int(CollectionKind::Collected),
    Notes = int(CollectionKind::Notes),
    WrongAnswers = int(CollectionKind::WrongAnswers),
    SearchResults = int(CollectionKind::SearchResults),
};

// The title level chosen on the candidate window ("选择职称"): its radio
// index. Index 1 is the associate-senior paper, any other the senior paper.
// The study record keeps the number with each handed-in exam.
enum class TitleLevel { Senior = 0, AssociateSenior = 1 };
constexpr TitleLevel titleLevel(int radioIndex)
{
    return radioIndex == 1 ? TitleLevel::AssociateSenior : TitleLevel::Senior;
}

constexpr int code(QuestionKind kind) { return int(kind); }
constexpr int code(CollectionKind kind) { return int(kind); }

// The kind a stored number names; none for a number that is not a kind
// (a chapter of another LEVEL_TYPE holds no questions).
std::optional<QuestionKind> questionKind(qint64 stored);
std::optional<CollectionKind> collectionKind(qint64 stored);

// How the options of a question are answered: one of them (radio buttons),
// any number of them (check boxes), or not through option inputs.
enum class InputKind { None, Radio, Checkbox };

// Where the questions of a kind are stored.
struct QuestionTables {
    QLatin1String levels;   // the question rows, stems and sub-questions alike
    QLatin1String options;  // their option rows; empty for kinds without options
    // How the options of a stand-alone question are answered: radio buttons
    // for single choice, check boxes for multiple choice; None for the kinds
    // whose rows or stems say it themselves, and for those without options.
    InputKind inputs;
};
const QuestionTables &questionTables(QuestionKind kind);

}  // namespace lc
