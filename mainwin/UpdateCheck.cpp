/*
 * Builds the descriptor's address, tests and stores downloaded descriptors, and compares the
 * downloaded and installed descriptors by their [File1] Date to decide whether a newer version is
 * offered. Dates are read strictly, so a descriptor with a malformed date offers nothing. The file
 * also reads the automatic-check setting and picks the message for a newer version.
 */
#include "mainwin/UpdateCheck.h"
#include "base/IniFile.h"
#include "base/ProgramFolder.h"
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>

namespace lc {

namespace {
const QString kSection = QStringLiteral("File1");
const QString kDateKey = QStringLiteral("Date");
}  // namespace

QString descriptorUrl(const QString &baseUrl, const QString &subjectFolder)
{
    QString url = baseUrl;
    // The slash is added only when it is missing, so a base address with or without a trailing
    // slash gives exactly one separator.
    if (!url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    return url + subjectFolder + QStringLiteral("/Predate.ini");
}

bool isDescriptor(const QByteArray &body)
{
    return body.size() <= kMaxDescriptorBytes && iniHasSection(body, kSection);
}

bool storeDescriptor(const QByteArray &body, const QString &path)
{
    QSaveFile file(path);
    // Stops at the first step that fails; an uncommitted QSaveFile is discarded, which leaves the
    // old file in place.
    return file.open(QIODevice::WriteOnly) && file.write(body) == body.size() && file.commit();
}

QString downloadedDescriptorPath() { return downloadFolder() + QStringLiteral("tmp.ini"); }
QString installedDescriptorPath() { return sExePath() + QStringLiteral("predate.ini"); }

QDate descriptorDate(const QString &path, const QDate &today)
{
    // A missing file, section or key yields today's date in this form, which passes the shape
    // check below.
    const QString todays = today.toString(QStringLiteral("yyyy-MM-dd"));
    const QString value = readIniValue(path, kSection, kDateKey, todays).trimmed();
    // Four digits of year, so that "9" or "1.1.2030" is no day.
    static const QRegularExpression shape(QStringLiteral("^\\d{4}-\\d{1,2}-\\d{1,2}$"));
    if (!shape.match(value).hasMatch())
        return {};
    // A month of 13 fits the shape but parses to an invalid QDate.
    return QDate::fromString(value, QStringLiteral("yyyy-M-d"));
}

bool updateOffered(const QDate &today)
{
    const QDate offered = descriptorDate(downloadedDescriptorPath(), today);
    const QDate installed = descriptorDate(installedDescriptorPath(), today);
    // When both files lack the date, both read as today, and equal dates offer nothing.
    return offered.isValid() && installed.isValid() && offered > installed;
}

bool startUpdater()
{
    const QString updater = sExePath() + QStringLiteral("app_upd");
    return QFileInfo(updater).isExecutable() && QProcess::startDetached(updater, {});
}

bool automaticUpdateCheckOn()
{
    const QString value =
        readIniValue(settingsFiles(), QStringLiteral("Update"), QStringLiteral("AutoCheck"), QString()).toLower();
    // An unset key reads as empty, which is not in the list, so the check stays on.
    return !QStringList{"0", "false", "no", "off"}.contains(value);
}

QString newerVersionMessage()
{
    if (QFileInfo(sExePath() + QStringLiteral("app_upd")).isExecutable())
        return QStringLiteral("软件需要更新");
    return QStringLiteral("软件有新版本。请用系统的软件包管理器安装更新（例如 sudo apt update && sudo apt upgrade）。");
}

}  // namespace lc
