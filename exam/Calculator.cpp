/*
 * Turns single keys into desk-calculator arithmetic. press sends each key to digit, point,
 * operation, equals or backspace, which edit entry_ and the flags typing_, pending_ and error_.
 * apply folds entry_ into accumulator_ with the pending operation, shows the result and ends
 * typing, so the next digit starts a new number. A division by zero sets error_, and display shows
 * the message until a digit, a point or C. calculatorProgram looks for an external calc executable
 * instead.
 */
#include "exam/Calculator.h"
#include "base/ProgramFolder.h"
#include <QFileInfo>
#include <cmath>

namespace lc {

namespace {

// More digits than a double holds would show noise.
constexpr int kMaxDigits = 15;

QString shown(double value)
{
    if (value == 0)
        return QStringLiteral("0");  // also for -0
    // Twelve significant digits, with trailing zeros dropped: 0.1 + 0.2 gives 0.30000000000000004,
    // shown as "0.3".
    return QString::number(value, 'g', kMaxDigits - 3);
}

// Only digits count toward kMaxDigits, so "12.5" counts 3.
int digitsIn(const QString &entry)
{
    int n = 0;
    for (QChar c : entry)
        n += c.isDigit() ? 1 : 0;
    return n;
}

}  // namespace

void Calculator::press(QChar key)
{
    if (key == QLatin1Char('C')) {
        clear();
        return;
    }
    if (error_) {
        // The message stays until a new number starts or the calculator is cleared.
        if (!key.isDigit() && key != QLatin1Char('.'))
            return;
        clear();
    }
    // Only ASCII digits are taken. Digits of other scripts also pass isDigit, but they match no
    // branch below and are ignored.
    if (key.isDigit() && key.unicode() < 128)
        digit(key);
    else if (key == QLatin1Char('.'))
        point();
    else if (QStringLiteral("+-*/").contains(key))
        operation(key);
    else if (key == QLatin1Char('='))
        equals();
    else if (key == QLatin1Char('\b'))
        backspace();
}

void Calculator::type(const QString &keys)
{
    for (QChar key : keys)
        press(key);
}

QString Calculator::display() const { return error_ ? kDivideByZero : entry_; }

void Calculator::digit(QChar d)
{
    // The first digit after a result or an operation key replaces the number on show. In "2+3",
    // '+' ends typing, so '3' replaces "2".
    if (!typing_) {
        entry_ = QString(d);
        typing_ = true;
        return;
    }
    // A sixteenth digit is dropped.
    if (digitsIn(entry_) >= kMaxDigits)
        return;
    // A lone leading zero is replaced: '0' then '5' gives "5", while "0." then '5' gives "0.5".
    if (entry_ == QLatin1String("0"))
        entry_ = QString(d);
    else
        entry_ += d;
}

void Calculator::point()
{
    if (!typing_) {
        entry_ = QStringLiteral("0.");
        typing_ = true;
    } else if (!entry_.contains(QLatin1Char('.'))) {
        entry_ += QLatin1Char('.');
    }
}

// A second operation key in a row only replaces the first.
void Calculator::operation(QChar op)
{
    // The first operation key, or one after a new number, combines. In "2+3*4=", '+' turns 2 into
    // the accumulator, '*' computes 2+3=5, and '=' computes 5*4=20.
    if (typing_ || pending_.isNull()) {
        // After a division by zero, pending_ keeps its old operation and error_ is on show.
        if (!apply())
            return;
    }
    pending_ = op;
}

void Calculator::equals()
{
    if (pending_.isNull())
        return;
    // '=' right after an operation key uses the accumulator as the second number: "5*=" gives 25.
    if (!typing_)
        entry_ = shown(accumulator_);
    // Clearing pending_ makes a second '=' do nothing.
    if (apply())
        pending_ = QChar();
}

// Combines the number on show with the pending operation; false after a
// division by zero.
bool Calculator::apply()
{
    const double value = entry_.toDouble();
    double result = value;
    // With no pending operation (a null character), the default branch keeps the value, so the
    // first number becomes the accumulator.
    switch (pending_.unicode()) {
    case '+': result = accumulator_ + value; break;
    case '-': result = accumulator_ - value; break;
    case '*': result = accumulator_ * value; break;
    case '/':
        // accumulator_ and entry_ stay as they were; only error_ changes.
        if (value == 0) {
            error_ = true;
            return false;
        }
        result = accumulator_ / value;
        break;
    default: break;
    }
    accumulator_ = result;
    entry_ = shown(result);
    typing_ = false;
    return true;
}

// Assigning a new Calculator resets all five fields to their defaults.
void Calculator::clear() { *this = Calculator(); }

void Calculator::backspace()
{
    // A computed result cannot be shortened, only a number being typed.
    if (!typing_)
        return;
    entry_.chop(1);
    // Removing the last digit shows "0": "7" then backspace gives "0".
    if (entry_.isEmpty() || entry_ == QLatin1String("-"))
        entry_ = QStringLiteral("0");
}

QString calculatorProgram()
{
    // Gives the empty text when the file is missing or cannot be executed.
    const QFileInfo program(programFile(QStringLiteral("calc")));
    return program.isFile() && program.isExecutable() ? program.absoluteFilePath() : QString();
}

}  // namespace lc
