#include "exam/NavigationPanel.h"
#include <algorithm>

namespace lc {

namespace {

constexpr int kFirstTop = 80;
constexpr int kPerRow = 6;
constexpr int kButtonWidth = 30, kButtonHeight = 28, kColumnPitch = 34, kFirstLeft = 14;
constexpr int kLabelLeft = 20, kLabelWidth = 100, kLabelHeight = 30, kLabelAbove = 18;
// The line of a part's title that its buttons leave free.
constexpr int kTitleLine = 18;
// A case part's buttons stand lower under its title.
constexpr int kCaseDrop = 40;

// Added to the first row's top and to the row pitch, by the part's items.
int rowOffset(int items)
{
    struct Band {
        int upTo, offset;
    };
    static constexpr Band bands[] = {{10, 24}, {20, 14}, {30, 8}, {40, 0}, {50, -12}, {60, -21}, {70, -33}, {80, -38}};
    for (const Band &b : bands)
        if (items <= b.upTo)
            return b.offset;
    return 24;
}

// The space after a part besides its items, by the part's items.
int partGap(int items, TitleLevel level)
{
    if (level == TitleLevel::Senior)
        return items < 10 ? 40 : items < 20 ? 120 : items < 30 ? 200 : 0;
    if (items >= 80)
        return 0;
    static constexpr int byTens[] = {40, 120, 200, 220, 240, 800, 900, 900};
    return byTens[items / 10];
}

}  // namespace

NavigationPanel navigationPanel(const ExamPaper &paper)
{
    NavigationPanel panel;
    int topPosition = kFirstTop;
    int sum = 0;
    for (const PaperPart &part : paper.parts) {
        const int total = part.items;
        const bool casePart = part.subjectTypeId == 7;
        if (casePart)
            topPosition += kCaseDrop;
        const int labelTop = topPosition - kLabelAbove - (casePart ? kCaseDrop : 0);
        panel.labels << PanelLabel{part.title, QRect(kLabelLeft, labelTop, kLabelWidth, kLabelHeight)};
        const int offset = rowOffset(total);
        // Large parts would start their buttons on their own title.
        const int firstRow = std::max(topPosition + offset, labelTop + kTitleLine);
        int bottom = panel.labels.last().geometry.bottom() + 1;
        for (int n = 1; n <= total; ++n) {
            const int g = sum + n;
            const QRect at((n - 1) % kPerRow * kColumnPitch + kFirstLeft,
                           firstRow + (n - 1) / kPerRow * (total + offset), kButtonWidth, kButtonHeight);
            panel.buttons << PanelButton{buttonName(g), g, paper.serinos.value(g - 1), at};
            bottom = std::max(bottom, at.bottom() + 1);
        }
        // The next title stands below this part's last row.
        topPosition = std::max(topPosition + total + partGap(total, paper.level), bottom + kLabelAbove + 4);
        panel.height = bottom;
        sum += total;
    }
    return panel;
}

}  // namespace lc
