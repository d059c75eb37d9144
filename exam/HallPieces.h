#pragma once
#include <QString>

class QLabel;
class QWidget;

namespace lc {

class PictureButton;

// Pieces shared by the windows of the mock exam, which look like the screens
// of an examination hall.

// The sample candidate of the candidate card and of the exam's header.
struct SampleCandidate {
    QString name, sex, admissionNumber, profession, level, documentType, documentNumber, site, session, room, seat,
        unit;
};
extern const SampleCandidate kSampleCandidate;

// Frameless and filling the screen, whether or not a window manager maximises it.
void maximiseOnScreen(QWidget *window);

// A picture button of the "images" folder that a screen reader names by the
// word on its picture.
PictureButton *hallButton(QWidget *parent, const QString &objectName, const QString &file, const QString &word);

// A text in the program's font; `style` is a style sheet such as "color: white;".
QLabel *hallText(QWidget *parent, const QString &text, int pixels, bool bold, const QString &style);

}  // namespace lc
