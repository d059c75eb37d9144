#pragma once
#include "exam/Calculator.h"
#include <QWidget>

class QLabel;
class QPushButton;

namespace lc {

// The small calculator the candidate may use during the exam: it stays above
// its parent window without blocking it, and takes keys from the keyboard too.
class CalculatorWindow : public QWidget {
    Q_OBJECT
public:
    explicit CalculatorWindow(QWidget *parent);

    // The button of a key ('0'-'9', '.', '+', '-', '*', '/', '=', 'C', '\b').
    QPushButton *button(QChar key) const;

protected:
    // Keys of the calculator; Esc closes it.
    void keyPressEvent(QKeyEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void press(QChar key);
    // The display's frame is blue while the calculator takes the keys (it
    // is the active window: its buttons never take the focus).
    void showFocus(bool focused);

    Calculator calculator_;
    QLabel *display_;
};

// 计算器: starts the calculator program of the program folder when there is
// one, else shows (or raises) the calculator window of `exam`.
void openCalculator(QWidget *exam);

}  // namespace lc
