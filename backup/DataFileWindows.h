#pragma once
#include <QDialog>
#include <exception>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace lc {

class DataModule;

// What tells the backup and restore windows apart on screen.
struct DataFileLook {
    const char *name;  // object name
    const char *caption;
    const char *background;  // picture of the images folder
    QSize client;
    QRect okButton, cancelButton;
    const char *pathName;  // accessible name of the path box
};

// The frame the backup and restore windows share: a background picture, the
// path box Edit1, the browse button SpeedButton1 (a folder picture), 确定
// (SpeedButton2) and 取消 (SpeedButton3). Each window is created once and
// shown modally, centred on the screen; the path box keeps the last path.
class DataFileWindow : public QDialog {
    Q_OBJECT
public:
    QLineEdit *Edit1;
    QToolButton *SpeedButton1;
    QPushButton *SpeedButton2, *SpeedButton3;

    virtual void SpeedButton1Click() = 0;
    virtual void SpeedButton2Click() = 0;
    // 取消: closes the window, nothing else.
    void SpeedButton3Click();

    // Both file dialogs show "All files (*.db3)" and list every file: backups
    // carry no extension.
    static const QString kFilter;

protected:
    DataFileWindow(const DataFileLook &look, DataModule &data);
    void showEvent(QShowEvent *e) override;
    // Shows `message`; the cause goes to the process log.
    static void reportFailure(const QString &message, const std::exception &cause);

    DataModule &data_;

private:
    QPushButton *addButton(const QString &caption, const QRect &place);
};

// 数据备份: writes a backup of the database to a file of the user's choice.
class BackupWindow : public DataFileWindow {
    Q_OBJECT
public:
    explicit BackupWindow(DataModule &data);
    // Browse: the save dialog, offering the default backup name.
    void SpeedButton1Click() override;
    // 确定: takes the backup; on success the window closes.
    void SpeedButton2Click() override;
};

// 数据还原: puts a backup in place of the database. The window is accepted
// when a restore succeeded, so that the main window shows the restored data.
class RestoreWindow : public DataFileWindow {
    Q_OBJECT
public:
    explicit RestoreWindow(DataModule &data);
    // Browse: the open dialog; only a path that names a backup is taken.
    void SpeedButton1Click() override;
    // 确定: restores the backup in the path box; on success the window closes.
    void SpeedButton2Click() override;
};

}  // namespace lc
