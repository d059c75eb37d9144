#include "shell/TitleBar.h"
#include "base/ProgramFolder.h"
#include "shell/Frame.h"
#include "shell/PictureButton.h"

namespace lc {

namespace {

// A title-bar button: "_1.png" at rest, "_2.jpg" under the pointer, "_3.jpg" pressed.
PictureButton *titleButton(QWidget *bar, const QString &name, const QString &word)
{
    auto *b = new PictureButton(bar, word, programFile(QStringLiteral("images/") + name + QStringLiteral("_1.png")));
    b->setObjectName(name);
    b->resize(27, 22);
    swapPictures(b, name + QStringLiteral("_2.jpg"), name + QStringLiteral("_3.jpg"), name + QStringLiteral("_1.png"));
    return b;
}

}  // namespace

TitleBar::TitleBar(QWidget *window, const QString &background, int designWidth, std::array<int, 3> lefts, int top)
    : QWidget(window), designWidth_(designWidth), lefts_(lefts), top_(top)
{
    setFixedHeight(34);
    stretchedBackground(this, QStringLiteral("rzpnlTop"), background);
    imgMin = titleButton(this, QStringLiteral("imgMin"), QStringLiteral("最小化"));
    imgMax = titleButton(this, QStringLiteral("imgMax"), QStringLiteral("最大化"));
    imgClose = titleButton(this, QStringLiteral("imgClose"), QStringLiteral("关闭"));
    makeDragHandle(this);
}

void TitleBar::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    const int right = width() - designWidth_;
    imgMin->move(lefts_[0] + right, top_);
    imgMax->move(lefts_[1] + right, top_);
    imgClose->move(lefts_[2] + right, top_);
}

}  // namespace lc
