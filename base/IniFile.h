#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace lc {

// The small INI files of the program folder: "[Section]" lines, then
// "Key=Value" lines. Section and key names match without regard to case;
// names and values are trimmed of blanks; lines starting with ';' are comments.

// The value of a key in a section of an INI text, when present.
std::optional<QString> iniValue(const QByteArray &text, const QString &section, const QString &key);

// True when the text has a line "[section]".
bool iniHasSection(const QByteArray &text, const QString &section);

// The value of a key in an INI file, or `fallback` when the file, the section
// or the key is missing.
QString readIniValue(const QString &path, const QString &section, const QString &key, const QString &fallback);

// The value of a key in layered INI files: the last file that has the key
// wins; `fallback` when none has it.
QString readIniValue(const QStringList &paths, const QString &section, const QString &key, const QString &fallback);

}  // namespace lc
