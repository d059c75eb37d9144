/*
 * Turns stored numbers into the kinds of base/Kinds.h and maps each question kind to the tables
 * that hold its rows. A number outside the known codes yields no kind, so each caller decides what
 * such a chapter means.
 */
#include "base/Kinds.h"

namespace lc {

std::optional<QuestionKind> questionKind(qint64 stored)
{
    switch (stored) {
    case 1: return QuestionKind::SingleChoice;
    case 2: return QuestionKind::MultipleChoice;
    case 3: return QuestionKind::CaseAnalysis;
    case 4: return QuestionKind::MixedExercise;
    case 6: return QuestionKind::Subjective;
    case 8: return QuestionKind::BType;
    }
    // 5 and 7 are not among the cases, so a LEVEL_TYPE of 0, 5, 7 or anything above 8 gives none.
    return std::nullopt;
}

std::optional<CollectionKind> collectionKind(qint64 stored)
{
    // The collection kinds run without gaps from 1 to 4, so a range check is enough; 0 or 5 gives
    // none.
    if (stored < code(CollectionKind::Collected) || stored > code(CollectionKind::SearchResults))
        return std::nullopt;
    return CollectionKind(stored);
}

const QuestionTables &questionTables(QuestionKind kind)
{
    // Built once, on the first call, and returned by reference, so the names stay valid for the
    // rest of the run.
    static const QuestionTables single{QLatin1String("ICOM_RADIO_LEVEL_TABLE"),
                                       QLatin1String("ICOM_RADIO_QUESTION_TABLE"), InputKind::Radio};
    static const QuestionTables multiple{QLatin1String("ICOM_CHECK_LEVEL_TABLE"),
                                         QLatin1String("ICOM_CHECK_QUESTION_TABLE"), InputKind::Checkbox};
    static const QuestionTables caseAnalysis{QLatin1String("ICOM_ALL_LEVEL_TABLE"),
                                             QLatin1String("ICOM_ALL_QUESTION_TABLE"), InputKind::None};
    static const QuestionTables exercise{QLatin1String("ICOM_EXERCISE_LEVEL_TABLE"),
                                         QLatin1String("ICOM_EXERCISE_QUESTION_TABLE"), InputKind::None};
    // Subjective and B-type questions have no option table, so their options field is left empty.
    static const QuestionTables subjective{QLatin1String("ICOM_MAIN_LEVEL_TABLE"), QLatin1String(), InputKind::None};
    static const QuestionTables bType{QLatin1String("ICOM_B_RADIO_LEVEL_TABLE"), QLatin1String(), InputKind::None};
    switch (kind) {
    case QuestionKind::SingleChoice: return single;
    case QuestionKind::MultipleChoice: return multiple;
    case QuestionKind::CaseAnalysis: return caseAnalysis;
    case QuestionKind::MixedExercise: return exercise;
    case QuestionKind::Subjective: return subjective;
    case QuestionKind::BType: return bType;
    }
    // Every enumerator returns above; this tells the compiler that control does not reach the end
    // of the function.
    Q_UNREACHABLE();
}

}  // namespace lc
