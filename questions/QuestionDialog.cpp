/*
 * Lays out the frame shared by the study windows at fixed coordinates and wires 确定 and 取消 to store
 * and cancel. Filling the window is deferred: runOnFirstShow calls showQuestion, which renders the
 * question page and then calls the subclass's loadStored. A call to the pure virtual loadStored
 * from this constructor would not reach the subclass, since the subclass is not yet built.
 */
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
// The browser sits inside the bevel at (2, 2) in the panel, 982 − 2×2 = 978 wide and 289 − 2×2 =
// 285 high.
constexpr QRect kPagePanel(7, 6, 982, 289);
constexpr int kPanelBevel = 2;
constexpr int kButtonTop = 476;
// With lefts of 787 and 891, the buttons end at 877 and 981, 14 apart. Their bottom edge, 476 + 30
// = 506, stays inside the client height of 514.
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
    // With this attribute set, close(), and so cancel, deletes the dialog.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(look.caption));
    setFixedSize(kClientSize);
    // primaryScreen can be null when no screen is known, and the window then keeps its default
    // place. rect() already has the fixed size at this point.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    stretchedBackground(this, QLatin1String(look.name), QLatin1String(look.background));

    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(kPanelBevel);
    panel->setGeometry(kPagePanel);
    questionPage_ = new WebBrowser(panel);
    questionPage_->setObjectName(QStringLiteral("questionPage"));
    questionPage_->setGeometry(kPanelBevel, kPanelBevel, kPagePanel.width() - 2 * kPanelBevel,
                               kPagePanel.height() - 2 * kPanelBevel);

    textEdit_ = new QPlainTextEdit(this);
    textEdit_->setObjectName(QStringLiteral("textEdit"));
    textEdit_->setAccessibleName(QString::fromUtf8(look.textName));
    textEdit_->setFrameShape(QFrame::NoFrame);
    textEdit_->setTabChangesFocus(true);  // Tab moves on to 确定 and 取消
    textEdit_->setGeometry(look.textPlace);
    textEdit_->setFocus();  // the window opens ready for typing

    QPushButton *okButton = addButton(QStringLiteral("okButton"), QStringLiteral("确定"), 787);
    QPushButton *cancelButton = addButton(QStringLiteral("cancelButton"), QStringLiteral("取消"), 891);
    // Enter confirms, unless the edit box takes it for a new line; Esc cancels.
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, guarded([this] { store(); }));
    connect(cancelButton, &QPushButton::clicked, this, guarded([this] { cancel(); }));
    runOnFirstShow(this, [this] { showQuestion(); });
}

QPushButton *QuestionDialog::addButton(const QString &name, const QString &caption, int left)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setGeometry(QRect(QPoint(left, kButtonTop), kButtonSize));
    b->setFont(tahoma(14));
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QLatin1String(kButtonStyle));
    return b;
}

// Shows the question for reading and what was stored for it.
void QuestionDialog::showQuestion()
{
    // The page is loaded first, then the stored values; both happen on the first show only.
    loadPage(questionPage_, studyQuestionFragment(data_, question.levelId, question.kind));
    loadStored();
}

QString QuestionDialog::text() const { return textEdit_->toPlainText(); }

void QuestionDialog::setText(const QString &text) { textEdit_->setPlainText(text); }

void QuestionDialog::cancel() { close(); }

}  // namespace lc
