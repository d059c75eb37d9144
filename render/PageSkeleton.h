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

}  // namespace lc
