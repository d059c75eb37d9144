#pragma once
#include "exam/ExamPaper.h"
#include <QRect>
#include <QString>
#include <QVector>

namespace lc {

// The part titles and question buttons of the exam window's navigation
// panel, as data: the window only creates a widget for each.
struct PanelLabel {
    QString text;  // the part's SUBJECT_TYPE_TITLE
    QRect geometry;
};

struct PanelButton {
    QString name;     // the button's object name, buttonName(tag)
    int tag = 0;      // the item's sequence number, which is its page
    QString caption;  // the item's serino
    QRect geometry;
};

struct NavigationPanel {
    QVector<PanelLabel> labels;    // one per part, in part order
    QVector<PanelButton> buttons;  // one per answerable item, in page order
    int height = 0;                // below the lowest label or button
};

// The panel of `paper`: for each part a title and one button per answerable
// item of the part, six to a row, 30 x 28 pixels, 34 pixels apart; the row
// pitch and the space between parts follow the part's number of items. A
// part's buttons leave its title's first line free, and a part always starts
// below the last row of the part before it.
NavigationPanel navigationPanel(const ExamPaper &paper);

// The name of the button of item `tag`.
inline QString buttonName(int tag) { return QStringLiteral("itemButton") + QString::number(tag); }

}  // namespace lc
