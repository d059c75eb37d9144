#pragma once
#include <QString>

namespace lc {

// What the browser adds to every practice and collection page beside its text,
// leaving the page text itself as it is built.
//
// The script, run as the document is created, listens on the whole document
// (no work per question at load):
// - a click anywhere on an option's line chooses that option, as a click on
//   its input does;
// - a B-type answer is reported with the page's answer link ("stat" + number
//   + "_" + id), as a choice question's click reports it;
// - after an answer a verdict mark stands beside the question: a green tick,
//   or a red cross with the right letters. A multiple-choice question is
//   checked with Enter, or when the candidate moves on to another question;
// - keys, unless the focus is in a text field: A–E or 1–5 choose that option
//   of the current question, J/K or ↓/↑ move to the next or previous one
//   (reported as "curr" + number + "_" + id), Enter checks a multiple-choice
//   question, S, Shift+C, N and F press its 显示答案, 收藏, notes and 错题反馈
//   buttons (C alone chooses option C);
// - options, B-type lists and question boxes get accessible names, and the
//   button bars keep the focus Tab gives them, in idle time after the page
//   has loaded, and those of question blocks added to the body later as
//   they come; verdicts are announced through a live region.
QString questionPageScript();

// The styles that go with it: a visible focus, the current question, the
// verdict marks, the live region kept out of sight.
QString questionPageStyle();

}  // namespace lc
