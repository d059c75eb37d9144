/*
 * Matches a link against a fixed table of command words and takes the first word for which
 * commandPayload yields an argument. For "stat" and "curr", that argument is split at "_" into a
 * number and an id. For the other words, it is a single id read by commandId.
 */
#include "practice/PageCommand.h"
#include "render/CommandLink.h"
#include <QStringList>
#include <limits>

namespace lc {

namespace {

// "stat" and "curr": the question's number, "_" and its id.
PageCommand numberedCommand(PageCommand::Word word, const QString &argument)
{
    const QStringList parts = argument.split(QLatin1Char('_'));
    const std::optional<qint64> number = commandId(parts.value(0));
    const std::optional<qint64> id = commandId(parts.value(1));
    // Example: "12_3456" gives number 12 and id 3456. "12" and "1_2_3" have the wrong part count
    // and are Ignored, as is a number too large for the int field.
    if (parts.size() != 2 || !number || !id || *number > std::numeric_limits<int>::max())
        return {PageCommand::Ignored};
    return {word, *id, int(*number)};
}

}  // namespace

PageCommand parsePageCommand(const QUrl &url)
{
    static const struct {
        QLatin1String text;
        PageCommand::Word word;
    } words[] = {{QLatin1String("ctfk"), PageCommand::Collect},
                 {QLatin1String("ctsc"), PageCommand::Feedback},
                 {QLatin1String("note"), PageCommand::Note},
                 {QLatin1String("stat"), PageCommand::Answer},
                 {QLatin1String("curr"), PageCommand::Current}};
    for (const auto &w : words) {
        const std::optional<QString> argument = commandPayload(url, w.text);
        if (!argument)
            continue;
        if (w.word == PageCommand::Answer || w.word == PageCommand::Current)
            return numberedCommand(w.word, *argument);
        const std::optional<qint64> id = commandId(*argument);
        return id ? PageCommand{w.word, *id} : PageCommand{PageCommand::Ignored};
    }
    // No word matched, so the default command, NotACommand, is returned.
    return {};
}

}  // namespace lc
