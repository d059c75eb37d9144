#pragma once
#include <QString>
#include <QStringList>

namespace lc {

// The head a page is built with: the practice head carries the answer scripts,
// B_radio_select and the styles; the exam head records the chosen answer in
// "useranswer_" + id and has neither B_radio_select nor styles.
enum class PageHead { Practice, Exam };

// The whole text of a page around a body fragment: head text (document type,
// base address of the program folder, scripts, styles), body opening, the
// fragment and the body closing. Every line break is CR LF and the text ends
// with one CR LF.
QString pageText(const QString &fragment, PageHead head = PageHead::Practice);

// A page text delivered in parts: a page whose body holds the first question
// blocks, to show at once, and the rest of the body in runs of whole blocks,
// to add to the body in order, before the line break that ends the page.
// The first page without its end ("</body></html>" CR LF), the later parts
// and that end are, joined, the page text of the whole fragment.
struct PageInParts {
    QString firstPage;
    QStringList laterParts;
};

// Splits the page of `fragment` before its question boxes (<div class="wk" ...>):
// the first page holds `firstBlocks` of them and each later part
// `blocksPerPart`, or a little more. A split is made only where every
// element the text before it opened has been closed, so that the browser
// builds the same document from the parts as from the whole text; a page of
// no more boxes than the first part's, or whose text leaves an element open
// at its end, is one page, its text as pageText gives it.
PageInParts pageInParts(const QString &fragment, PageHead head, int firstBlocks, int blocksPerPart);

// Style rules the browser gives every page beside its text: a question block
// out of sight is not laid out until it comes near the view, so that a
// chapter of a thousand questions shows as soon as a short one. A block that
// was laid out keeps its height when it leaves the view again.
QString questionBlockRendering();

}  // namespace lc
