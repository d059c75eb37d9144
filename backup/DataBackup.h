#pragma once
#include <QDate>
#include <QString>

namespace lc {

class DataModule;

// Every backup's file name starts with this stem; a restore takes only files
// whose path contains it.
inline const QString kBackupStem = QStringLiteral("岚川考典医药软件数据备份");

// The stem followed by the day as yyyyMMdd, without an extension.
QString defaultBackupName(const QDate &day);

// True when the whole path (folders included) contains the stem.
bool isBackupPath(const QString &path);

// Writes a backup of the open database to `target` (store/DatabaseCopy.h).
void takeBackup(DataModule &dm, const QString &target);

// Puts the backup `source` in place of the database and opens it again with
// the outline and question-tree queries. The backup is first copied beside
// the database and checked (the program's key, the program's tables, every
// page readable); only then is the connection closed and the copy renamed
// into place. On any failure (DbError) the previous database is in place,
// unchanged, and open again.
void restoreBackup(DataModule &dm, const QString &source);

}  // namespace lc
