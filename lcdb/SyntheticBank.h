#pragma once
#include <QString>

namespace lcdb {

// A large, made-up question bank with the delivered schema and configuration,
// for benchmarks and scale tests: every question kind, realistic text lengths,
// question sets of 200 chapters.
namespace SyntheticBank {

struct Size {
    int questions = 0;
    int chapters = 0;      // 0: one chapter per 20 questions
    int firstChapter = 0;  // >0: the first chapter (single choice) holds this many questions
};

void write(const Size &size, const QString &outFile);

}  // namespace SyntheticBank
}  // namespace lcdb
