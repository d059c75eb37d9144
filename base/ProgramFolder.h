#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace lc {

// The database, below the folder of the files the program writes; the
// installation delivers its first copy at the same place below the program
// folder.
inline const QString kDatabaseFile = QStringLiteral("data/Lc_Data.db3");
// The folder of the daily process log, below a writable program folder.
inline const QString kLogFolder = QStringLiteral("log/");
// The package's name: of its folders, its launcher and its settings' folders.
inline const QString kPackageName = QStringLiteral("lanchuan-kaodian");

// Where an installed copy keeps its files: the executable in
// <prefix>/lib/lanchuan-kaodian, the files it only reads in
// <prefix>/share/lanchuan-kaodian, the system's lc.ini in
// /etc/lanchuan-kaodian (<prefix>/etc for any prefix but /usr). Folders end
// with '/'.
struct InstalledLayout {
    QString readOnlyFolder;
    QString systemSettingsFolder;
};

// The layout of a copy whose executable lies in `executableFolder`, when that
// is an installed one.
std::optional<InstalledLayout> installedLayout(const QString &executableFolder);

// True when this run is an installed copy: LC_HOME is not set and the
// executable lies where the package installs it. An installed copy never
// writes below its program folder, whatever its permission bits (root may
// write everywhere): each user's files go to the user's folders.
bool isInstalledCopy();

// The program folder with a trailing '/': the folder named by the environment
// variable LC_HOME when it is set, the read-only folder of an installed copy,
// or else the executable's folder. The files the program only reads come from
// here: the pictures, the delivered database, predate.ini, lc.ini.
QString sExePath();

// A file below the program folder, found without regard to the case of its
// folder and file names ("Images/Max1.png" finds "images/max1.png"). When
// nothing matches, the path as given is returned.
QString programFile(const QString &relative);

// True when the program may write into `folder`: the system lets this user
// write there, and the folder's permission bits grant writing to someone. A
// folder without any write bit is read-only by intent, so even root leaves it
// alone.
bool isWritableFolder(const QString &folder);

// The folder of the user's database and the single-instance lock, with a
// trailing '/': the program folder when it is no installed copy and is
// writable, as the build's own or one named by LC_HOME is, and so are its
// data folder and database where they exist; otherwise the user's data folder
// (QStandardPaths::AppDataLocation, ~/.local/share/Lc_Pc/).
QString writablePath();

// The folder of the daily logs: log/ below a writable program folder, or the
// user's state folder ($XDG_STATE_HOME, ~/.local/state/Lc_Pc/log/).
QString logFolder();

// The folder of downloaded files (the update descriptor): a writable program
// folder, or the user's cache folder (~/.cache/Lc_Pc/).
QString downloadFolder();

// The lc.ini files, the one that wins last: the program folder's, and for an
// installed copy the system's (a conffile of the package) and the user's
// (~/.config/lanchuan-kaodian/lc.ini).
QStringList settingsFiles();

// Readies the user's folders when the program does not write into its
// program folder: the data folder, the log folder and the download folder,
// and at the first start a copy of the delivered database, copied under a
// temporary name and renamed into place. A database already there holds the
// user's own records and is never replaced. A writable program folder is left
// as it is. Throws std::runtime_error when the copy fails; no partial
// database is left behind then.
void prepareWritablePath();

// Removes the daily logs of the log folder older than `days` days before
// `today`; other files are left alone.
void pruneLogs(const QDate &today, int days = 30);

}  // namespace lc
