#pragma once
#include <QDialog>

class QLabel;

namespace lc {

class DataModule;
class QueryGrid;

// 考试成绩: the score table of the last hand-in, one row per part, and the
// total line below it. Created
// once at start and shown modally after each hand-in; both ways out (查看试卷
// 答题情况 and the close picture) lead to the review of the paper.
class ScoreWindow : public QDialog {
    Q_OBJECT
public:
    explicit ScoreWindow(DataModule &data, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *e) override;

private:
    // Each showing: the rows just written.
    void loadScores();
    // Both ways out: the exam window then shows the review of the paper.
    void showReview();

    DataModule &data_;
    QueryGrid *scoreGrid_;
    QLabel *totalLabel_;  // 总分, the share won and 合格 or 不合格
};

}  // namespace lc
