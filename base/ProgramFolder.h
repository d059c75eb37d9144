#pragma once
#include <QString>

namespace lc {

// The database, below the folder of the files the program writes; the
// installation delivers its first copy at the same place below the program
// folder.
inline const QString kDatabaseFile = QStringLiteral("data/Lc_Data.db3");
// The folder of the daily process log, below the same folder.
inline const QString kLogFolder = QStringLiteral("log/");

// The program folder with a trailing '/': the executable's folder, or the
// folder named by the environment variable LC_HOME when it is set. The files
// the program only reads come from here: the pictures, predate.ini, lc.ini.
QString sExePath();

// A file below the program folder, found without regard to the case of its
// folder and file names ("Images/Max1.png" finds "images/max1.png"). When
// nothing matches, the path as given is returned.
QString programFile(const QString &relative);

// True when the program may write into `folder`: the system lets this user
// write there, and the folder's permission bits grant writing to someone. A
// folder installed without any write bit is read-only by intent, so even root
// leaves it alone.
bool isWritableFolder(const QString &folder);

// The folder of every file the program writes (the database, the log folder,
// tmp.ini, the single-instance lock), with a trailing '/': the program folder
// when it is writable, as the build's own or one named by LC_HOME is, and so
// are its data folder and database where they exist; otherwise the user's
// data folder (QStandardPaths::AppDataLocation).
QString writablePath();

// Readies the user's data folder when the program folder is read-only: the
// folder with its log folder, and at the first start a copy of the delivered
// database, copied under a temporary name and renamed into place. A database
// already there holds the user's own records and is never replaced. A
// writable program folder is left as it is. Throws std::runtime_error when the
// copy fails; no partial database is left behind then.
void prepareWritablePath();

}  // namespace lc
