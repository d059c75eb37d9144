/*
 * Sends every message box and file dialog through one place so that tests can drive them. While
 * the automation state is active, message boxes record their text and return a queued answer, and
 * file dialogs return queued paths, without showing anything. Otherwise a MessageBox runs modally,
 * and a std::exception from it is logged and counted as answer 2. File dialogs use Qt's non-native
 * dialog with dates in Chinese form. DialogAutomation::start replaces the whole state with an
 * active, empty one; stop resets it to inactive.
 */
#include "shell/Dialogs.h"
#include "base/ProcessLog.h"
#include "shell/MessageBox.h"
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QQueue>
#include <functional>
#include <typeinfo>

namespace lc {

namespace {

// answers feeds the non-Info boxes, files feeds the file dialogs, and shown collects every box
// text in order while active.
struct Automation {
    bool active = false;
    QQueue<int> answers;
    QQueue<QString> files;
    QStringList shown;
};

Automation &automation()
{
    // A function-local static, created at first use and shared by every box and dialog routine in
    // this file.
    static Automation a;
    return a;
}

// Shows a box of `kind`; failures are logged as the dialog routines do.
int showBox(MessageBox::Kind kind, const QString &text, const char *routine, const QString &caption = {},
            const std::function<void(MessageBox *)> &dress = {})
{
    auto &a = automation();
    if (a.active) {
        a.shown << text;
        // Info boxes always answer 1. Other boxes take the next queued answer, or 1 when the queue
        // is empty: after queueAnswer(2), two askOkCancel calls return 2 and then 1.
        return kind == MessageBox::Info ? 1 : (a.answers.isEmpty() ? 1 : a.answers.dequeue());
    }
    try {
        auto *box = new MessageBox(kind, text, nullptr, caption);
        if (dress)
            dress(box);
        return box->exec();
    } catch (const std::exception &e) {
        ProcessLog(QStringLiteral("  ---->  [%1] \"%2调用错误\" ----> 错误单元： [%3]")
                       .arg(QString::fromUtf8(e.what()), QLatin1String(routine), QLatin1String(typeid(e).name())));
        // A box that throws counts as answer 2 to the caller.
        return 2;
    }
}

}  // namespace

void showInfo(const QString &text) { showBox(MessageBox::Info, text, "showInfo"); }

int askOkCancel(const QString &text) { return showBox(MessageBox::OkCancel, text, "askOkCancel"); }

int askChoice(const QString &text, const Choice &first, const Choice &second)
{
    return showBox(MessageBox::OkCancel, text, "askChoice", {},
                   [&](MessageBox *box) { box->nameChoices(first.word, first.picture, second.word, second.picture); });
}

void showPlainMessage(const QString &text, const QString &caption)
{
    // An empty caption falls back to the application's display name.
    showBox(MessageBox::Info, text, "showPlainMessage",
            caption.isEmpty() ? QApplication::applicationDisplayName() : caption);
}

void showAddress(const QString &text, const QString &address)
{
    showBox(MessageBox::Info, text + QLatin1Char('\n') + address, "showAddress");
}

namespace {

// The file list's dates as a Chinese reader writes them, whatever language
// the system speaks (Qt's list takes the system's).
class ChineseDates : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        auto *files = qobject_cast<QFileSystemModel *>(sourceModel());
        // Only the display text of column 3 (the file system model's modification date) is
        // replaced; every other role or column, or a source of another type, passes through
        // unchanged.
        if (role != Qt::DisplayRole || index.column() != 3 || !files)
            return QIdentityProxyModel::data(index, role);
        return QLocale(QLocale::Chinese, QLocale::China)
            .toString(files->lastModified(mapToSource(index)), QStringLiteral("yyyy/M/d HH:mm"));
    }
};

// Qt's own file dialog, the same on every desktop: its texts come from Qt's
// Chinese catalogue, its dates from ChineseDates. An empty `fileName` opens
// an existing file, any other saves.
QString runFileDialog(QWidget *parent, const QString &caption, const QString &filter, const QString &fileName)
{
    QFileDialog dialog(parent, caption, QString(), filter);
    dialog.setObjectName(QStringLiteral("fileDialog"));
    dialog.setOptions(QFileDialog::HideNameFilterDetails | QFileDialog::DontUseNativeDialog);
    // chooseOpenFile passes an empty name, so it always opens an existing file. A non-empty name
    // selects save mode and preselects that name.
    const bool save = !fileName.isEmpty();
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog.selectFile(fileName);
    // The proxy's parent is the dialog, so the proxy is deleted along with it.
    dialog.setProxyModel(new ChineseDates(&dialog));
    // value(0) gives an empty string when nothing is selected, the same result as a cancelled
    // dialog.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

// The next queued path while tests drive the dialogs, else the dialog's answer.
QString fileDialog(const std::function<QString()> &ask)
{
    auto &a = automation();
    if (a.active)
        return a.files.isEmpty() ? QString() : a.files.dequeue();
    return ask();
}

}  // namespace

QString chooseSaveFile(QWidget *parent, const QString &filter, const QString &fileName)
{
    return fileDialog([&] { return runFileDialog(parent, QStringLiteral("另存为"), filter, fileName); });
}

QString chooseOpenFile(QWidget *parent, const QString &filter)
{
    return fileDialog([&] { return runFileDialog(parent, QStringLiteral("打开"), filter, {}); });
}

namespace DialogAutomation {
// Both queues and the shown texts from any earlier run are discarded.
void start() { automation() = Automation{true, {}, {}, {}}; }
void stop() { automation() = Automation{}; }
bool active() { return automation().active; }
void queueAnswer(int answer) { automation().answers.enqueue(answer); }
void queueFile(const QString &path) { automation().files.enqueue(path); }
QStringList shown() { return automation().shown; }
}  // namespace DialogAutomation

}  // namespace lc
