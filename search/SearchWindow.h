#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lc {

class DataModule;

class PictureButton;

// 试题查找: finds the single-choice, multiple-choice and case-analysis
// questions that contain a phrase and stores them as the search results,
// which the main window shows when this window closes. Created once and
// shown modally; a frameless 450 × 244 window dragged by its title bar. The
// check boxes keep their state from one showing to the next; the phrase is
// cleared at every showing.
class SearchWindow : public QDialog {
    Q_OBJECT
public:
    explicit SearchWindow(DataModule &data);

    QWidget *rzpnlTop;
    QLabel *Label2;
    PictureButton *imgClose;
    QLabel *Label1;
    QLineEdit *Edit1;
    QCheckBox *RadioProblem, *MultiProblem, *ReadProblem;
    QPushButton *Button1, *Button3;

    // 查找试题: searches and stores the hits; the window stays open.
    void Button1Click();
    // 关闭查找 and the close picture: hide the window.
    void Button3Click();
    void imgCloseClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    DataModule &data_;
    void FormShow();
    QCheckBox *kindBox(const QString &name, const QString &caption, int left);
    QPushButton *button(const QString &name, const QString &caption, const QRect &place);
};

}  // namespace lc
