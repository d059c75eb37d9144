#pragma once
#include <QString>
#include <QUrl>

namespace lc {

// A command link of a practice page: "http://" + a four-letter word + its
// argument, with or without the "/" the browser appends.
struct PageCommand {
    // NotACommand: an address of no command word (an ordinary web link).
    // Ignored: a link of a command word whose argument is not as expected.
    enum Word { NotACommand, Ignored, Collect, Feedback, Note, Answer };
    Word word = NotACommand;
    qint64 levelId = 0;  // the question
    int number = 0;      // "stat": the question's number in the chapter
};

// Recognises the words "ctfk", "ctsc", "note" and "stat", in this order. The
// argument is the question's id, for "stat" its number, "_" and its id, each
// exactly a decimal number.
PageCommand parsePageCommand(const QUrl &url);

}  // namespace lc
