#include "study/ExamDateWindow.h"
#include "shell/Dialogs.h"
#include "shell/ErrorGuard.h"
#include "shell/Frame.h"
#include "store/DataModule.h"
#include "study/ExamDate.h"
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextCharFormat>

namespace lc {

CalendarDateEdit::CalendarDateEdit(QWidget *parent) : QDateEdit(parent)
{
    setLocale(QLocale(QLocale::Chinese, QLocale::China));
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAccessibleName(QStringLiteral("考试日期"));
    QCalendarWidget *calendar = calendarWidget();
    calendar->setLocale(locale());
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setAccessibleName(QStringLiteral("日历"));
    QTextCharFormat weekend = calendar->weekdayTextFormat(Qt::Saturday);
    weekend.setForeground(Qt::red);
    calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
    calendar->setWeekdayTextFormat(Qt::Sunday, weekend);
}

void CalendarDateEdit::keyPressEvent(QKeyEvent *e)
{
    const bool opensCalendar = e->key() == Qt::Key_F4 || (e->key() == Qt::Key_Down && e->modifiers() & Qt::AltModifier);
    const bool leaves = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || e->key() == Qt::Key_Escape
                        || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (opensCalendar || leaves)
        QDateEdit::keyPressEvent(e);
    else
        e->accept();
}

void CalendarDateEdit::wheelEvent(QWheelEvent *e) { e->accept(); }

ExamDateWindow::ExamDateWindow(DataModule &data, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      data_(data)
{
    setObjectName(QStringLiteral("Frm_SetDate"));
    setWindowTitle(QStringLiteral("设置考试日期"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(389, 63);
    setFont(tahoma(12));
    Dk_SetDate = new CalendarDateEdit(this);
    Dk_SetDate->setObjectName(QStringLiteral("Dk_SetDate"));
    Dk_SetDate->setGeometry(8, 21, 180, 21);
    auto button = [this](const QString &caption, int left) {
        auto *b = new QPushButton(caption, this);
        b->setAccessibleName(caption);
        b->setAutoDefault(false);
        b->setGeometry(left, 19, 75, 25);
        return b;
    };
    AeroButton1 = button(QStringLiteral("确定"), 216);
    AeroButton2 = button(QStringLiteral("取消"), 306);
    connect(AeroButton1, &QPushButton::clicked, this, guarded([this] { AeroButton1Click(); }));
    connect(AeroButton2, &QPushButton::clicked, this, guarded([this] { AeroButton2Click(); }));
}

void ExamDateWindow::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    guard([this] { FormShow(); });
}

void ExamDateWindow::FormShow() { Dk_SetDate->setDate(plannedExamDate(data_).date()); }

void ExamDateWindow::AeroButton1Click()
{
    storeExamDate(data_, Dk_SetDate->date());
    emit examDateStored();
    showPlainMessage(QStringLiteral("考试时间设定成功！！！"));
    accept();
}

void ExamDateWindow::AeroButton2Click() { close(); }

}  // namespace lc
