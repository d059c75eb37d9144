#pragma once
#include "mainwin/DataTree.h"

class QWidget;

namespace lc {

// The pieces of the main window's views: a tree of the program's look and a
// panel that lays a tree and a view side by side, divided by a splitter.

// The node pictures of the outline and question-bank trees, and of the
// collections tree.
const TreePictures &browsingPictures();
const TreePictures &collectionPictures();

// A tree over query rows with `fields`, in the program's font and colours.
DataTree *styledTree(const QString &name, TreeFields fields, const TreePictures &pictures);

// Lays `tree` and `view` into `panel`; the tree starts 256 pixels wide.
void layTreeAndView(QWidget *panel, DataTree *tree, QWidget *view);

}  // namespace lc
