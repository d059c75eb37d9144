#pragma once
#include "base/Kinds.h"
#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;

namespace lc {

class PictureButton;

// The candidate-information screen: a sample candidate card and the choice of
// the title level. Created once at start, so the choice is kept from one
// exam to the next; shown modally by the login window.
class CandidateWindow : public QDialog {
    Q_OBJECT
public:
    CandidateWindow();

    // The index of the chosen title: 1 the associate-senior paper, 0 the senior one.
    int chosenIndex() const;
    // The title level of the paper to draw.
    TitleLevel chosenLevel() const;

    // 重新登录: back to the login window.
    void backToLogin();
    // 开始考试: accepted; the login window then starts the exam.
    void startChosenExam();

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    // Enter starts the exam unless a focused button takes it; Esc is 重新登录.
    void keyPressEvent(QKeyEvent *e) override;

private:
    void buildCard();
    void buildTitleChoice();
    // Places the controls from half the window's width.
    void placeControls();

    QLabel *headingLabel_;  // 卫生专业技术资格考试
    QLabel *photoPicture_, *ribbonPicture_, *cardPicture_;
    QVector<QLabel *> cardLines_;  // the sample candidate's card
    QGroupBox *titleGroup_;        // 选择职称: seniorChoice and associateSeniorChoice
    PictureButton *backToLoginButton_, *startButton_;
    QButtonGroup *choices_;
};

}  // namespace lc
