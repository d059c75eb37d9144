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

// The keys as laid out, with their captions; '\0' leaves a cell empty.
const struct {
    char key;
    const char *caption;
} kKeys[5][4] = {
    {{'C', "清除"}, {'\b', "退格"}, {'\0', ""}, {'/', "÷"}}, {{'7', "7"}, {'8', "8"}, {'9', "9"}, {'*', "×"}},
    {{'4', "4"}, {'5', "5"}, {'6', "6"}, {'-', "−"}},        {{'1', "1"}, {'2', "2"}, {'3', "3"}, {'+', "+"}},
    {{'0', "0"}, {'.', "."}, {'=', "="}, {'\0', ""}},
};

QString keyName(QChar key) { return QStringLiteral("key_%1").arg(key.unicode()); }

// The key a keyboard press stands for, or a null character.
QChar keyOf(const QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return: return QLatin1Char('=');
    case Qt::Key_Escape:
    case Qt::Key_Delete: return QLatin1Char('C');
    case Qt::Key_Backspace: return QLatin1Char('\b');
    default: break;
    }
    const QString text = e->text();
    if (text.size() != 1)
        return {};
    const QChar c = text.at(0);
    if (c == QChar(0x00D7) || c == QLatin1Char('x') || c == QLatin1Char('X'))
        return QLatin1Char('*');
    if (c == QChar(0x00F7))
        return QLatin1Char('/');
    if (c == QLatin1Char(','))
        return QLatin1Char('.');
    if (c == QLatin1Char('c'))
        return QLatin1Char('C');
    return c;
}

}  // namespace

CalculatorWindow::CalculatorWindow(QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("CalculatorWindow"));
    setWindowTitle(QStringLiteral("计算器"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(tahoma(16));
    setStyleSheet(QStringLiteral("QPushButton { min-width: 52px; min-height: 38px; }"
                                 "QPushButton#key_61 { background: #2c95e0; color: white; }"));
    auto *layout = new QVBoxLayout(this);
    display = new QLabel(calculator_.display(), this);
    display->setObjectName(QStringLiteral("display"));
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display->setFont(tahoma(24));
    display->setMinimumHeight(48);
    display->setStyleSheet(QStringLiteral("background: white; border: 1px solid #8aa4bb; padding: 0 8px;"));
    display->setAccessibleName(QStringLiteral("计算结果"));
    layout->addWidget(display);
    auto *keys = new QGridLayout;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QChar key = QLatin1Char(kKeys[row][column].key);
            if (key.isNull())
                continue;
            auto *b = new QPushButton(QString::fromUtf8(kKeys[row][column].caption), this);
            b->setObjectName(keyName(key));
            b->setAccessibleName(b->text());
            b->setFocusPolicy(Qt::NoFocus);  // keys typed go to the window, Enter included
            connect(b, &QPushButton::clicked, this, [this, key] { press(key); });
            keys->addWidget(b, row, column);
        }
    }
    layout->addLayout(keys);
    setFocusPolicy(Qt::StrongFocus);
    adjustSize();
    setFixedSize(size());
}

QPushButton *CalculatorWindow::button(QChar key) const { return findChild<QPushButton *>(keyName(key)); }

void CalculatorWindow::press(QChar key)
{
    calculator_.press(key);
    display->setText(calculator_.display());
}

void CalculatorWindow::keyPressEvent(QKeyEvent *e)
{
    const QChar key = keyOf(e);
    if (key.isNull()) {
        QWidget::keyPressEvent(e);
        return;
    }
    press(key);
}

void openCalculator(QWidget *exam)
{
    const QString program = calculatorProgram();
    if (!program.isEmpty() && QProcess::startDetached(program, {}))
        return;
    auto *window = exam->findChild<CalculatorWindow *>();
    if (!window) {
        window = new CalculatorWindow(exam);
        window->move(exam->geometry().center() - window->rect().center());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace lc
