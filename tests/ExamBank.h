#pragma once
#include <QJsonObject>
#include <QPair>
#include <QString>
#include <QVector>

namespace lc {
class DataModule;
}

namespace lc::test {

// The size of a question bank for mock exams.
struct BankSize {
    int single, multiple;
    QVector<int> sharedStemSubs;  // sub-questions of each shared stem
    int cases, subsPerCase;
};

// A bank source (content/FORMAT.md) with one top-level node, one question set
// and a chapter per kind: single choice (answer B of five), multiple choice
// (answer AC of five), shared stems with single-answer sub-questions (answer
// A of five) and cases with sub-questions of several answers (answer BD of six).
QJsonObject examBank(const BankSize &size);

// The stored state (IF_TRUE) and letters of exam item `item` (its LSID),
// stems of cases and shared options left out.
QPair<int, QString> storedItem(DataModule &dm, int item);

}  // namespace lc::test
