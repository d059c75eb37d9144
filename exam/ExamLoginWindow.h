#pragma once
#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lc {

class CandidateWindow;
class DataModule;
class ExamWindow;
class PictureButton;

// The login screen of the mock exam, like an examination hall's: filling the
// screen, borderless. Created once at start; each 模拟考试 shows it again.
class ExamLoginWindow : public QWidget {
    Q_OBJECT
public:
    explicit ExamLoginWindow(DataModule &data);
    ~ExamLoginWindow() override;

    // 登录考场: the candidate-information window, modally. A new exam
    // discards the unfinished attempt, after asking.
    void openCandidateWindow();
    // 继续考试: the unfinished attempt's exam window.
    void resumeAttempt();
    // 退出考场.
    void leave();

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    // Enter logs in (登录考场) unless a focused button takes it; Esc leaves.
    void keyPressEvent(QKeyEvent *e) override;

private:
    // Places the controls from half the window's width.
    void placeControls();
    // 继续考试 with the minutes left, shown while an unfinished attempt exists.
    void updateResumeButton();

    QLabel *headingLabel_;  // 卫生专业技术资格考试
    QLabel *topPicture_, *noticePicture_, *stepsPicture_;
    QLabel *admissionNumberLabel_;    // 准考证号：
    QLineEdit *admissionNumberEdit_;  // nothing reads it
    PictureButton *loginButton_, *leaveButton_;
    QPushButton *resumeButton_;  // 继续考试

    DataModule &data_;
    // The candidate window keeps the title chosen from one exam to the next.
    std::unique_ptr<CandidateWindow> candidate_;
    QPointer<ExamWindow> exam_;
};

}  // namespace lc
