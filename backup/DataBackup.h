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
// The temporary file it is written under is noted first, so that a backup
// killed half-way leaves nothing behind for long.
void takeBackup(DataModule &dm, const QString &target);

// Removes what a killed backup or restore left: the temporary files of the
// backups noted, and those of a restore beside the database. Run at start
// and before each backup and restore; failures are ignored.
void removeStaleParts();

// Puts the backup `source` in place of the database and opens it again with
// the outline and question-tree queries. The backup is first copied beside
// the database and checked (the program's key, the program's tables with
// their columns, every page readable) and opened the way the program opens
// its database at start; only then is the connection closed and the copy
// renamed into place. The previous database is kept until the new one has
// been opened and read. On any failure (DbError) the previous database is in
// place, unchanged, and open again.
void restoreBackup(DataModule &dm, const QString &source);

}  // namespace lc
