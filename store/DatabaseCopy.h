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

// The temporary name a backup to `target` is written under.
QString backupPartPath(const QString &target);

// Throws DbError unless `path` is a question database of this program: it
// opens with the program's key, holds every table of the program with its
// columns (store/Schema.h) and every page of it can be read.
void requireQuestionDatabase(const QString &path);

}  // namespace lc
