/*
 * Tracks open elements across pieces of HTML. read scans each piece for comments, raw text and
 * tags; tagEnd finds a tag's closing ">" past quoted values; count applies each lowered name to
 * the open stack and the formatting counts. All state lives in members, so a comment or raw-text
 * element left open at the end of a piece resumes in the next read. unfinishedTag_ is never
 * cleared here, so after a tag split across pieces, read returns at once and allClosed stays
 * false.
 */
#include "render/OpenElements.h"

namespace lc {
namespace {

enum class ElementKind { Plain, Void, RawText, Formatting };

// Void elements have no end tag; raw-text elements hold text up to their end
// tag (plaintext has none); the parser carries formatting elements on. A
// look through this short table is several times faster than a hash's.
ElementKind kindOf(QStringView name)
{
    static const struct {
        // 18 is the size of the void group. The shorter groups are padded with empty names, which
        // never match, since a tag name always starts with a letter.
        QLatin1String names[18];
        ElementKind kind;
    } kinds[] = {
        {{QLatin1String("area"), QLatin1String("base"), QLatin1String("basefont"), QLatin1String("bgsound"),
          QLatin1String("br"), QLatin1String("col"), QLatin1String("embed"), QLatin1String("frame"),
          QLatin1String("hr"), QLatin1String("img"), QLatin1String("input"), QLatin1String("keygen"),
          QLatin1String("link"), QLatin1String("meta"), QLatin1String("param"), QLatin1String("source"),
          QLatin1String("track"), QLatin1String("wbr")},
         ElementKind::Void},
        {{QLatin1String("iframe"), QLatin1String("noembed"), QLatin1String("noframes"), QLatin1String("noscript"),
          QLatin1String("plaintext"), QLatin1String("script"), QLatin1String("style"), QLatin1String("textarea"),
          QLatin1String("title"), QLatin1String("xmp")},
         ElementKind::RawText},
        {{QLatin1String("a"), QLatin1String("b"), QLatin1String("big"), QLatin1String("code"), QLatin1String("em"),
          QLatin1String("font"), QLatin1String("i"), QLatin1String("nobr"), QLatin1String("s"), QLatin1String("small"),
          QLatin1String("strike"), QLatin1String("strong"), QLatin1String("tt"), QLatin1String("u")},
         ElementKind::Formatting},
    };
    for (const auto &group : kinds)
        for (const QLatin1String &known : group.names)
            if (known.size() == name.size() && known == name)
                return group.kind;
    return ElementKind::Plain;
}

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isNameCharacter(char16_t c) { return isAsciiLetter(c) || (c >= u'0' && c <= u'9'); }
char16_t lowered(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; }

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
            // plaintext has no end tag, so it stays raw text for good. Otherwise at moves onto the
            // end tag, e.g. "</SCRIPT", which the scan below then reads; count finds no entry for
            // it, since raw-text names are never pushed.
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
        const qsizetype nameStart = open + 1 + (isEndTag ? 1 : 0);
        // For input such as "a < b" or "<!DOCTYPE", only this "<" is skipped.
        if (nameStart >= html.size() || !isAsciiLetter(html[nameStart].unicode())) {
            at = open + 1;  // a "<" of the text, or a declaration, which opens nothing
            continue;
        }
        qsizetype afterName = nameStart + 1;
        while (afterName < html.size() && isNameCharacter(html[afterName].unicode()))
            ++afterName;
        at = tagEnd(html, afterName);
        if (at < 0) {
            unfinishedTag_ = true;
            return;
        }
        // The name is lowered, so "<DIV>" is closed by "</div>".
        name_.resize(afterName - nameStart);
        for (qsizetype i = nameStart; i < afterName; ++i)
            name_[i - nameStart] = QChar(lowered(html[i].unicode()));
        count(name_, isEndTag);
    }
}

qsizetype OpenElements::tagEnd(QStringView html, qsizetype afterName)
{
    const char16_t *text = reinterpret_cast<const char16_t *>(html.data());
    char16_t last = 0;  // the last character before this one that is not a space
    for (qsizetype i = afterName; i < html.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'>')
            return i + 1;
        // Only a quote after "=", with spaces allowed between them, opens a value. In title =
        // "a>b" the scan jumps to the closing quote, so the ">" inside is skipped.
        if ((c == u'"' || c == u'\'') && last == u'=') {
            // The loop's ++i then steps past the closing quote. A missing closing quote in this
            // piece counts as an unfinished tag.
            i = html.indexOf(QChar(c), i + 1);  // a quoted attribute value may hold ">"
            if (i < 0)
                return -1;
        }
        if (c > u' ')
            last = c;
    }
    return -1;
}

void OpenElements::count(const QString &name, bool isEndTag)
{
    const ElementKind kind = kindOf(name);
    if (kind == ElementKind::Void)
        return;
    if (!isEndTag && kind == ElementKind::RawText) {
        rawText_ = name;
        return;
    }
    if (!isEndTag) {
        open_ << name;
        if (kind == ElementKind::Formatting)
            ++formatting_[name];
        return;
    }
    // An end tag drops its last match and everything opened after it: [ul, li, b] with "</ul>"
    // becomes empty. Without a match, nothing changes.
    if (const qsizetype at = open_.lastIndexOf(name); at >= 0)
        open_.resize(at);
    // Formatting counts are kept separately. After the "</ul>" above, b still counts 1, so
    // allClosed is false until a "</b>" arrives; that tag finds no stack entry but brings the
    // count to 0 and erases it.
    if (kind != ElementKind::Formatting)
        return;
    const auto found = formatting_.find(name);
    if (found != formatting_.end() && --*found == 0)
        formatting_.erase(found);
}

}  // namespace lc
