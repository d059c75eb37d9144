#include "mainwin/TreePanel.h"
#include "base/ProgramFolder.h"
#include <QHBoxLayout>
#include <QSplitter>

namespace lc {

namespace {

QIcon treePicture(int index) { return QIcon(programFile(QStringLiteral("images/Tree%1.png").arg(index))); }

}  // namespace

// Levels 1 and 2 with picture 2, the selected node with picture 3, the top
// level with the default picture.
const TreePictures &browsingPictures()
{
    static const TreePictures pictures{{treePicture(0), treePicture(2), treePicture(2), treePicture(0)},
                                       treePicture(3)};
    return pictures;
}

// Level n with picture n, the selected node without a picture, the top level
// with the default picture.
const TreePictures &collectionPictures()
{
    static const TreePictures pictures{{treePicture(0), treePicture(1), treePicture(2), treePicture(3)}, QIcon()};
    return pictures;
}

DataTree *styledTree(const QString &name, TreeFields fields, const TreePictures &pictures)
{
    auto *t = new DataTree(nullptr, std::move(fields), pictures);
    t->setObjectName(name);
    t->setIndentation(19);
    t->setFrameShape(QFrame::NoFrame);
    t->setMouseTracking(true);
    QFont f;
    f.setFamilies({QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC")});
    f.setPixelSize(16);
    t->setFont(f);
    t->setStyleSheet(QStringLiteral("QTreeWidget { background: white; color: black; }"
                                    "QTreeWidget::item { padding: 3px 0; }"
                                    "QTreeWidget::item:hover { background: #e3f2fd; }"
                                    "QTreeWidget::item:selected { background: #cce7f5; color: black; }"));
    return t;
}

void layTreeAndView(QWidget *panel, DataTree *tree, QWidget *view)
{
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *splitter = new QSplitter(Qt::Horizontal, panel);
    splitter->addWidget(tree);
    splitter->addWidget(view);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({256, 777});  // the splitter widens the tree
    layout->addWidget(splitter);
}

}  // namespace lc
