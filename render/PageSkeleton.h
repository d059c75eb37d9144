#pragma once
#include <QString>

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

// Style rules the browser gives every page beside its text: a question block
// out of sight is not laid out until it comes near the view, so that a
// chapter of a thousand questions shows as soon as a short one. A block that
// was laid out keeps its height when it leaves the view again.
QString questionBlockRendering();

}  // namespace lc
