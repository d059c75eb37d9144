#pragma once
#include <QString>
#include <QUrl>

namespace lc {

// A command link of a practice page: "http://" + a four-letter word + its
// argument, with or without the "/" the browser appends.
struct PageCommand {
    // NotACommand: an address of no command word (an ordinary web link).
    // Ignored: a link of a command word whose argument is not as expected.
    // Current: the page's keys made this question the current one.
    enum Word { NotACommand, Ignored, Collect, Feedback, Note, Answer, Current };
    Word word = NotACommand;
    qint64 levelId = 0;  // the question
    int number = 0;      // "stat" and "curr": the question's number in the chapter
};

// Recognises the words "ctfk", "ctsc", "note", "stat" and "curr", in this
// order. The argument is the question's id, for "stat" and "curr" its number,
// "_" and its id, each exactly a decimal number.
PageCommand parsePageCommand(const QUrl &url);

}  // namespace lc
