#pragma once
#include <QString>

namespace lc {

class TDm_Sqlite;

// The view the user is in, as the other windows read it.
namespace FunctionType {
inline const QString Home = QStringLiteral("99");
inline const QString QuestionBank = QStringLiteral("9");
inline const QString Collected = QStringLiteral("1");
inline const QString Notes = QStringLiteral("2");
inline const QString WrongAnswers = QStringLiteral("3");
inline const QString SearchResults = QStringLiteral("4");
}  // namespace FunctionType

// The statement that gives a chapter's question count (its highest question
// number) for a chapter kind, with the chapter as its one parameter; empty
// for a kind that holds no questions.
QString chapterCountStatement(qint64 levelType);

// A chapter's question count: 0 for a kind without questions or an empty chapter.
qint64 chapterQuestionCount(TDm_Sqlite &dm, qint64 levelType, qint64 treeId);

// The question count of the whole bank: the chapters' counts added up.
qint64 totalQuestionCount(TDm_Sqlite &dm);

// The first row of kemu: the name for the title bar and the update path.
struct Kemu {
    QString name;
    QString updatePath;
};
Kemu readKemu(TDm_Sqlite &dm);

}  // namespace lc
