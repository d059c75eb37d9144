#pragma once
#include <QString>

namespace lc {

class Connection;

// Writes a consistent copy of the open database to `target` through the
// database's own backup facility, encrypted with the program's key, while the
// connection stays open. The copy is written beside the target under a
// temporary name and renamed into place: on a failure (DbError) nothing new
// lies under the target's name.
void backupDatabase(Connection &source, const QString &target);

// Throws DbError unless `path` is a question database of this program: it
// opens with the program's key, holds the tables the program reads and every
// page of it can be read.
void requireQuestionDatabase(const QString &path);

}  // namespace lc
