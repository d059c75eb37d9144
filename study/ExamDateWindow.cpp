/*
 * Builds the exam-date dialog: a date box with a Chinese calendar popup and two buttons at fixed
 * places. Each showing loads the stored date or today; 确定 stores the box's date, signals and
 * confirms, and 取消 closes without writing.
 */
#include "study/ExamDateWindow.h"
#include "shell/Dialogs.h"
#include "shell/ErrorGuard.h"
#include "shell/Frame.h"
#include "store/DataModule.h"
#include "study/ExamDate.h"
#include <QCalendarWidget>
#include <QPushButton>
#include <QTextCharFormat>
#include <QWheelEvent>

namespace lc {

CalendarDateEdit::CalendarDateEdit(QWidget *parent) : QDateEdit(parent)
{
    setLocale(QLocale(QLocale::Chinese, QLocale::China));
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // No input method composes into the box; typed digits reach it as plain keys.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAccessibleName(QStringLiteral("考试日期"));
    QCalendarWidget *calendar = calendarWidget();
    // The popup is given the box's locale directly, for Chinese day and month names.
    calendar->setLocale(locale());
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setAccessibleName(QStringLiteral("日历"));
    // Starts from Saturday's current format so only the colour changes; the same format then
    // serves Sunday.
    QTextCharFormat weekend = calendar->weekdayTextFormat(Qt::Saturday);
    weekend.setForeground(Qt::red);
    calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
    calendar->setWeekdayTextFormat(Qt::Sunday, weekend);
}

// Accepting the event without calling QDateEdit's handler leaves the date unchanged and keeps the
// wheel from scrolling a parent.
void CalendarDateEdit::wheelEvent(QWheelEvent *e) { e->accept(); }

ExamDateWindow::ExamDateWindow(DataModule &data, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      data_(data)
{
    setObjectName(QStringLiteral("ExamDateWindow"));
    setWindowTitle(QStringLiteral("设置考试日期"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(389, 63);
    setFont(tahoma(12));
    dateEdit_ = new CalendarDateEdit(this);
    dateEdit_->setObjectName(QStringLiteral("dateEdit"));
    dateEdit_->setGeometry(8, 21, 180, 21);
    QPushButton *okButton = addButton(QStringLiteral("okButton"), QStringLiteral("确定"), 216);
    QPushButton *cancelButton = addButton(QStringLiteral("cancelButton"), QStringLiteral("取消"), 306);
    okButton->setDefault(true);  // Enter in the date box confirms
    connect(okButton, &QPushButton::clicked, this, guarded([this] { store(); }));
    connect(cancelButton, &QPushButton::clicked, this, guarded([this] { cancel(); }));
}

QPushButton *ExamDateWindow::addButton(const QString &name, const QString &caption, int left)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAccessibleName(caption);
    b->setGeometry(left, 19, 75, 25);
    return b;
}

void ExamDateWindow::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Runs after the base show, on every showing, so a dialog created once picks up a date stored
    // or changed since.
    guard([this] { loadStored(); });
}

void ExamDateWindow::loadStored() { dateEdit_->setDate(plannedExamDate(data_).date()); }

void ExamDateWindow::store()
{
    // If storing throws, no signal, message or accept follows and the dialog stays open.
    storeExamDate(data_, dateEdit_->date());
    emit examDateStored();
    showPlainMessage(QStringLiteral("考试时间设定成功！！！"));
    accept();
}

// An edit that was not stored stays in the box only until the next showing reloads it.
void ExamDateWindow::cancel() { close(); }

}  // namespace lc
