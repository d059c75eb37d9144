#include "shell/Dialogs.h"
#include "base/ProcessLog.h"
#include "shell/MessageBox.h"
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>
#include <QVBoxLayout>
#include <algorithm>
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

// A dialog's frame: its caption and a close button, no minimise or maximise.
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The width a window manager needs to show the whole caption beside a close
// button (its title font may be larger than the program's).
int captionWidth(const QString &caption)
{
    return std::max(QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(caption) * 3 / 2 + 100,
                    260);
}

// A message box sizes itself to its text: a row of that width below the text
// keeps it wide enough for its caption.
void fitCaption(QMessageBox &box)
{
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(captionWidth(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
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
    QMessageBox box(QMessageBox::NoIcon, caption.isEmpty() ? QApplication::applicationDisplayName() : caption, text,
                    QMessageBox::Ok, QApplication::activeWindow(), kDialogFlags);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    fitCaption(box);
    box.exec();
}

void showAddress(const QString &text, const QString &address)
{
    auto &a = automation();
    if (a.active) {
        a.shown << text + QLatin1Char('\n') + address;
        return;
    }
    QDialog box(QApplication::activeWindow(), kDialogFlags);
    box.setObjectName(QStringLiteral("addressBox"));
    box.setWindowTitle(QApplication::applicationDisplayName());
    auto *layout = new QVBoxLayout(&box);
    layout->addWidget(new QLabel(text, &box));
    auto *field = new QLineEdit(address, &box);
    field->setObjectName(QStringLiteral("addressField"));
    field->setAccessibleName(QStringLiteral("地址"));
    field->setReadOnly(true);
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(address) + 24);
    field->selectAll();
    layout->addWidget(field);
    auto *buttons = new QDialogButtonBox(&box);
    QPushButton *copy = buttons->addButton(QStringLiteral("复制"), QDialogButtonBox::ActionRole);
    QPushButton *ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    for (QPushButton *b : {copy, ok}) {
        b->setAccessibleName(b->text());
        b->setIcon(QIcon());
    }
    QObject::connect(copy, &QPushButton::clicked, &box, [address] { QGuiApplication::clipboard()->setText(address); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);
    box.setMinimumWidth(captionWidth(box.windowTitle()));
    box.exec();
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
