#pragma once
#include <QWidget>

class QLabel;

namespace lc {

class PictureButton;

// The home page of the main window: the days to the exam with the link that
// sets the exam date, the entries to practice, notes, backup, restore and
// 学习统计, and the maker's links, which open with the desktop's handler.
class HomePanel : public QWidget {
    Q_OBJECT
public:
    explicit HomePanel(QWidget *parent);

    // The days to the exam, shown whole however many digits they have.
    void showDaysLeft(qint64 days);

signals:
    void questionBankRequested();
    void notesRequested();
    void backupRequested();
    void restoreRequested();
    void studyStatsRequested();
    void examDateRequested();

private:
    PictureButton *entry(const char *name, const char *word, const char *picture, const QRect &place);
    void buildEntries();
    void buildCountdown();

    QLabel *countdownLabel_, *daysWord_;
};

}  // namespace lc
