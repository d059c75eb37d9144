/*
 * Builds the pieces the hall windows share: the sample candidate record, a helper that fits a
 * window to the primary screen's available area and marks it maximised, and factories for picture
 * buttons and labels that size themselves to their picture or text.
 */
#include "exam/HallPieces.h"
#include "base/ProgramFolder.h"
#include "shell/Frame.h"
#include "shell/PictureButton.h"
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace lc {

// Aggregate initialisation fills the fields in declaration order, name first and unit last.
const SampleCandidate kSampleCandidate{
    QStringLiteral("林　晓"),
    QStringLiteral("女"),
    QStringLiteral("00000000001"),
    QStringLiteral("内科学"),
    QStringLiteral("高级"),
    QStringLiteral("居民身份证"),
    QStringLiteral("3501**********2026"),
    QStringLiteral("岚川市卫生学校"),
    QStringLiteral("第一场 09:00—11:00"),
    QStringLiteral("第 08 考场"),
    QStringLiteral("15"),
    QStringLiteral("岚川市第一人民医院"),
};

void maximiseOnScreen(QWidget *window)
{
    // Setting the geometry first still fills the screen where the maximised state is ignored; with
    // no primary screen only the state is set.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

PictureButton *hallButton(QWidget *parent, const QString &objectName, const QString &file, const QString &word)
{
    auto *b = new PictureButton(parent, word, programFile(QStringLiteral("images/") + file));
    b->setObjectName(objectName);
    b->setToolTip(word);
    // The device-independent size divides out the pixmap's pixel ratio, so a high-DPI picture does
    // not make the button twice as large.
    b->resize(b->pixmap().deviceIndependentSize().toSize());
    return b;
}

QLabel *hallText(QWidget *parent, const QString &text, int pixels, bool bold, const QString &style)
{
    auto *l = new QLabel(text, parent);
    l->setFont(tahoma(pixels, bold));
    l->setStyleSheet(style);
    // Sized after the font and style sheet are set, so the label fits the text as it will be
    // drawn.
    l->adjustSize();
    return l;
}

}  // namespace lc
