/*
 * Builds a frameless window's title bar from pictures: a stretched background, a drag handle and
 * three PictureButtons with rest, hover and pressed images. The button positions are given for a
 * design width and shifted on each resize by the difference in width, so they keep their distance
 * from the right edge.
 */
#include "shell/TitleBar.h"
#include "base/ProgramFolder.h"
#include "shell/Frame.h"
#include "shell/PictureButton.h"

namespace lc {

namespace {

// A title-bar button: `picture` + "_1.png" at rest, "_2.jpg" under the
// pointer, "_3.jpg" pressed.
PictureButton *titleButton(QWidget *bar, const QString &name, const QString &picture, const QString &word)
{
    auto *b = new PictureButton(bar, word, programFile(QStringLiteral("images/") + picture + QStringLiteral("_1.png")));
    b->setObjectName(name);
    // PictureButton scales its picture to fit these 27 by 22 pixels.
    b->resize(27, 22);
    swapPictures(b, picture + QStringLiteral("_2.jpg"), picture + QStringLiteral("_3.jpg"),
                 picture + QStringLiteral("_1.png"));
    return b;
}

}  // namespace

TitleBar::TitleBar(QWidget *window, const QString &background, int designWidth, std::array<int, 3> lefts, int top)
    : QWidget(window), designWidth_(designWidth), lefts_(lefts), top_(top)
{
    setFixedHeight(34);
    stretchedBackground(this, QStringLiteral("titleBar"), background);
    minimizeButton_ =
        titleButton(this, QStringLiteral("minimizeButton"), QStringLiteral("imgMin"), QStringLiteral("最小化"));
    maximizeButton_ =
        titleButton(this, QStringLiteral("maximizeButton"), QStringLiteral("imgMax"), QStringLiteral("最大化"));
    closeButton_ = titleButton(this, QStringLiteral("closeButton"), QStringLiteral("imgClose"), QStringLiteral("关闭"));
    makeDragHandle(this);
}

void TitleBar::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // For example, with designWidth 800 and lefts {700, 730, 760}, a width of 1000 gives right
    // 200, so the close button sits at x 960.
    const int right = width() - designWidth_;
    minimizeButton_->move(lefts_[0] + right, top_);
    maximizeButton_->move(lefts_[1] + right, top_);
    closeButton_->move(lefts_[2] + right, top_);
}

}  // namespace lc
