/*
 * Colours numbered navigation buttons through one style sheet on their panel, keyed on each
 * button's dynamic "face" and "current" properties. setFace and setCurrentMark change a property
 * and re-polish the button so the sheet applies again. faceSwatch paints the same colours onto a
 * small widget for a legend.
 */
#include "shell/NavigationButtons.h"
#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

namespace lc {

namespace {

const char kGreen[] = "rgb(0,128,0)", kRed[] = "rgb(255,0,0)";
const char kLightGreen[] = "rgb(178,222,178)", kLightRed[] = "rgb(255,184,184)";

// Plain has no fixed colour, so it takes the application palette's button colour in #rrggbb form.
QString colourOf(ButtonFace face)
{
    switch (face) {
    case ButtonFace::Green: return QLatin1String(kGreen);
    case ButtonFace::Red: return QLatin1String(kRed);
    case ButtonFace::EarlierRight: return QLatin1String(kLightGreen);
    case ButtonFace::EarlierWrong: return QLatin1String(kLightRed);
    case ButtonFace::Plain: break;
    }
    return QApplication::palette().color(QPalette::Button).name();
}

}  // namespace

void colourNavigationButtons(QWidget *panel)
{
    // The numbers in the selectors are ButtonFace's values, so renumbering the enum would recolour
    // the buttons.
    panel->setStyleSheet(
        QStringLiteral("QPushButton { color: black; }"
                       "QPushButton[face=\"1\"] { background: %1; border: 1px solid #004d00; }"
                       "QPushButton[face=\"2\"] { background: %2; border: 1px solid #990000; }"
                       "QPushButton[face=\"3\"] { background: %3; border: 1px solid #6fae6f; }"
                       "QPushButton[face=\"4\"] { background: %4; border: 1px solid #e07c7c; }"
                       "QPushButton[current=\"true\"] { border: 2px solid black; font-weight: bold; }"
                       // The focused button wears the program's blue ring over any face.
                       "QPushButton:focus { border: 2px solid #0066cc; }")
            .arg(QLatin1String(kGreen), QLatin1String(kRed), QLatin1String(kLightGreen), QLatin1String(kLightRed)));
}

void setFace(QPushButton *button, ButtonFace face)
{
    const QVariant old = button->property("face");
    // An unset property is invalid, so the first call always applies, even for Plain; later calls
    // with the same face skip the re-polish.
    if (old.isValid() && old.toInt() == int(face))
        return;
    button->setProperty("face", int(face));
    // Style sheets read dynamic properties only when polishing, so without unpolish and polish the
    // old colour would stay.
    button->style()->unpolish(button);
    button->style()->polish(button);
}

void setCurrentMark(QPushButton *button, bool current)
{
    if (button->property("current").toBool() == current)
        return;
    button->setProperty("current", current);
    button->style()->unpolish(button);
    button->style()->polish(button);
}

// A button never given a face has an invalid property, which toInt turns into 0, that is Plain.
ButtonFace faceOf(const QPushButton *button) { return ButtonFace(button->property("face").toInt()); }

QWidget *faceSwatch(QWidget *parent, ButtonFace face, const QPoint &at)
{
    const QString colour = colourOf(face);
    auto *w = new QWidget(parent);
    w->setGeometry(QRect(at, QSize(25, 17)));
    w->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #8aa4bb;").arg(colour));
    return w;
}

}  // namespace lc
