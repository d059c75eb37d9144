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
    const char *name;  // object name: the window's class name
    const char *caption;
    const char *background;  // picture of the images folder
    QRect textPlace;         // place of the edit box
    const char *textName;    // accessible name of the edit box
};

// The frame the notes and error-feedback windows share: a client area of
// 997 × 514 centred on the screen with a background picture, the question in
// a bevelled panel at the top, a borderless edit box and the buttons 确定 and
// 取消. The first show renders the question and loads what was stored for
// it. The window frees itself when it closes, and when exec() returns.
class QuestionDialog : public QDialog {
    Q_OBJECT
public:
    const QuestionRef question;

    // 确定: stores what the window holds; the window stays open.
    virtual void store() = 0;
    // 取消: closes without storing.
    void cancel();

protected:
    QuestionDialog(const QuestionDialogLook &look, DataModule &data, const QuestionRef &question, QWidget *parent);
    // Fills the controls with what was stored for the question.
    virtual void loadStored() = 0;

    // The text of the edit box.
    QString text() const;
    void setText(const QString &text);

    DataModule &data_;

private:
    void showQuestion();
    QPushButton *addButton(const QString &name, const QString &caption, int left);

    WebBrowser *questionPage_;  // 978 × 285
    QPlainTextEdit *textEdit_;
};

}  // namespace lc
