#pragma once
#include "base/Kinds.h"
#include <QWidget>

class QEventLoop;
class QLabel;

namespace lc {

class DataTree;
class PictureButton;
class QueryGrid;
class RightClickFilter;
class WebBrowser;

// The main window: a frameless window with its own title bar, a tool bar of
// picture buttons, one content panel at a time and a status bar.
class TFrm_Main : public QWidget {
    Q_OBJECT
public:
    TFrm_Main();
    ~TFrm_Main() override;

    // Shows the window modally; returns when the window has ended its run.
    void ShowModal();

    // The view the user is in, read by the other windows.
    MainView main_function_type = MainView::Home;
    // The question the notes or error-feedback window works on when opened
    // from the collections view.
    QString Error_Problem_Id;

    // Title bar.
    QWidget *rzpnlTop;
    QLabel *Label1;
    PictureButton *imgMin, *imgMax, *imgClose;
    // Tool bar.
    QWidget *pnlTool;
    PictureButton *Img_HomePage, *Img_KaoSTK, *Img_KaoSTG, *Img_MySC, *ImgPeopleMachine, *Img_ProblemSearch,
        *Img_ErrorProblem, *Img_SoftUpdate;
    // Content panels, exactly one visible.
    QWidget *rzpnlMain_Home, *rzpnlKaoSDG, *rzpnlKaoSProblem, *rzpnlCommon;
    DataTree *dxDBTreeView1, *dxDBTreeView2, *dxDBTreeView3;
    WebBrowser *WebBrowser1, *wb2;
    QueryGrid *CRDBGrid1;
    // Home panel.
    PictureButton *on_line_problem, *Img_phone, *img_study_notes, *Image1, *Image12, *Image14, *Image15, *Img_Mnks,
        *Image10, *Image17;
    QLabel *Label2, *lbl_showDate;
    // Bottom bar with the four status panels.
    QWidget *Pnl_Bottom;
    QLabel *StatusPanels[4];

    void hideAllPanel();
    void initPanel();
    void showPanel(QWidget *panel);

    // Handlers.
    void Img_HomePageClick();
    void Img_KaoSTKClick();
    void Img_KaoSTGClick();
    void dxDBTreeView1Click();
    void dxDBTreeView2Click();
    void CRDBGrid1DblClick();
    void imgMinClick();
    void imgMaxClick();
    void imgCloseClick();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void FormCreate();
    void FormShow();
    void buildTitleBar();
    void buildToolBar();
    void buildContent();
    void buildHomePanel();
    PictureButton *toolButton(const QString &name, int left);
    void endModal();

    QWidget *content_;
    RightClickFilter *rightClicks_ = nullptr;
    QEventLoop *modalLoop_ = nullptr;
};

extern TFrm_Main *Frm_Main;

}  // namespace lc
