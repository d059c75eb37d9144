#pragma once
#include <QDialog>
#include <exception>
#include <functional>

class QLineEdit;
class QPushButton;

namespace lc {

class DataModule;

// What tells the backup and restore windows apart on screen.
struct DataFileLook {
    const char *name;  // object name: the window's class name
    const char *caption;
    const char *background;  // picture of the images folder
    QSize client;
    QRect okButton, cancelButton;
    const char *pathName;  // accessible name of the path box
    bool pathEditable;     // whether a path may be typed into the box
};

// The frame the backup and restore windows share: a background picture, the
// path box, the browse button (a folder picture), 确定 and 取消. Each window
// is created once and shown modally, centred on the screen; the path box
// keeps the last path.
class DataFileWindow : public QDialog {
    Q_OBJECT
public:
    // Browse: a file dialog; the chosen file goes to the path box.
    virtual void chooseFile() = 0;

    // Both file dialogs list every file: backups carry no extension.
    static const QString kFilter;

protected:
    // `confirm` is what 确定 does with the path in the box.
    DataFileWindow(const DataFileLook &look, DataModule &data, std::function<void()> confirm);
    void showEvent(QShowEvent *e) override;
    // Shows `message`, then the cause and `advice` on lines of their own;
    // the cause goes to the process log too.
    static void reportFailure(const QString &message, const std::exception &cause, const QString &advice = {});

    QString path() const;
    void setPath(const QString &path);

    DataModule &data_;

private:
    QPushButton *addButton(const QString &name, const QString &caption, const QRect &place);

    QLineEdit *pathEdit_;
};

// 数据备份: writes a backup of the database to a file of the user's choice.
class BackupWindow : public DataFileWindow {
    Q_OBJECT
public:
    explicit BackupWindow(DataModule &data);
    // Browse: the save dialog, offering the default backup name.
    void chooseFile() override;
    // 确定: takes the backup; on success the window closes.
    void takeBackup();
};

// 数据还原: puts a backup in place of the database. The window is accepted
// when a restore succeeded, so that the main window shows the restored data.
class RestoreWindow : public DataFileWindow {
    Q_OBJECT
public:
    explicit RestoreWindow(DataModule &data);
    // Browse: the open dialog; only a path that names a backup is taken.
    void chooseFile() override;
    // 确定: restores the backup in the path box; on success the window closes.
    void restoreBackup();
};

}  // namespace lc
