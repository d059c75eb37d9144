#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace lc {

class DataModule;

// 试题查找: finds the single-choice, multiple-choice and case-analysis
// questions that contain a phrase and stores them as the search results,
// which the main window shows when this window closes. Created once and
// shown modally; a frameless 450 × 244 window dragged by its title bar. The
// check boxes keep their state from one showing to the next; the phrase is
// cleared at every showing.
class SearchWindow : public QDialog {
    Q_OBJECT
public:
    explicit SearchWindow(DataModule &data);

protected:
    void showEvent(QShowEvent *e) override;

private:
    // 查找试题: searches and stores the hits; the window stays open.
    void search();
    void buildTitleBar();
    QCheckBox *kindBox(const QString &name, const QString &caption, int left);
    QPushButton *button(const QString &name, const QString &caption, const QRect &place);

    DataModule &data_;
    QLineEdit *phraseEdit_;
    QCheckBox *singleChoiceBox_, *multipleChoiceBox_, *caseAnalysisBox_;
};

}  // namespace lc
