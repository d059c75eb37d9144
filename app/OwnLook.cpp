#include "app/OwnLook.h"
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace lc {

void useOwnLook()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // A palette set on the application wins over the platform theme's.
    QApplication::setPalette(QApplication::style()->standardPalette());
}

}  // namespace lc
