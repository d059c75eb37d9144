#include "render/OpenElements.h"
#include <QSet>

namespace lc {
namespace {

bool isVoid(const QString &name)
{
    static const QSet<QString> names{"area", "base",  "basefont", "bgsound", "br",   "col",   "embed",  "frame", "hr",
                                     "img",  "input", "keygen",   "link",    "meta", "param", "source", "track", "wbr"};
    return names.contains(name);
}

// Elements whose content is text up to their end tag (plaintext has none).
bool holdsRawText(const QString &name)
{
    static const QSet<QString> names{"iframe", "noembed", "noframes", "noscript", "plaintext",
                                     "script", "style",   "textarea", "title",    "xmp"};
    return names.contains(name);
}

bool isFormatting(const QString &name)
{
    static const QSet<QString> names{"a",    "b", "big",   "code",   "em",     "font", "i",
                                     "nobr", "s", "small", "strike", "strong", "tt",   "u"};
    return names.contains(name);
}

bool isNameCharacter(QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; }

}  // namespace

void OpenElements::read(QStringView html)
{
    qsizetype at = 0;
    while (at < html.size() && !unfinishedTag_) {
        if (inComment_) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), at);
            if (end < 0)
                return;
            inComment_ = false;
            at = end + 3;
            continue;
        }
        if (!rawText_.isEmpty()) {
            const qsizetype end = rawText_ == QLatin1String("plaintext")
                                      ? -1
                                      : html.indexOf(QStringLiteral("</") + rawText_, at, Qt::CaseInsensitive);
            if (end < 0)
                return;
            rawText_.clear();
            at = end;
        }
        const qsizetype open = html.indexOf(u'<', at);
        if (open < 0)
            return;
        if (html.mid(open, 4) == QLatin1String("<!--")) {
            inComment_ = true;
            at = open + 4;
            continue;
        }
        const bool isEndTag = open + 1 < html.size() && html[open + 1] == u'/';
        qsizetype afterName = open + 1 + (isEndTag ? 1 : 0);
        while (afterName < html.size() && isNameCharacter(html[afterName]))
            ++afterName;
        const qsizetype nameStart = open + 1 + (isEndTag ? 1 : 0);
        if (afterName == nameStart || !html[nameStart].isLetter()) {
            at = open + 1;  // a "<" of the text, or a declaration, which opens nothing
            continue;
        }
        at = tagEnd(html, afterName);
        if (at < 0) {
            unfinishedTag_ = true;
            return;
        }
        count(html.mid(nameStart, afterName - nameStart).toString().toLower(), isEndTag);
    }
}

qsizetype OpenElements::tagEnd(QStringView html, qsizetype afterName)
{
    QChar last;  // the last character before this one that is not a space
    for (qsizetype i = afterName; i < html.size(); ++i) {
        const QChar c = html[i];
        if (c == u'>')
            return i + 1;
        if ((c == u'"' || c == u'\'') && last == u'=') {
            i = html.indexOf(c, i + 1);  // a quoted attribute value may hold ">"
            if (i < 0)
                return -1;
        }
        if (!c.isSpace())
            last = c;
    }
    return -1;
}

void OpenElements::count(const QString &name, bool isEndTag)
{
    if (isVoid(name))
        return;
    if (!isEndTag && holdsRawText(name)) {
        rawText_ = name;
        return;
    }
    if (!isEndTag) {
        open_ << name;
        if (isFormatting(name))
            ++formatting_[name];
        return;
    }
    if (const qsizetype at = open_.lastIndexOf(name); at >= 0)
        open_.resize(at);
    const auto found = formatting_.find(name);
    if (found != formatting_.end() && --*found == 0)
        formatting_.erase(found);
}

}  // namespace lc
