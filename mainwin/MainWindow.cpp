#include "mainwin/MainWindow.h"
#include "shell/Dialogs.h"
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

namespace lc {

TFrm_Main *Frm_Main = nullptr;

TFrm_Main::TFrm_Main() : QWidget(nullptr, Qt::FramelessWindowHint)
{
    Frm_Main = this;
    setObjectName(QStringLiteral("Frm_Main"));
    setWindowTitle(QStringLiteral("岚川考典"));
    setFixedSize(1033, 706);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TFrm_Main::ShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec();
    modalLoop_ = nullptr;
}

void TFrm_Main::endModal()
{
    if (modalLoop_)
        modalLoop_->quit();
}

void TFrm_Main::imgCloseClick()
{
    if (OKCancelDlg(QStringLiteral("确定退出系统？")) != 1)
        return;
    hide();
    endModal();
}

void TFrm_Main::closeEvent(QCloseEvent *e)
{
    QWidget::closeEvent(e);
    endModal();
}

} // namespace lc
