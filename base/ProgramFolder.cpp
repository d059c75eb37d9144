#include "base/ProgramFolder.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lc {

QString sExePath()
{
    QString folder = qEnvironmentVariable("LC_HOME");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    folder = QDir::fromNativeSeparators(folder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString programFile(const QString &relative)
{
    const QString root = sExePath();
    QString path = root;
    const QStringList parts = QDir::fromNativeSeparators(relative).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QString exact = path + part;
        if (QFileInfo::exists(exact)) {
            path = exact + QLatin1Char('/');
            continue;
        }
        QString match;
        for (const QString &entry : QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                match = entry;
                break;
            }
        }
        if (match.isEmpty())
            return root + parts.join(QLatin1Char('/'));
        path += match + QLatin1Char('/');
    }
    path.chop(1);
    return path;
}

}  // namespace lc
