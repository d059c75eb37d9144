#include "practice/PageCommand.h"

namespace lc {

PageCommand parsePageCommand(const QUrl &url)
{
    static const struct {
        const char *text;
        PageCommand::Word word;
    } words[] = {{"ctfk", PageCommand::Collect},
                 {"ctsc", PageCommand::Feedback},
                 {"note", PageCommand::Note},
                 {"stat", PageCommand::Answer}};
    const QString address = url.toString();
    for (const auto &w : words) {
        if (!address.contains(QLatin1String(w.text)))
            continue;
        // The argument: the address without "http://" and the word, and
        // without the slash the browser appends.
        const QString argument = address.mid(11, address.size() - 12);
        bool ok = false;
        PageCommand command;
        if (w.word == PageCommand::Answer) {
            const QStringList parts = argument.split(QLatin1Char('_'));
            bool numberOk = false;
            command.number = parts.value(0).toInt(&numberOk);
            command.levelId = parts.value(1).toLongLong(&ok);
            ok = ok && numberOk && parts.size() == 2;
        } else {
            command.levelId = argument.toLongLong(&ok);
        }
        command.word = ok ? w.word : PageCommand::None;
        return command;
    }
    return {};
}

}  // namespace lc
