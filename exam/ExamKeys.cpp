/*
 * press maps a key and its modifiers to an ExamKeyCommand. Keys that are not part of a number
 * clear the typed number through dropNumberFor, and numberKey builds number_. After kDigitWaitMs
 * without a key the window calls digitWaitEnded, which turns a lone digit 1–5 into an option
 * choice. examKeyList is the F1 help text.
 */
#include "exam/ExamKeys.h"

namespace lc {

namespace {

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

ExamKeyCommand ExamKeys::press(int key, Qt::KeyboardModifiers modifiers)
{
    // Keypad and Shift are ignored, so keypad digits and Enter act as the plain ones, and Shift+A
    // still chooses A.
    const Qt::KeyboardModifiers held = modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (held == Qt::ControlModifier && isEnter(key))
        return dropNumberFor({ExamKeyCommand::HandIn});
    if (held != Qt::NoModifier)
        return {};
    if (key >= Qt::Key_A && key <= Qt::Key_E)
        return dropNumberFor({ExamKeyCommand::ChooseOption, key - Qt::Key_A});
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_PageUp: return dropNumberFor({ExamKeyCommand::PreviousItem});
    case Qt::Key_Right:
    case Qt::Key_PageDown: return dropNumberFor({ExamKeyCommand::NextItem});
    default: return numberKey(key);
    }
}

// Digits, and Enter, Backspace and Esc while a number is typed.
ExamKeyCommand ExamKeys::numberKey(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // A seventh character is dropped, but NumberTyped is still reported.
        if (number_.size() < kLongestNumber)
            number_ += QChar(u'0' + (key - Qt::Key_0));
        return {ExamKeyCommand::NumberTyped};
    }
    // With no number typed, Enter, Backspace, Esc and the period give None, so the focused control
    // gets them.
    if (number_.isEmpty())
        return {};
    if (key == Qt::Key_Period) {
        if (number_.size() < kLongestNumber && !number_.contains(u'.'))
            number_ += u'.';
        return {ExamKeyCommand::NumberTyped};
    }
    if (isEnter(key)) {
        // "31.2" followed by Enter gives GoToItem with number "31.2" and empties the typed number.
        ExamKeyCommand go{ExamKeyCommand::GoToItem, 0, number_};
        number_.clear();
        return go;
    }
    if (key == Qt::Key_Backspace) {
        number_.chop(1);
        return {ExamKeyCommand::NumberTyped};
    }
    if (key == Qt::Key_Escape) {
        number_.clear();
        return {ExamKeyCommand::NumberTyped};
    }
    return {};
}

ExamKeyCommand ExamKeys::dropNumberFor(ExamKeyCommand command)
{
    number_.clear();
    return command;
}

QString examKeyList()
{
    return QStringLiteral("A–E（或 1–5）：选择本题的选项（多选题再按一次取消）\n"
                          "← / PageUp：上一题　→ / PageDown：下一题\n"
                          "题号 + Enter：转到该题（如 1 2 Enter 转到第12题，3 1 . 2 Enter 转到31.2题）\n"
                          "Ctrl+Enter：交卷（先询问）\n"
                          "Tab / Shift+Tab：在试题、按钮和题号之间移动\n"
                          "Enter / 空格：按下带蓝框的按钮\n"
                          "Esc：关闭计算器\n"
                          "F1：显示本帮助");
}

ExamKeyCommand ExamKeys::digitWaitEnded()
{
    // Only a single digit 1–5 counts: "3" gives option 2 (C). "12" or "6" gives None and stays
    // typed for Enter.
    if (number_.size() != 1 || number_ < QLatin1String("1") || number_ > QLatin1String("5"))
        return {};
    const int option = number_.toInt() - 1;
    number_.clear();
    return {ExamKeyCommand::ChooseOption, option};
}

}  // namespace lc
