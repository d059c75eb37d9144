#pragma once
#include <QDialog>

class QLabel;

namespace lc {

class DataModule;
class PictureButton;
class QueryGrid;

// 考试成绩: the score table of the last hand-in, one row per part. Created
// once at start and shown modally after each hand-in; both ways out (查看试卷
// 答题情况 and the close picture) lead to the review of the paper.
class ScoreWindow : public QDialog {
    Q_OBJECT
public:
    explicit ScoreWindow(DataModule &data, QWidget *parent = nullptr);

    QWidget *rzpnlTop;
    QLabel *Label1;
    PictureButton *imgClose;
    QueryGrid *RzDBGrid1;
    PictureButton *SpeedButton1;  // 查看试卷答题情况

    void SpeedButton1Click();
    void imgCloseClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    // Each showing: the rows just written.
    void FormShow();

    DataModule &data_;
};

}  // namespace lc
