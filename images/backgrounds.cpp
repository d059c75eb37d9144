#include "backgrounds.h"

#include "kit.h"

namespace imagegen {

namespace {

// A white field with a pale frame and a sky line on top, behind a borderless control.
void drawField(QPainter &p, const QRectF &box)
{
    const QRectF outline = box.adjusted(-1, -1, 1, 1);
    p.fillRect(outline, colour::paleLine);
    p.fillRect(box, Qt::white);
    hairline(p, outline.top(), outline.left(), outline.right(), colour::sky);
}

// The light face the notes and feedback windows share: a soft shadow under
// the question page's panel and a faint emblem at the bottom left.
void drawStudyFace(QPainter &p, const QRectF &r)
{
    p.fillRect(r, vertical(r, {{0, QColor(0xF7, 0xFB, 0xFE)}, {1, QColor(0xE6, 0xF0, 0xFA)}}));
    drawHatch(p, r, colour::alpha(colour::deep, 6), 4);
    drawSoftShadow(p, rounded(QRectF(7, 6, 982, 289), 2), 4, colour::alpha(colour::navy, 40), {0, 2});
    const QRectF foot(r.left(), r.bottom() - 70, r.width(), 70);
    p.fillPath(wave(foot, foot.top() + 40, 6, 420, 0.8, true), colour::alpha(colour::sky, 16));
    p.fillPath(wave(foot, foot.top() + 52, 5, 360, 2.6, true), colour::alpha(colour::deep, 12));
    p.setOpacity(0.08);
    drawEmblem(p, QRectF(r.left() + 16, r.bottom() - 42, 46, 34),
               {colour::deep, colour::deep, Qt::transparent, colour::deep, false});
    p.setOpacity(1);
}

void drawGroupCaption(QPainter &p, qreal left, const QString &caption)
{
    p.fillRect(QRectF(left, 305, 3, 14), colour::sky);
    drawLabel(p, QRectF(left + 8, 300, 300, 24), caption, uiFont(14, true), colour::deep,
              Qt::AlignLeft | Qt::AlignVCenter);
}

// The light face of the small tool windows: a pale gradient under a fine
// hatch, and at the foot a hairline over a soft wave and a faint emblem.
void drawToolFace(QPainter &p, const QRectF &r)
{
    p.fillRect(r, vertical(r, {{0, QColor(0xF7, 0xFB, 0xFE)}, {1, QColor(0xE6, 0xF0, 0xFA)}}));
    drawHatch(p, r, colour::alpha(colour::deep, 6), 4);
    hairline(p, r.bottom() - 34, r.left() + 12, r.right() - 12, colour::paleLine);
    const QRectF foot(r.left(), r.bottom() - 34, r.width(), 34);
    p.fillPath(wave(foot, foot.top() + 22, 4, 200, 0.8, true), colour::alpha(colour::sky, 14));
    p.setOpacity(0.10);
    drawEmblem(p, QRectF(r.left() + 14, r.bottom() - 28, 30, 22),
               {colour::deep, colour::deep, Qt::transparent, colour::deep, false});
    p.setOpacity(1);
}

}  // namespace

void drawMessageBody(QPainter &p, const QRectF &r)
{
    p.fillRect(r, vertical(r, {{0, QColor(0xF8, 0xFB, 0xFE)}, {1, QColor(0xEA, 0xF2, 0xFB)}}));
    drawHatch(p, r, colour::alpha(colour::deep, 7), 4);
    p.setOpacity(0.05);
    drawEmblem(p, QRectF(r.right() - 120, r.bottom() - 84, 104, 78),
               {colour::deep, colour::deep, Qt::transparent, colour::deep, false});
    p.setOpacity(1);
    hairline(p, r.top(), r.left(), r.right() + 1, colour::white(255));
    hairline(p, r.bottom() - 1, r.left(), r.right() + 1, colour::paleLine);
}

void drawSideColumn(QPainter &p, const QRectF &r)
{
    p.fillRect(r, vertical(r, {{0, QColor(0xF1, 0xF7, 0xFE)}, {1, QColor(0xDF, 0xEE, 0xFB)}}));
    drawHatch(p, r, colour::alpha(colour::deep, 6), 4);
    const QRectF foot(r.left(), r.bottom() - 140, r.width(), 140);
    p.fillPath(wave(foot, foot.top() + 70, 9, 220, 0.5, true), colour::alpha(colour::sky, 22));
    p.fillPath(wave(foot, foot.top() + 92, 8, 180, 2.6, true), colour::alpha(colour::deep, 18));
    p.fillRect(QRectF(r.left(), r.top(), 1, r.height()), QColor(0xC4, 0xDA, 0xEE));
    p.fillRect(QRectF(r.left() + 1, r.top(), 1, r.height()), colour::white(200));
}

// ---------------------------------------------------------------------------
// Notes and error-feedback windows, 997x514. Their controls lie on top: the
// question page in a panel at (7, 6, 982, 289), the borderless edit box, the
// feedback window's check boxes and the buttons at the bottom right.
// ---------------------------------------------------------------------------

void drawNotesBack(QPainter &p, const QRectF &r)
{
    drawStudyFace(p, r);
    drawField(p, QRectF(9, 303, 979, 165));  // the edit box
}

void drawFeedbackBack(QPainter &p, const QRectF &r)
{
    drawStudyFace(p, r);
    drawGroupCaption(p, 10, text("其他错误反馈"));
    drawGroupCaption(p, 499, text("错误的附加说明"));
    drawField(p, QRectF(10, 326, 482, 113));
    drawField(p, QRectF(499, 326, 489, 113));  // the edit box

    // The captions of the check boxes, five rows in two columns; each box is
    // 16x16 at (column left, 330 + row * 22) and its caption starts 22 pixels
    // to the right of it.
    const char *captions[] = {"试题图片不显示",     "试题不在考试大纲范围内", "试题不属于本学科",
                              "试题过于陈旧",       "试题有错别字",           "解题思路与题干不符",
                              "解题思路图片不显示", "解题思路与答案相互矛盾", "解题思路有错别字",
                              "试题与其他试题重复"};
    const qreal columnLefts[] = {20, 256};
    for (int i = 0; i < 10; ++i) {
        const QRectF caption(columnLefts[i / 5] + 22, 330 + i % 5 * 22 - 3, 215, 22);
        drawLabel(p, caption, text(captions[i]), uiFont(13), colour::ink, Qt::AlignLeft | Qt::AlignVCenter);
    }
    drawLabel(p, QRectF(9, 446, 979, 24),
              text("感谢您的反馈！您报告的问题我们会认真核实处理，并在今后的升级中加以更正。"), uiFont(13),
              colour::grey, Qt::AlignCenter);
}

// ---------------------------------------------------------------------------
// Backup and restore windows, 400x200 and 398x199. Their controls lie on top:
// the path box at (92, 33, 259, 21), the browse button at (355, 30) and the
// buttons 确定 and 取消 along the bottom from x = 233.
// ---------------------------------------------------------------------------

void drawDataFileBack(QPainter &p, const QRectF &r, const QString &pathLabel, const QStringList &hints)
{
    drawToolFace(p, r);
    const QRectF cap(r.left(), r.top(), r.width(), 3);
    p.fillRect(cap, horizontal(cap, {{0, colour::sky}, {1, colour::deep}}));
    drawLabel(p, QRectF(14, 33, 76, 21), pathLabel, uiFont(13), colour::ink, Qt::AlignRight | Qt::AlignVCenter);

    // The hints, each with a small sky bullet, between the path box and the buttons.
    for (int i = 0; i < hints.size(); ++i) {
        const qreal y = 72 + i * 24;
        p.setPen(Qt::NoPen);
        p.setBrush(colour::sky);
        p.drawEllipse(QPointF(26, y + 10), 2.5, 2.5);
        drawLabel(p, QRectF(34, y, r.width() - 48, 20), hints[i], uiFont(12), colour::grey,
                  Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// ---------------------------------------------------------------------------
// Search window, 450x244: below the 34-pixel title bar a face of 450x210
// under the label at (24, 23), the phrase box at (40, 62, 373, 21), the three
// check boxes at y = 110 and the two buttons at y = 151 (face coordinates).
// ---------------------------------------------------------------------------

void drawSearchBack(QPainter &p, const QRectF &r)
{
    drawToolFace(p, r);
    drawField(p, QRectF(40, 62, 373, 21));
    hairline(p, 100, r.left() + 24, r.right() - 24, colour::paleLine);
}

}  // namespace imagegen
