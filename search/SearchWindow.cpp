#include "search/SearchWindow.h"
#include "base/ProgramFolder.h"
#include "search/QuestionSearch.h"
#include "shell/Dialogs.h"
#include "shell/ErrorGuard.h"
#include "shell/Frame.h"
#include "shell/PictureButton.h"
#include "store/DataModule.h"
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace lc {

namespace {

constexpr QSize kClientSize(450, 244);
constexpr int kTitleHeight = 34;
constexpr int kKindTop = 144;

}  // namespace

SearchWindow::SearchWindow(DataModule &data) : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), data_(data)
{
    setObjectName(QStringLiteral("Frm_Problem_Search"));
    setWindowTitle(QStringLiteral("试题查找"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(kClientSize);
    setFont(tahoma(12));

    auto *Image1 = new QWidget(this);
    stretchedBackground(Image1, QStringLiteral("Image1"), QStringLiteral("SearchBack.jpg"));
    Image1->setGeometry(0, kTitleHeight, kClientSize.width(), kClientSize.height() - kTitleHeight);

    rzpnlTop = new QWidget(this);
    stretchedBackground(rzpnlTop, QStringLiteral("rzpnlTop"), QStringLiteral("SearchTitle.jpg"));
    rzpnlTop->setGeometry(0, 0, kClientSize.width(), kTitleHeight);
    makeDragHandle(rzpnlTop);
    Label2 = new QLabel(QStringLiteral("试题查询"), rzpnlTop);
    Label2->setFont(tahoma(12, true));
    Label2->setStyleSheet(QStringLiteral("color: white;"));
    Label2->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label2->move(11, 9);
    Label2->adjustSize();
    imgClose =
        new PictureButton(rzpnlTop, QStringLiteral("关闭"), programFile(QStringLiteral("images/imgClose_1.png")));
    imgClose->setObjectName(QStringLiteral("imgClose"));
    imgClose->setGeometry(422, 6, 27, 22);
    swapPictures(imgClose, QStringLiteral("imgClose_2.jpg"), QStringLiteral("imgClose_3.jpg"),
                 QStringLiteral("imgClose_1.png"));

    Label1 = new QLabel(QStringLiteral("试题查找内容："), this);
    Label1->setGeometry(24, 57, 105, 16);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleName(QStringLiteral("试题查找内容"));
    Edit1->setGeometry(40, 96, 373, 21);
    RadioProblem = kindBox(QStringLiteral("RadioProblem"), QStringLiteral("单选题"), 64);
    MultiProblem = kindBox(QStringLiteral("MultiProblem"), QStringLiteral("多选题"), 183);
    ReadProblem = kindBox(QStringLiteral("ReadProblem"), QStringLiteral("阅读分析题"), 293);
    Button1 = button(QStringLiteral("Button1"), QStringLiteral("查找试题"), {221, 185, 79, 25});
    Button3 = button(QStringLiteral("Button3"), QStringLiteral("关闭查找"), {315, 185, 75, 25});
    Button1->setDefault(true);  // Enter in the phrase searches

    connect(Button1, &QPushButton::clicked, this, guarded([this] { Button1Click(); }));
    connect(Button3, &QPushButton::clicked, this, guarded([this] { Button3Click(); }));
    connect(imgClose, &PictureButton::clicked, this, guarded([this] { imgCloseClick(); }));
}

QCheckBox *SearchWindow::kindBox(const QString &name, const QString &caption, int left)
{
    auto *box = new QCheckBox(caption, this);
    box->setObjectName(name);
    box->setAccessibleName(caption);
    box->move(left, kKindTop);
    box->adjustSize();
    return box;
}

QPushButton *SearchWindow::button(const QString &name, const QString &caption, const QRect &place)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAccessibleName(caption);
    b->setGeometry(place);
    return b;
}

void SearchWindow::showEvent(QShowEvent *e)
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
    FormShow();
}

void SearchWindow::FormShow()
{
    Edit1->clear();
    Edit1->setFocus();
}

void SearchWindow::Button1Click()
{
    QList<QuestionKind> kinds;
    if (RadioProblem->isChecked())
        kinds << QuestionKind::SingleChoice;
    if (MultiProblem->isChecked())
        kinds << QuestionKind::MultipleChoice;
    if (ReadProblem->isChecked())
        kinds << QuestionKind::CaseAnalysis;
    SearchOutcome outcome;
    try {
        outcome = searchQuestions(data_, Edit1->text(), kinds);
    } catch (const DbError &) {
        showInfo(QStringLiteral("您输入的查询条件不符合,请不要输入特殊字符！"));
        return;
    }
    if (outcome == SearchOutcome::NoKindChosen)
        showPlainMessage(QStringLiteral("请选择查询范围！"));
    else if (outcome == SearchOutcome::PhraseTooShort)
        showInfo(QStringLiteral("您输入的查询条件不符合,请重新输入，必须大于2个字！"));
}

void SearchWindow::Button3Click() { close(); }

void SearchWindow::imgCloseClick() { close(); }

}  // namespace lc
