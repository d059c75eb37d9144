#pragma once
#include <QHash>
#include <QString>
#include <QStringView>
#include <QVector>

namespace lc {

// Follows the elements an HTML body text opens and closes, read piece by
// piece, to tell whether everything read so far is closed again: then the
// browser's parser stands at the body's top level with nothing to carry on
// (no open element, formatting element, comment or raw text), and the text
// that follows is parsed alike whether it continues the document or is
// added to the body on its own. As in the parser, an end tag closes the
// elements opened after its own (an option by its list's end tag), void
// elements need no end tag, and an end tag without its start tag is
// ignored; a formatting element (b, font, ...) stays open until its own end
// tag, since the parser carries it on into the text that follows.
class OpenElements {
public:
    void read(QStringView html);
    bool allClosed() const
    {
        return open_.isEmpty() && formatting_.isEmpty() && rawText_.isEmpty() && !inComment_ && !unfinishedTag_;
    }

private:
    // The index after the tag whose name ends at `afterName`, or -1 when the
    // text ends inside the tag.
    static qsizetype tagEnd(QStringView html, qsizetype afterName);
    void count(const QString &name, bool isEndTag);

    QVector<QString> open_;           // the elements open, innermost last
    QHash<QString, int> formatting_;  // the formatting elements open, by name, with how many of each
    QString name_;                    // the name of the tag being read, in lower case
    QString rawText_;                 // the element whose text is not markup, until its end tag
    bool inComment_ = false;
    bool unfinishedTag_ = false;
};

}  // namespace lc
