#pragma once
#include <QString>
#include <QStringList>

namespace lc {

// A message with one button in the application's message box.
void InfoDlg(const QString &text);
// A confirmation: 1 for 是 or Enter, 2 for 取消, the close button, or a box
// that could not be shown.
int OKCancelDlg(const QString &text);
// The platform's plain message box with an OK button (short confirmations
// and the error report).
void PlainMessage(const QString &text);

// Lets tests drive every dialog routine without a person: while active, no
// window opens, each text is recorded, and OKCancelDlg returns the next
// queued answer (1 when none is queued).
namespace DialogAutomation {
void start();
void stop();
bool active();
void queueAnswer(int answer);
QStringList shown();
}  // namespace DialogAutomation

}  // namespace lc
