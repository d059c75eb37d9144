#pragma once
#include <QString>
#include <QUrl>

namespace lc {

// A command link of a practice page, as the browser reports it:
// "http://" + a four-letter word + its argument + "/".
struct PageCommand {
    enum Word { None, Collect, Feedback, Note, Answer };
    Word word = None;
    qint64 levelId = 0;  // the question
    int number = 0;      // "stat": the question's number in the chapter
};

// Recognises the words "ctfk", "ctsc", "note" and "stat", in this order, anywhere
// in the address. An argument that is not the expected number gives a command
// with the word None: such a link is ignored.
PageCommand parsePageCommand(const QUrl &url);

}  // namespace lc
