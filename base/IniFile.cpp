/*
 * Parses INI text with one walker that hands each section header and each key line to a callback,
 * and the callback may stop the walk. The two queries are such callbacks. The file readers load a
 * whole file, falling back to a given value, and the layered reader chains files so that later
 * ones override earlier ones.
 */
#include "base/IniFile.h"
#include <QFile>
#include <QList>

namespace lc {

namespace {

// Calls `entry(section, key, value)` for every key line, and `entry(section,
// {}, {})` for every section line; stops when `entry` returns true.
template <typename Entry>
bool walkIni(const QByteArray &text, Entry entry)
{
    QString section;
    const QByteArray bom("\xEF\xBB\xBF");
    // A leading UTF-8 byte order mark is dropped so that the first line can still be a section
    // header. The CR left by CR LF endings goes with trimmed() below.
    for (const QByteArray &raw : (text.startsWith(bom) ? text.mid(bom.size()) : text).split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            if (entry(section, QString(), QString()))
                return true;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // eq > 0 skips lines without '=' and lines with an empty name, such as "=x". A value may
        // be empty.
        if (eq > 0 && entry(section, line.left(eq).trimmed(), line.mid(eq + 1).trimmed()))
            return true;
    }
    return false;
}

bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

std::optional<QString> iniValue(const QByteArray &text, const QString &section, const QString &key)
{
    std::optional<QString> found;
    walkIni(text, [&](const QString &s, const QString &k, const QString &v) {
        if (!k.isEmpty() && sameName(s, section) && sameName(k, key))
            found = v;
        // The first matching key ends the walk, so a later duplicate is never seen.
        return found.has_value();
    });
    return found;
}

bool iniHasSection(const QByteArray &text, const QString &section)
{
    return walkIni(
        text, [&](const QString &s, const QString &k, const QString &) { return k.isEmpty() && sameName(s, section); });
}

QString readIniValue(const QString &path, const QString &section, const QString &key, const QString &fallback)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fallback;
    return iniValue(file.readAll(), section, key).value_or(fallback);
}

QString readIniValue(const QStringList &paths, const QString &section, const QString &key, const QString &fallback)
{
    QString value = fallback;
    for (const QString &path : paths)
        value = readIniValue(path, section, key, value);
    return value;
}

}  // namespace lc
