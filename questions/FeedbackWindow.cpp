#include "questions/FeedbackWindow.h"
#include "shell/Dialogs.h"
#include "store/DataModule.h"
#include <QCheckBox>
#include <QPlainTextEdit>
#include <iterator>

namespace lc {

namespace {

const QuestionDialogLook kLook{"Frm_Feedback", "错题反馈", "FeedbackBack.jpg", QRect(499, 326, 489, 113)};

// The check boxes in the order of kFeedbackColumns.
using CheckBoxMember = QCheckBox *FeedbackWindow::*;
constexpr CheckBoxMember kCheckBoxes[] = {
    &FeedbackWindow::ck_image_not_show,  &FeedbackWindow::ck_not_in_outline,   &FeedbackWindow::ck_not_in_subject,
    &FeedbackWindow::ck_old_problem,     &FeedbackWindow::ck_error_word,       &FeedbackWindow::ck_train_not_stem,
    &FeedbackWindow::ck_train_not_image, &FeedbackWindow::ck_train_not_answer, &FeedbackWindow::ck_train_error_word,
    &FeedbackWindow::ck_repeat_problem,
};
static_assert(std::size(kCheckBoxes) == kFeedbackColumns.size());

// The captions FeedbackBack.jpg draws beside the check boxes, their accessible names.
constexpr const char *kCaptions[] = {
    "试题图片不显示",     "试题不在考试大纲范围内", "试题不属于本学科",       "试题过于陈旧",     "试题有错别字",
    "解题思路与题干不符", "解题思路图片不显示",     "解题思路与答案相互矛盾", "解题思路有错别字", "试题与其他试题重复",
};
static_assert(std::size(kCaptions) == kFeedbackColumns.size());

// Five rows in two columns; FeedbackBack.jpg draws each caption 22 pixels
// right of its box.
constexpr int kColumnLefts[] = {20, 256};
constexpr int kFirstRowTop = 330, kRowPitch = 22;
constexpr QSize kCheckBoxSize(16, 16);

QRect checkBoxPlace(int index)
{
    return QRect(QPoint(kColumnLefts[index / 5], kFirstRowTop + index % 5 * kRowPitch), kCheckBoxSize);
}

}  // namespace

FeedbackWindow::FeedbackWindow(DataModule &data, const QuestionRef &question, QWidget *parent)
    : QuestionDialog(kLook, data, question, parent)
{
    Memo1->setAccessibleName(QStringLiteral("错误的附加说明"));
    for (size_t i = 0; i < std::size(kCheckBoxes); ++i) {
        auto *box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("ck_") + QLatin1String(kFeedbackColumns[i]));
        box->setAccessibleName(QString::fromUtf8(kCaptions[i]));
        box->setGeometry(checkBoxPlace(int(i)));
        this->*kCheckBoxes[i] = box;
    }
}

// An earlier report only when exactly one exists; otherwise all clear.
void FeedbackWindow::loadStored()
{
    const FeedbackReport stored = loadFeedback(data_, question).value_or(FeedbackReport{});
    for (size_t i = 0; i < std::size(kCheckBoxes); ++i)
        (this->*kCheckBoxes[i])->setChecked(stored.ticked[i]);
    Memo1->setPlainText(stored.remark);
}

FeedbackReport FeedbackWindow::report() const
{
    FeedbackReport r;
    for (size_t i = 0; i < std::size(kCheckBoxes); ++i)
        r.ticked[i] = (this->*kCheckBoxes[i])->isChecked();
    r.remark = Memo1->toPlainText();
    return r;
}

void FeedbackWindow::SpeedButton1Click()
{
    storeFeedback(data_, question, report());
    showInfo(QStringLiteral("错题反馈成功！"));
}

}  // namespace lc
