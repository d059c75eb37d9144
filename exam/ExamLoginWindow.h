#pragma once
#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;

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

    QLabel *Label1;                    // the heading 卫生专业技术资格考试
    QLabel *Image1, *Image2, *Image3;  // upper, lower-left and lower-right pictures
    QLabel *Label2;                    // 准考证号：
    QLineEdit *Edit1;                  // the admission number; nothing reads it
    PictureButton *RzBitBtn1, *RzBitBtn2;

    // 登录考场: the candidate-information window, modally.
    void RzBitBtn1Click();
    // 退出考场.
    void RzBitBtn2Click();

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    // Places the controls from half the window's width.
    void FormShow();

    DataModule &data_;
    // The candidate window keeps the title chosen from one exam to the next.
    std::unique_ptr<CandidateWindow> candidate_;
    QPointer<ExamWindow> exam_;
};

}  // namespace lc
