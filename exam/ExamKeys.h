#pragma once
#include <QString>
#include <Qt>

namespace lc {

// What a key pressed in the exam window asks for.
struct ExamKeyCommand {
    enum Kind {
        None,          // not an exam key: the focused control gets it
        ChooseOption,  // option `value` of the item on show (0 for A … 4 for E)
        PreviousItem,  // 上一题
        NextItem,      // 下一题
        HandIn,        // 交卷
        GoToItem,      // the item numbered `number` on its button ("12", "31.2")
        NumberTyped,   // the item number being typed has changed (typedNumber)
    };
    Kind kind = None;
    int value = 0;
    QString number;
};

// The exam window's keys, without widgets. A–E choose an option; ←, → and
// PageUp, PageDown page; Ctrl+Enter hands in. Digits, with one point for a
// sub-question ("31.2"), build an item number that Enter jumps to; a single
// digit 1–5 left alone for kDigitWaitMs chooses option A–E instead, so "3"
// waits and "3" then Enter jumps to item 3.
class ExamKeys {
public:
    static constexpr int kDigitWaitMs = 1000;
    // Item numbers are typed with at most this many characters.
    static constexpr int kLongestNumber = 6;

    ExamKeyCommand press(int key, Qt::KeyboardModifiers modifiers);
    // No key came for kDigitWaitMs since the last digit.
    ExamKeyCommand digitWaitEnded();
    // The digits typed so far, empty when none.
    const QString &typedNumber() const { return number_; }

private:
    ExamKeyCommand numberKey(int key);
    // Forgets the typed number and passes `command` on.
    ExamKeyCommand dropNumberFor(ExamKeyCommand command);

    QString number_;
};

// The exam window's keys as its F1 help lists them.
QString examKeyList();

}  // namespace lc
