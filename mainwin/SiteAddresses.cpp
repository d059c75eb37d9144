/*
 * Reads the four addresses the main window uses from the settings files, keeping the built-in
 * address for any that no file sets.
 */
#include "mainwin/SiteAddresses.h"
#include "base/IniFile.h"
#include "base/ProgramFolder.h"

namespace lc {

SiteAddresses readSiteAddresses()
{
    const QStringList files = settingsFiles();
    // Each lookup searches all the settings files at once and returns the fallback when none of
    // them sets the key.
    auto value = [&files](const char *section, const char *key, const char *fallback) {
        return readIniValue(files, QLatin1String(section), QLatin1String(key), QLatin1String(fallback));
    };
    return {value("Update", "BaseUrl", "https://update.lanchuan.example/"),
            value("Links", "HomePage", "https://www.lanchuan.example/"),
            value("Links", "OnlineQuestions", "https://tiku.lanchuan.example/"),
            value("Links", "SupportChat", "xmpp:support@lanchuan.example?message")};
}

}  // namespace lc
