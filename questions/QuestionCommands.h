#pragma once
#include "base/Domain.h"

class QObject;

namespace lc {

class DataModule;
class WebBrowser;

// What the buttons under a question do that reach its window (收藏本题 or
// 取消收藏, 错题反馈, the notes button), the same in every page that shows them.

// The collect button `scbt_` + id in `page`: its caption tells which way.
// 收藏本题 collects the question with its chapter chain, 取消收藏 uncollects it
// from its chapter; the caption turns and a plain message confirms. Any other
// caption (no such button) does nothing.
void collectOrUncollect(DataModule &data, WebBrowser *page, const QuestionRef &question);

// The error-feedback window on the question, modal.
void openFeedback(DataModule &data, const QuestionRef &question, const QObject *caller);

// The notes window on the question, modal; once it has closed, the notes
// button `notes_` + id follows the database while `page` still exists.
void openNotes(DataModule &data, WebBrowser *page, const QuestionRef &question);

}  // namespace lc
