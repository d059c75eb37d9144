#include "shell/Dialogs.h"
#include "base/ProcessLog.h"
#include "shell/MessageBox.h"
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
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

// The file list's dates as a Chinese reader writes them, whatever language
// the system speaks (Qt's list takes the system's).
class ChineseDates : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        auto *files = qobject_cast<QFileSystemModel *>(sourceModel());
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
    const bool save = !fileName.isEmpty();
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog.selectFile(fileName);
    dialog.setProxyModel(new ChineseDates(&dialog));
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
void start() { automation() = Automation{true, {}, {}, {}}; }
void stop() { automation() = Automation{}; }
bool active() { return automation().active; }
void queueAnswer(int answer) { automation().answers.enqueue(answer); }
void queueFile(const QString &path) { automation().files.enqueue(path); }
QStringList shown() { return automation().shown; }
}  // namespace DialogAutomation

}  // namespace lc
