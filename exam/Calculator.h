#pragma once
#include <QString>

namespace lc {

// The arithmetic of the exam's pocket calculator, key by key: operations run
// in the order they are typed (2 + 3 × 4 = 20), as on a desk calculator.
class Calculator {
public:
    // Keys: '0'-'9', '.', '+', '-', '*', '/', '=', 'C' (clear everything) and
    // '\b' (remove the last typed digit). Any other key is ignored.
    void press(QChar key);
    // Presses every key of a text in turn.
    void type(const QString &keys);
    // What the calculator shows: the number being typed or the last result,
    // or kDivideByZero until the next key.
    QString display() const;

private:
    void digit(QChar d);
    void point();
    void operation(QChar op);
    void equals();
    void clear();
    void backspace();
    bool apply();

    QString entry_ = QStringLiteral("0");  // the number on show, as typed or computed
    double accumulator_ = 0;
    QChar pending_;        // the operation waiting for its second number
    bool typing_ = false;  // entry_ is being typed; the next digit extends it
    bool error_ = false;   // a division by zero is on show
};

inline const QString kDivideByZero = QStringLiteral("除数不能为零");

// The calculator program of the program folder: the path of an executable
// file named "calc" there, or an empty text when there is none.
QString calculatorProgram();

}  // namespace lc
