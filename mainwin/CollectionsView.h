#pragma once
#include "base/Domain.h"
#include <QWidget>
#include <optional>

class QCheckBox;
class QPushButton;
class QUrl;

namespace lc {

class DataModule;
class DataTree;
struct Printout;
class WebBrowser;

// 我的收藏, 学习笔记, 错题集 and the search results: a tree of the chapters
// that hold questions of the collection, and beside it the page of the
// chapter chosen, with the buttons under each question (collect, error
// report, notes).
class CollectionsView : public QWidget {
    Q_OBJECT
public:
    CollectionsView(DataModule &data, QWidget *parent);

    // Shows the tree of `collection`; an empty one is disabled and, but for
    // the wrong answers, says so. The page stays until a chapter is chosen.
    void showCollection(CollectionKind collection);
    // Empties the page.
    void clearPage();
    // 导出PDF and 打印: the questions of the shown chapter, or of every chapter
    // of the collection when 整个收藏 is ticked, with their answers,
    // explanations, notes and the candidate's record; into a PDF file the
    // user names, or on a printer the desktop's print dialog gives.
    void exportPdf();
    void print();

private:
    void showSelectedChapter();
    // The command links of the page: collect or uncollect, error feedback and
    // notes for a question of the page; a web link opens in the desktop's
    // browser and the page stays.
    void handleNavigation(const QUrl &url, bool *cancel);
    std::optional<QuestionRef> questionOfPage(qint64 levelId) const;
    QWidget *buildPrintBar();
    Printout printout();

    DataModule &data_;
    DataTree *tree_;
    WebBrowser *page_;
    QCheckBox *wholeCollectionBox_;
    QPushButton *exportPdfButton_, *printButton_;
    std::optional<CollectionKind> collection_;
    // The chapter whose page is shown, if any.
    std::optional<ChapterRow> shownChapter_;
};

}  // namespace lc
