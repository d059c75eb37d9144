#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>

namespace lc {

// The files and rules of the update check. The update server offers a small
// INI descriptor whose [File1] Date names the newest version; the check keeps
// the last one downloaded as tmp.ini and compares it with predate.ini, which
// comes with the installed version: tmp.ini in the download folder,
// predate.ini in the program folder (base/ProgramFolder.h).

// The descriptor's address: the server's base address, the subject's folder
// (kemu.mz) and "Predate.ini".
QString descriptorUrl(const QString &baseUrl, const QString &subjectFolder);

// A download larger than this is no descriptor.
inline constexpr qint64 kMaxDescriptorBytes = 64 * 1024;

// True for a body that can be a descriptor: small, with a [File1] section.
bool isDescriptor(const QByteArray &body);

// Replaces `path` atomically with the body; false when it could not be written.
bool storeDescriptor(const QByteArray &body, const QString &path);

QString downloadedDescriptorPath();  // tmp.ini
QString installedDescriptorPath();   // predate.ini

// [File1] Date of a descriptor file, a day written yyyy-MM-dd (a month or
// day of one digit is read too); `today` when the file, the section or the
// key is missing; an invalid QDate when the value is no such day.
QDate descriptorDate(const QString &path, const QDate &today);

// True when the downloaded descriptor is dated later than the installed
// version. A date that is no day offers nothing.
bool updateOffered(const QDate &today = QDate::currentDate());

// Starts the updater app_upd of the program folder. False, and nothing
// started, when it is missing.
bool startUpdater();

// Whether the program looks for a newer version by itself once at start:
// [Update] AutoCheck of the lc.ini files (base/ProgramFolder.h); on unless
// set to 0, false, no or off.
bool automaticUpdateCheckOn();

// What the user is told of a newer version: that it needs installing, by the
// updater of the program folder when there is one, else (an installed
// package has none) by the system's package manager.
QString newerVersionMessage();

}  // namespace lc
