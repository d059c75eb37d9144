#pragma once
#include "base/Domain.h"
#include <QDialog>
#include <QRect>

class QPlainTextEdit;
class QPushButton;

namespace lc {

class DataModule;
class WebBrowser;

// What tells the two study windows apart on screen.
struct QuestionDialogLook {
    const char *name;  // object name
    const char *caption;
    const char *background;  // picture of the images folder
    QRect memo;              // place of Memo1
};

// The frame the notes and error-feedback windows share: a client area of
// 997 × 514 centred on the screen with a background picture, the question in
// a bevelled panel at the top, the borderless edit box Memo1 and the buttons
// 确定 (SpeedButton1) and 取消 (SpeedButton2). The first show renders the
// question and loads what was stored for it. The window frees itself when it
// closes, and when exec() returns.
class QuestionDialog : public QDialog {
    Q_OBJECT
public:
    const QuestionRef question;
    WebBrowser *questionPage;  // 978 × 285
    QPlainTextEdit *Memo1;
    QPushButton *SpeedButton1, *SpeedButton2;

    // 确定: stores what the window holds; the window stays open.
    virtual void SpeedButton1Click() = 0;
    // 取消: closes without storing.
    void SpeedButton2Click();

protected:
    QuestionDialog(const QuestionDialogLook &look, DataModule &data, const QuestionRef &question, QWidget *parent);
    // Fills the controls with what was stored for the question.
    virtual void loadStored() = 0;

    DataModule &data_;

private:
    void FormShow();
    QPushButton *addButton(const QString &caption, int left);
};

}  // namespace lc
