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

const QString DataFileWindow::kFilter = QStringLiteral("All files (*.db3) (*)");

namespace {

const DataFileLook kBackupLook{
    "Frm_data_bak",          "数据备份", "DataBakBack.jpg", {400, 200}, QRect(233, 175, 73, 22),
    QRect(312, 175, 73, 22), "备份路径"};
const DataFileLook kRestoreLook{
    "Frm_data_huiF",         "数据还原", "DataHuiFBack.jpg", {398, 199}, QRect(233, 175, 73, 23),
    QRect(312, 176, 73, 22), "恢复路径"};

}  // namespace

DataFileWindow::DataFileWindow(const DataFileLook &look, DataModule &data) : data_(data)
{
    setWindowTitle(QString::fromUtf8(look.caption));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(look.client);
    setFont(tahoma(12));
    stretchedBackground(this, QLatin1String(look.name), QLatin1String(look.background));

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleName(QString::fromUtf8(look.pathName));
    Edit1->setGeometry(92, 33, 259, 21);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(QIcon(programFile(QStringLiteral("images/Browse.png"))));
    SpeedButton1->setIconSize(QSize(18, 16));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setToolTip(QStringLiteral("浏览"));
    SpeedButton1->setAccessibleName(QStringLiteral("浏览"));
    SpeedButton1->setGeometry(355, 30, 23, 22);

    SpeedButton2 = addButton(QStringLiteral("确定"), look.okButton);
    SpeedButton3 = addButton(QStringLiteral("取消"), look.cancelButton);
    connect(SpeedButton1, &QToolButton::clicked, this, guarded([this] { SpeedButton1Click(); }));
    connect(SpeedButton2, &QPushButton::clicked, this, guarded([this] { SpeedButton2Click(); }));
    connect(SpeedButton3, &QPushButton::clicked, this, guarded([this] { SpeedButton3Click(); }));
}

QPushButton *DataFileWindow::addButton(const QString &caption, const QRect &place)
{
    auto *b = new QPushButton(caption, this);
    b->setAccessibleName(caption);
    b->setAutoDefault(false);
    b->setGeometry(place);
    return b;
}

void DataFileWindow::showEvent(QShowEvent *e)
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

void DataFileWindow::SpeedButton3Click() { close(); }

void DataFileWindow::reportFailure(const QString &message, const std::exception &cause)
{
    try {
        ProcessLog(message + QStringLiteral("  ") + QString::fromUtf8(cause.what()));
    } catch (const std::exception &) {
        // Without a log folder the cause is not kept; the message still shows.
    }
    // The cause on a line of its own tells the user what to change.
    showInfo(message + QLatin1Char('\n') + QString::fromUtf8(cause.what()));
}

BackupWindow::BackupWindow(DataModule &data) : DataFileWindow(kBackupLook, data) { Edit1->setReadOnly(true); }

void BackupWindow::SpeedButton1Click()
{
    const QString chosen = chooseSaveFile(this, kFilter, defaultBackupName(QDate::currentDate()));
    if (!chosen.isEmpty())
        Edit1->setText(chosen);
}

void BackupWindow::SpeedButton2Click()
{
    if (Edit1->text().trimmed().isEmpty()) {
        showInfo(QStringLiteral("请选择备份路径！"));
        return;
    }
    try {
        takeBackup(data_, Edit1->text());
    } catch (const std::exception &e) {
        reportFailure(QStringLiteral("备份失败，请重试！"), e);
        return;
    }
    showInfo(QStringLiteral("备份成功！"));
    accept();
}

RestoreWindow::RestoreWindow(DataModule &data) : DataFileWindow(kRestoreLook, data) {}

void RestoreWindow::SpeedButton1Click()
{
    const QString chosen = chooseOpenFile(this, kFilter);
    if (chosen.isEmpty())
        return;
    if (!isBackupPath(chosen)) {
        showInfo(QStringLiteral("请恢复您备份的文件！"));
        return;
    }
    Edit1->setText(chosen);
}

// The path box can be typed into: a typed path passes the same stem test as
// a chosen one, and the restore takes the file the box names.
void RestoreWindow::SpeedButton2Click()
{
    const QString path = Edit1->text().trimmed();
    if (path.isEmpty()) {
        showInfo(QStringLiteral("请选择恢复路径！"));
        return;
    }
    if (!isBackupPath(path)) {
        showInfo(QStringLiteral("请恢复您备份的文件！"));
        return;
    }
    try {
        restoreBackup(data_, path);
    } catch (const std::exception &e) {
        reportFailure(QStringLiteral("恢复失败，请重试!"), e);
        return;
    }
    showInfo(QStringLiteral("成功恢复数据！"));
    accept();
}

}  // namespace lc
