#include "questions/QuestionDialog.h"
#include "browser/LoadPage.h"
#include "browser/WebBrowser.h"
#include "render/StudyQuestion.h"
#include "shell/ErrorGuard.h"
#include "shell/Frame.h"
#include "store/DataModule.h"
#include <QFrame>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace lc {

namespace {

constexpr QSize kClientSize(997, 514);
constexpr QRect kPagePanel(7, 6, 982, 289);
constexpr int kPanelBevel = 2;
constexpr int kButtonTop = 476;
constexpr QSize kButtonSize(90, 30);

// The look of the buttons under each question of a page.
const char kButtonStyle[] = "QPushButton { color: white; background-color: #21AFF3; border: 1px solid #0F99DB; }"
                            "QPushButton:hover { background-color: #4EBFF5; }"
                            "QPushButton:pressed { background-color: #0F99DB; }";

}  // namespace

QuestionDialog::QuestionDialog(const QuestionDialogLook &look, DataModule &data, const QuestionRef &questionRef,
                               QWidget *parent)
    : QDialog(parent), question(questionRef), data_(data)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(look.caption));
    setFixedSize(kClientSize);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    stretchedBackground(this, QLatin1String(look.name), QLatin1String(look.background));

    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(kPanelBevel);
    panel->setGeometry(kPagePanel);
    questionPage = new WebBrowser(panel);
    questionPage->setGeometry(kPanelBevel, kPanelBevel, kPagePanel.width() - 2 * kPanelBevel,
                              kPagePanel.height() - 2 * kPanelBevel);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setTabChangesFocus(true);  // Tab moves on to 确定 and 取消
    Memo1->setGeometry(look.memo);
    Memo1->setFocus();  // the window opens ready for typing

    SpeedButton1 = addButton(QStringLiteral("确定"), 787);
    SpeedButton2 = addButton(QStringLiteral("取消"), 891);
    connect(SpeedButton1, &QPushButton::clicked, this, guarded([this] { SpeedButton1Click(); }));
    connect(SpeedButton2, &QPushButton::clicked, this, guarded([this] { SpeedButton2Click(); }));
    runOnFirstShow(this, [this] { FormShow(); });
}

QPushButton *QuestionDialog::addButton(const QString &caption, int left)
{
    auto *b = new QPushButton(caption, this);
    b->setGeometry(QRect(QPoint(left, kButtonTop), kButtonSize));
    b->setFont(tahoma(14));
    b->setAutoDefault(false);  // Enter belongs to the edit box
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QLatin1String(kButtonStyle));
    return b;
}

// Shows the question for reading and what was stored for it.
void QuestionDialog::FormShow()
{
    loadPage(questionPage, studyQuestionFragment(data_, question.levelId, question.kind));
    loadStored();
}

void QuestionDialog::SpeedButton2Click() { close(); }

}  // namespace lc
