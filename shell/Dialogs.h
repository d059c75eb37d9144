#pragma once
#include <QString>
#include <QStringList>

class QWidget;

namespace lc {

// A message with one button in the application's message box.
void showInfo(const QString &text);
// A confirmation: 1 for 是 or Enter, 2 for 取消, Esc, the close button, or a
// box that could not be shown.
int askOkCancel(const QString &text);
// A button of askChoice: its caption and the picture that shows it.
struct Choice {
    QString word;
    QString picture;  // in Images/
};
// A choice between two named buttons: 1 for `first` or Enter, 2 for
// `second`, Esc, the close button, or a box that could not be shown.
int askChoice(const QString &text, const Choice &first, const Choice &second);
// A plain message (short confirmations and the error report) in the
// application's message box, under the program's name unless a caption is
// given: its own frame on every desktop, without minimise or maximise.
void showPlainMessage(const QString &text, const QString &caption = {});

// A message box that says `text` and shows `address` on a line of its own,
// to select and copy (the box's text can be selected).
void showAddress(const QString &text, const QString &address);

// The file dialogs, Qt's own on every desktop, with Chinese texts and dates:
// the path chosen, or an empty text when cancelled. `filter` is in Qt's
// form; its last pair of brackets gives the patterns and is not shown.
QString chooseSaveFile(QWidget *parent, const QString &filter, const QString &fileName);
QString chooseOpenFile(QWidget *parent, const QString &filter);

// Lets tests drive every dialog routine without a person: while active, no
// window opens, each text is recorded (showAddress's as its text, a line
// break and the address), askOkCancel and askChoice return the next queued
// answer (1 when none is queued) and a file dialog the next queued path
// (cancelled when none is queued).
namespace DialogAutomation {
void start();
void stop();
bool active();
void queueAnswer(int answer);
void queueFile(const QString &path);
QStringList shown();
}  // namespace DialogAutomation

}  // namespace lc
