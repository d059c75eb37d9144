#include "render/CommandLink.h"
#include <algorithm>

namespace lc {

std::optional<QString> commandPayload(const QUrl &address, QLatin1String word)
{
    const QString text = address.toString();
    const QString prefix = QStringLiteral("http://") + word;
    if (!text.startsWith(prefix))
        return std::nullopt;
    QString payload = text.mid(prefix.size());
    if (payload.endsWith(QLatin1Char('/')))
        payload.chop(1);
    return payload;
}

std::optional<qint64> commandId(QStringView payload)
{
    const bool digitsOnly = !payload.isEmpty() && std::all_of(payload.begin(), payload.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    bool inRange = false;
    // inRange stays false for a non-digit or empty payload, and toLongLong sets it false on
    // overflow.
    const qint64 id = digitsOnly ? payload.toLongLong(&inRange) : 0;
    return inRange ? std::optional<qint64>(id) : std::nullopt;
}

}  // namespace lc
