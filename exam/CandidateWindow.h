#pragma once
#include "base/Kinds.h"
#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace lc {

class PictureButton;

// The candidate-information screen: a sample candidate card and the choice of
// the title level. Created once at start, so the choice is kept from one
// exam to the next; shown modally by the login window.
class CandidateWindow : public QDialog {
    Q_OBJECT
public:
    CandidateWindow();

    QLabel *Label1;                     // the heading 卫生专业技术资格考试
    QLabel *Image1, *Image2, *Image3;   // photo, decoration, card background
    QVector<QLabel *> candidateLabels;  // the sample candidate's card
    QGroupBox *RzRadioGroup1;           // 选择职称
    QRadioButton *titleChoices[2];      // 正高级职称 (index 0), 副高级职称 (index 1)
    PictureButton *SpeedButton1, *SpeedButton2;

    // The index of the chosen title: 1 the associate-senior paper, 0 the senior one.
    int ItemIndex() const;

    // 重新登录: back to the login window.
    void SpeedButton1Click();
    // The title level of the paper to draw.
    TitleLevel chosenLevel() const;
    // 开始考试: accepted; the login window then starts the exam.
    void SpeedButton2Click();

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void buildCard();
    void buildTitleChoice();
    // Places the controls from half the window's width.
    void FormShow();

    QButtonGroup *choices_;
};

}  // namespace lc
