#pragma once
#include <QString>
#include <QUrl>
#include <optional>

namespace lc {

// The command links of generated pages: "http://" + a command word + its
// payload. The browser reports a link with a "/" appended; the windows take
// it with or without.

// The payload of `address` as a command link of `word`, or nothing when the
// address is not a link of that word. Whatever follows the word is payload.
std::optional<QString> commandPayload(const QUrl &address, QLatin1String word);

// A payload that is exactly a decimal number (digits only: no sign, blank or
// other character, and within range), or nothing.
std::optional<qint64> commandId(QStringView payload);

}  // namespace lc
