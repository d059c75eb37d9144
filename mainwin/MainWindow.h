#pragma once
#include <QWidget>

class QEventLoop;

namespace lc {

// The main window: frameless, with its own title bar and panels.
class TFrm_Main : public QWidget {
    Q_OBJECT
public:
    TFrm_Main();

    // Shows the window modally; returns when the window has ended its run.
    void ShowModal();

    void imgCloseClick();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void endModal();
    QEventLoop *modalLoop_ = nullptr;
};

extern TFrm_Main *Frm_Main;

} // namespace lc
