#pragma once
#include <QWidget>

namespace lc {

class DataModule;
class DataTree;
class WebBrowser;

// 考试大纲: the exam outline as a tree; a leaf shows its text beside it.
class OutlineView : public QWidget {
    Q_OBJECT
public:
    OutlineView(DataModule &data, QWidget *parent);

    // Fills the tree from the database and shows the first entry.
    void open();
    // Fills the tree again (after a restore), keeping the page.
    void reload();

private:
    void showSelectedEntry();

    DataModule &data_;
    DataTree *tree_;
    WebBrowser *page_;
};

}  // namespace lc
