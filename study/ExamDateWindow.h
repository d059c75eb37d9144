#pragma once
#include <QDateEdit>
#include <QDialog>

class QPushButton;

namespace lc {

class DataModule;

// A date box set only through its drop-down calendar, in Chinese: the week
// starts on 周一, the months are 一月 … 十二月, weekends are red. Typed digits
// and the arrow keys change it; the wheel changes nothing; F4 or Alt+Down
// open the calendar.
class CalendarDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit CalendarDateEdit(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *e) override;
};

// 设置考试日期: stores the date of the user's exam. Created once with the main
// window as its parent and shown modally over it.
class ExamDateWindow : public QDialog {
    Q_OBJECT
public:
    explicit ExamDateWindow(DataModule &data, QWidget *parent = nullptr);

    // 确定: stores the date, confirms and closes.
    void store();
    // 取消: closes without storing.
    void cancel();

signals:
    // A date was stored, before the confirmation shows: the countdown follows.
    void examDateStored();

protected:
    void showEvent(QShowEvent *e) override;

private:
    // Each showing: the stored exam date, or today.
    void loadStored();
    QPushButton *addButton(const QString &name, const QString &caption, int left);

    DataModule &data_;
    CalendarDateEdit *dateEdit_;
};

}  // namespace lc
