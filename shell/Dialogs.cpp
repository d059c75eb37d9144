#include "shell/Dialogs.h"
#include "base/ProcessLog.h"
#include "shell/MessageBox.h"
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QQueue>
#include <functional>
#include <typeinfo>

namespace lc {

namespace {

struct Automation {
    bool active = false;
    QQueue<int> answers;
    QQueue<QString> files;
    QStringList shown;
};

Automation &automation()
{
    static Automation a;
    return a;
}

// Shows a box of `kind`; failures are logged as the dialog routines do.
int showBox(MessageBox::Kind kind, const QString &text, const char *routine)
{
    auto &a = automation();
    if (a.active) {
        a.shown << text;
        return kind == MessageBox::Info ? 1 : (a.answers.isEmpty() ? 1 : a.answers.dequeue());
    }
    try {
        auto *box = new MessageBox(kind, text);
        return box->exec();
    } catch (const std::exception &e) {
        ProcessLog(QStringLiteral("  ---->  [%1] \"%2调用错误\" ----> 错误单元： [%3]")
                       .arg(QString::fromUtf8(e.what()), QLatin1String(routine), QLatin1String(typeid(e).name())));
        return 2;
    }
}

}  // namespace

void showInfo(const QString &text) { showBox(MessageBox::Info, text, "showInfo"); }

int askOkCancel(const QString &text) { return showBox(MessageBox::OkCancel, text, "askOkCancel"); }

void showPlainMessage(const QString &text, const QString &caption)
{
    auto &a = automation();
    if (a.active) {
        a.shown << text;
        return;
    }
    QMessageBox::information(QApplication::activeWindow(),
                             caption.isEmpty() ? QApplication::applicationDisplayName() : caption, text);
}

namespace {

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
    return fileDialog([&] {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("另存为"), fileName, filter, nullptr,
                                            QFileDialog::HideNameFilterDetails);
    });
}

QString chooseOpenFile(QWidget *parent, const QString &filter)
{
    return fileDialog([&] {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("打开"), QString(), filter, nullptr,
                                            QFileDialog::HideNameFilterDetails);
    });
}

namespace DialogAutomation {
void start() { automation() = Automation{true, {}, {}, {}}; }
void stop() { automation() = Automation{}; }
bool active() { return automation().active; }
void queueAnswer(int answer) { automation().answers.enqueue(answer); }
void queueFile(const QString &path) { automation().files.enqueue(path); }
QStringList shown() { return automation().shown; }
}  // namespace DialogAutomation

}  // namespace lc
