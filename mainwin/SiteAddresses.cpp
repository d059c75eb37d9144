#include "mainwin/SiteAddresses.h"
#include "base/IniFile.h"
#include "base/ProgramFolder.h"
#include <QFile>

namespace lc {

SiteAddresses readSiteAddresses()
{
    QByteArray text;
    QFile file(sExePath() + QStringLiteral("lc.ini"));
    if (file.open(QIODevice::ReadOnly))
        text = file.readAll();
    auto value = [&text](const char *section, const char *key, const char *fallback) {
        return iniValue(text, QLatin1String(section), QLatin1String(key)).value_or(QLatin1String(fallback));
    };
    return {value("Update", "BaseUrl", "https://update.lanchuan.example/"),
            value("Links", "HomePage", "https://www.lanchuan.example/"),
            value("Links", "OnlineQuestions", "https://tiku.lanchuan.example/"),
            value("Links", "SupportChat", "xmpp:support@lanchuan.example?message")};
}

}  // namespace lc
