/*
 * Builds a fixed-size tool window with one button per entry of kKeys. Each click and each mapped
 * keyboard press goes through press to the Calculator, and press then copies Calculator::display
 * into the label. The buttons take no focus, so every typed key reaches keyPressEvent. An
 * activation change redraws the display's frame through showFocus. openCalculator starts the
 * external program when it can, and otherwise reuses or creates the window as a child of the exam
 * window.
 */
#include "exam/CalculatorWindow.h"
#include "shell/Frame.h"
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

namespace lc {

namespace {

// The keys as laid out: row, column, rows and columns spanned, caption.
const struct {
    // key is the character handed to Calculator::press; caption is the text on the button.
    char key;
    int row, column, rows, columns;
    const char *caption;
} kKeys[] = {
    {'C', 0, 0, 1, 1, "清除"}, {'\b', 0, 1, 1, 1, "退格"}, {'/', 0, 2, 1, 1, "÷"}, {'*', 0, 3, 1, 1, "×"},
    {'7', 1, 0, 1, 1, "7"},    {'8', 1, 1, 1, 1, "8"},     {'9', 1, 2, 1, 1, "9"}, {'-', 1, 3, 1, 1, "−"},
    {'4', 2, 0, 1, 1, "4"},    {'5', 2, 1, 1, 1, "5"},     {'6', 2, 2, 1, 1, "6"}, {'+', 2, 3, 1, 1, "+"},
    {'1', 3, 0, 1, 1, "1"},    {'2', 3, 1, 1, 1, "2"},     {'3', 3, 2, 1, 1, "3"}, {'=', 3, 3, 2, 1, "="},
    {'0', 4, 0, 1, 2, "0"},    {'.', 4, 2, 1, 1, "."},
};

// Uses the key's code number, so '=' becomes "key_61" and backspace "key_8". button() and the
// style sheet find buttons by this name.
QString keyName(QChar key) { return QStringLiteral("key_%1").arg(key.unicode()); }

// The key a keyboard press stands for, or a null character.
QChar keyOf(const QKeyEvent *e)
{
    // Enter, Delete and Backspace are matched by key code before their text is looked at.
    switch (e->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return: return QLatin1Char('=');
    case Qt::Key_Delete: return QLatin1Char('C');
    case Qt::Key_Backspace: return QLatin1Char('\b');
    default: break;
    }
    const QString text = e->text();
    // Keys with no text, such as arrows or modifiers, give a null character, and the event goes on
    // to QWidget.
    if (text.size() != 1)
        return {};
    const QChar c = text.at(0);
    // The multiplication sign and x or X mean '*', the division sign means '/', a comma means the
    // point and a lower-case c clears.
    if (c == QChar(0x00D7) || c == QLatin1Char('x') || c == QLatin1Char('X'))
        return QLatin1Char('*');
    if (c == QChar(0x00F7))
        return QLatin1Char('/');
    if (c == QLatin1Char(','))
        return QLatin1Char('.');
    if (c == QLatin1Char('c'))
        return QLatin1Char('C');
    // Any other single character is handed on unchanged. The Calculator ignores it, and the window
    // takes the event.
    return c;
}

}  // namespace

// Qt::Tool keeps the window above its parent without blocking it.
CalculatorWindow::CalculatorWindow(QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("CalculatorWindow"));
    setWindowTitle(QStringLiteral("计算器"));
    // Esc or closing destroys the window, so the next openCalculator builds a new one with a fresh
    // Calculator.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(tahoma(16));
    // The = key stands out.
    setStyleSheet(QStringLiteral("QPushButton { min-width: 52px; min-height: 38px; }"
                                 "QPushButton#%1 { background: #0f5fa8; color: white; border: 1px solid #0a3f74;"
                                 " border-radius: 3px; }")
                      .arg(keyName(QLatin1Char('='))));
    auto *layout = new QVBoxLayout(this);
    display_ = new QLabel(calculator_.display(), this);
    display_->setObjectName(QStringLiteral("display"));
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_->setFont(tahoma(24));
    display_->setMinimumHeight(48);
    // display_ must exist before showFocus, which styles it.
    showFocus(false);
    display_->setAccessibleName(QStringLiteral("计算结果"));
    layout->addWidget(display_);
    auto *keys = new QGridLayout;
    for (const auto &k : kKeys) {
        const QChar key = QLatin1Char(k.key);
        auto *b = new QPushButton(QString::fromUtf8(k.caption), this);
        b->setObjectName(keyName(key));
        b->setAccessibleName(b->text());
        b->setFocusPolicy(Qt::NoFocus);  // keys typed go to the window, Enter included
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Each lambda captures its own key by value.
        connect(b, &QPushButton::clicked, this, [this, key] { press(key); });
        keys->addWidget(b, k.row, k.column, k.rows, k.columns);
    }
    layout->addLayout(keys);
    setFocusPolicy(Qt::StrongFocus);
    adjustSize();
    // The size the layout chose becomes fixed, so the window cannot be resized.
    setFixedSize(size());
}

QPushButton *CalculatorWindow::button(QChar key) const { return findChild<QPushButton *>(keyName(key)); }

void CalculatorWindow::press(QChar key)
{
    calculator_.press(key);
    display_->setText(calculator_.display());
}

void CalculatorWindow::keyPressEvent(QKeyEvent *e)
{
    // Esc is checked first: its text is a single character, and keyOf would otherwise pass it to
    // the Calculator.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    const QChar key = keyOf(e);
    if (key.isNull()) {
        QWidget::keyPressEvent(e);
        return;
    }
    press(key);
}

void CalculatorWindow::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange)
        showFocus(isActiveWindow());
}

void CalculatorWindow::showFocus(bool focused)
{
    display_->setStyleSheet(
        QStringLiteral("background: white; border: %1; padding: 0 %2px;")
            .arg(focused ? QStringLiteral("2px solid #0066cc") : QStringLiteral("1px solid #8aa4bb"))
            .arg(focused ? 7 : 8));
}

void openCalculator(QWidget *exam)
{
    const QString program = calculatorProgram();
    // If the program fails to start, the window is used instead.
    if (!program.isEmpty() && QProcess::startDetached(program, {}))
        return;
    // An open window is found and raised rather than a second one being made.
    auto *window = exam->findChild<CalculatorWindow *>();
    if (!window) {
        window = new CalculatorWindow(exam);
        // Puts the window's centre on the centre of the exam window's geometry.
        window->move(exam->geometry().center() - window->rect().center());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace lc
