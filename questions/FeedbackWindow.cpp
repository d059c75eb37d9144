#include "questions/FeedbackWindow.h"
#include "shell/Dialogs.h"
#include "store/DataModule.h"
#include <QCheckBox>
#include <iterator>

namespace lc {

namespace {

const QuestionDialogLook kLook{"FeedbackWindow", "错题反馈", "FeedbackBack.jpg", QRect(499, 326, 489, 113),
                               "错误的附加说明"};

// The check boxes in the order of kFeedbackColumns: their object names, and
// the captions FeedbackBack.jpg draws beside them as their accessible names.
constexpr struct {
    const char *name;
    const char *caption;
} kErrorKinds[] = {
    {"imageMissingBox", "试题图片不显示"},
    {"notInOutlineBox", "试题不在考试大纲范围内"},
    {"notInSubjectBox", "试题不属于本学科"},
    {"outdatedBox", "试题过于陈旧"},
    {"typoBox", "试题有错别字"},
    {"explanationOffStemBox", "解题思路与题干不符"},
    {"explanationImageMissingBox", "解题思路图片不显示"},
    {"explanationContradictsAnswerBox", "解题思路与答案相互矛盾"},
    {"explanationTypoBox", "解题思路有错别字"},
    {"duplicateBox", "试题与其他试题重复"},
};
static_assert(std::size(kErrorKinds) == kFeedbackColumns.size());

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
    for (size_t i = 0; i < errorKindBoxes_.size(); ++i) {
        auto *box = new QCheckBox(this);
        box->setObjectName(QLatin1String(kErrorKinds[i].name));
        box->setAccessibleName(QString::fromUtf8(kErrorKinds[i].caption));
        box->setGeometry(checkBoxPlace(int(i)));
        errorKindBoxes_[i] = box;
    }
    // Reading order: the boxes (left column, then right), the remark, 确定, 取消.
    QWidget *previous = errorKindBoxes_.back();
    for (const char *name : {"textEdit", "okButton", "cancelButton"}) {
        QWidget *next = findChild<QWidget *>(QLatin1String(name));
        setTabOrder(previous, next);
        previous = next;
    }
}

// An earlier report only when exactly one exists; otherwise all clear.
void FeedbackWindow::loadStored()
{
    const FeedbackReport stored = loadFeedback(data_, question).value_or(FeedbackReport{});
    for (size_t i = 0; i < errorKindBoxes_.size(); ++i)
        errorKindBoxes_[i]->setChecked(stored.ticked[i]);
    setText(stored.remark);
}

FeedbackReport FeedbackWindow::report() const
{
    FeedbackReport r;
    for (size_t i = 0; i < errorKindBoxes_.size(); ++i)
        r.ticked[i] = errorKindBoxes_[i]->isChecked();
    r.remark = text();
    return r;
}

void FeedbackWindow::store()
{
    storeFeedback(data_, question, report());
    showInfo(QStringLiteral("错题反馈成功！"));
}

}  // namespace lc
