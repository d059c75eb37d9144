/*
 * Builds the backup and restore dialogs from one shared dialog class. Each look sets the caption,
 * the background, the size, where the buttons sit and whether the path box can be typed into. Each
 * subclass supplies the file chooser and the confirm action. A failed backup or restore shows the
 * message with the cause and optional advice, and the dialog stays open for another try; success
 * shows a message and accepts the dialog.
 */
#include "backup/DataFileWindows.h"
#include "backup/DataBackup.h"
#include "base/ProcessLog.h"
#include "base/ProgramFolder.h"
#include "shell/Dialogs.h"
#include "shell/ErrorGuard.h"
#include "shell/Frame.h"
#include "store/DataModule.h"
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace lc {

// The filter matches every file, so a backup without an extension can be picked; the stem test,
// not the filter, decides what a restore takes.
const QString DataFileWindow::kFilter = QStringLiteral("所有文件 (*)");

namespace {

// The two dialogs differ only in these values; the restore dialog's path box is editable, while
// the backup dialog's box is filled only by the save chooser.
const DataFileLook kBackupLook{.name = "BackupWindow",
                               .caption = "数据备份",
                               .background = "DataBakBack.jpg",
                               .client = {400, 200},
                               .okButton = QRect(233, 175, 73, 22),
                               .cancelButton = QRect(312, 175, 73, 22),
                               .pathName = "备份路径",
                               .pathEditable = false};
const DataFileLook kRestoreLook{.name = "RestoreWindow",
                                .caption = "数据还原",
                                .background = "DataHuiFBack.jpg",
                                .client = {398, 199},
                                .okButton = QRect(233, 175, 73, 23),
                                .cancelButton = QRect(312, 176, 73, 22),
                                .pathName = "恢复路径",
                                .pathEditable = true};

}  // namespace

// The confirm callable is built before the subclass is complete, but it runs only on a click after
// construction, when the captured subclass object is whole.
DataFileWindow::DataFileWindow(const DataFileLook &look, DataModule &data, std::function<void()> confirm) : data_(data)
{
    setWindowTitle(QString::fromUtf8(look.caption));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(look.client);
    setFont(tahoma(12));
    stretchedBackground(this, QLatin1String(look.name), QLatin1String(look.background));

    pathEdit_ = new QLineEdit(this);
    pathEdit_->setObjectName(QStringLiteral("pathEdit"));
    pathEdit_->setAccessibleName(QString::fromUtf8(look.pathName));
    pathEdit_->setReadOnly(!look.pathEditable);
    pathEdit_->setGeometry(92, 33, 259, 21);

    auto *browseButton = new QToolButton(this);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    browseButton->setIcon(QIcon(programFile(QStringLiteral("images/Browse.png"))));
    browseButton->setIconSize(QSize(18, 16));
    browseButton->setAutoRaise(true);
    browseButton->setCursor(Qt::PointingHandCursor);
    browseButton->setToolTip(QStringLiteral("浏览"));
    browseButton->setAccessibleName(QStringLiteral("浏览"));
    browseButton->setGeometry(355, 30, 23, 22);

    QPushButton *okButton = addButton(QStringLiteral("okButton"), QStringLiteral("确定"), look.okButton);
    QPushButton *cancelButton = addButton(QStringLiteral("cancelButton"), QStringLiteral("取消"), look.cancelButton);
    okButton->setDefault(true);  // Enter confirms; Esc, the dialog's own key, cancels
    connect(browseButton, &QToolButton::clicked, this, guarded([this] { chooseFile(); }));
    connect(okButton, &QPushButton::clicked, this, guarded(std::move(confirm)));
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);
}

QPushButton *DataFileWindow::addButton(const QString &name, const QString &caption, const QRect &place)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAccessibleName(caption);
    b->setGeometry(place);
    return b;
}

void DataFileWindow::showEvent(QShowEvent *e)
{
    // The dialog is centred on the primary screen's available area each time it shows, before the
    // base class handles the event.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

QString DataFileWindow::path() const { return pathEdit_->text(); }

void DataFileWindow::setPath(const QString &path) { pathEdit_->setText(path); }

void DataFileWindow::reportFailure(const QString &message, const std::exception &cause, const QString &advice)
{
    // Logging is tried first but is optional: an exception from the log is caught, so the message
    // box still appears.
    try {
        ProcessLog(message + QStringLiteral("  ") + QString::fromUtf8(cause.what()));
    } catch (const std::exception &) {
        // Without a log folder the cause is not kept; the message still shows.
    }
    // The cause on a line of its own tells the user what to change.
    QString text = message + QLatin1Char('\n') + QString::fromUtf8(cause.what());
    if (!advice.isEmpty())
        text += QLatin1Char('\n') + advice;
    showInfo(text);
}

BackupWindow::BackupWindow(DataModule &data) : DataFileWindow(kBackupLook, data, [this] { takeBackup(); }) {}

void BackupWindow::chooseFile()
{
    // The save chooser starts from today's default name, which is the stem followed by the day's
    // eight digits.
    const QString chosen = chooseSaveFile(this, kFilter, defaultBackupName(QDate::currentDate()));
    if (!chosen.isEmpty())
        setPath(chosen);
}

void BackupWindow::takeBackup()
{
    // A blank path, or one of only whitespace, is refused before anything is written.
    if (path().trimmed().isEmpty()) {
        showInfo(QStringLiteral("请选择备份路径！"));
        return;
    }
    try {
        lc::takeBackup(data_, path());
    } catch (const std::exception &e) {
        reportFailure(QStringLiteral("备份失败，请重试！"), e);
        return;
    }
    showInfo(QStringLiteral("备份成功！"));
    accept();
}

RestoreWindow::RestoreWindow(DataModule &data) : DataFileWindow(kRestoreLook, data, [this] { restoreBackup(); }) {}

void RestoreWindow::chooseFile()
{
    const QString chosen = chooseOpenFile(this, kFilter);
    if (chosen.isEmpty())
        return;
    // A chosen file whose path lacks the backup stem is refused, and the box keeps its earlier
    // text.
    if (!isBackupPath(chosen)) {
        showInfo(QStringLiteral("请恢复您备份的文件！"));
        return;
    }
    setPath(chosen);
}

// The path box can be typed into: a typed path passes the same stem test as
// a chosen one, and the restore takes the file the box names.
void RestoreWindow::restoreBackup()
{
    // The path is trimmed here, so spaces typed around it do not reach the stem test or the
    // restore.
    const QString source = path().trimmed();
    if (source.isEmpty()) {
        showInfo(QStringLiteral("请选择恢复路径！"));
        return;
    }
    if (!isBackupPath(source)) {
        showInfo(QStringLiteral("请恢复您备份的文件！"));
        return;
    }
    try {
        lc::restoreBackup(data_, source);
    } catch (const std::exception &e) {
        // The advice rests on restoreBackup leaving the previous database in place and open again
        // after a DbError.
        reportFailure(QStringLiteral("恢复失败，请重试!"), e,
                      QStringLiteral("当前的数据没有改变。请选择用“数据备份”保存的备份文件。"));
        return;
    }
    showInfo(QStringLiteral("成功恢复数据！"));
    accept();
}

}  // namespace lc
