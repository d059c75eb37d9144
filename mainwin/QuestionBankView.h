#pragma once
#include "base/Domain.h"
#include <QWidget>

namespace lc {

class DataModule;
class DataTree;
class QueryGrid;

// 考试题库: the question sets as a tree; a set lists its chapters with their
// question counts and the candidate's progress in each (read again whenever
// the window becomes active), and a chapter is opened for practice from the
// list.
class QuestionBankView : public QWidget {
    Q_OBJECT
public:
    QuestionBankView(DataModule &data, QWidget *parent);

    // Fills the tree from the database and lists the first set's chapters.
    void open();
    // Fills the tree and the list again (after a restore).
    void reload();

signals:
    // A double click (or Enter) on a chapter of the list.
    void practiceRequested(const ChapterRow &chapter);

protected:
    bool event(QEvent *e) override;

private:
    void listSelectedSet();
    void showProgress();
    void openCurrentChapter();

    DataModule &data_;
    DataTree *tree_;
    QueryGrid *chapters_;
};

}  // namespace lc
