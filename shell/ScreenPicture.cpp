/*
 * Picks the @2x copy of a picture on high-density screens and falls back to the plain file.
 */
#include "shell/ScreenPicture.h"
#include <QFileInfo>
#include <QGuiApplication>

namespace lc {

QString doubleSizeFile(const QString &file)
{
    const QFileInfo info(file);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("@2x.") + info.suffix();
}

QPixmap screenPicture(const QString &file)
{
    QPixmap picture;
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1 && picture.load(doubleSizeFile(file))) {
        picture.setDevicePixelRatio(2);
        return picture;
    }
    picture.load(file);
    return picture;
}

}  // namespace lc
