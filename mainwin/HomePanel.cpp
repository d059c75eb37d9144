/*
 * Lays out the home page on a stretched picture background: picture buttons at fixed pixel places
 * that either emit a request signal for the main window or open an address read from the site
 * addresses, decorative pictures, and the exam countdown. Only the countdown label and the days
 * picture after it are kept, because showDaysLeft widens the label and moves the picture along.
 */
#include "mainwin/HomePanel.h"
#include "base/ProgramFolder.h"
#include "mainwin/SiteAddresses.h"
#include "shell/ErrorGuard.h"
#include "shell/ExternalLink.h"
#include "shell/Frame.h"
#include "shell/PictureButton.h"
#include <QLabel>
#include <QUrl>

namespace lc {

namespace {

// The countdown label is never narrower than this, so a short count keeps its laid-out place.
constexpr int kCountdownMinWidth = 28;

// Hands the address string to the desktop handler as a URL.
void openAddress(const QString &address) { openExternally(QUrl(address)); }

}  // namespace

HomePanel::HomePanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("homePanel"));
    stretchedBackground(this, objectName(), QStringLiteral("HomeBack.jpg"));
    // The entries are made before the pictures, so where they overlap the later pictures are drawn
    // above them.
    buildEntries();
    // Two divider lines: decorations, not controls.
    picture(this, QStringLiteral("HomeLine.png"), {245, 102, 485, 1});
    picture(this, QStringLiteral("HomeLine.png"), {245, 148, 485, 1});
    picture(this, QStringLiteral("HomeWords.png"))->move(244, 62);
    picture(this, QStringLiteral("HomeDecoration.png"))->move(46, 20);
    picture(this, QStringLiteral("HomeSiteRow.png"))->move(231, 185);
    picture(this, QStringLiteral("HomeHotlineRow.png"))->move(231, 230);
    buildCountdown();
}

PictureButton *HomePanel::entry(const char *name, const char *word, const char *file, const QRect &place)
{
    // The picture comes from the images folder under the program folder; the object name is what
    // other code finds the button by.
    auto *b =
        new PictureButton(this, QString::fromUtf8(word), programFile(QStringLiteral("images/") + QLatin1String(file)));
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    return b;
}

// Each entry either asks the main window for a view or window, or opens one of
// the maker's addresses. The two hairlines above the date link open the
// backup too.
void HomePanel::buildEntries()
{
    // `request` points to one of this class's signals; the click only emits it, and the main
    // window decides what opens.
    const auto ask = [this](PictureButton *b, void (HomePanel::*request)()) {
        connect(b, &PictureButton::clicked, this, [this, request] { emit(this->*request)(); });
    };
    const auto link = [this](PictureButton *b, QString SiteAddresses::*address) {
        // The address is read from readSiteAddresses at each click, not once here, and the call is
        // wrapped in guarded.
        connect(b, &PictureButton::clicked, this, guarded([address] { openAddress(readSiteAddresses().*address); }));
    };
    link(entry("onlineBankButton", "在线题库", "HomeOnlineBank.png", {752, 49, 206, 35}),
         &SiteAddresses::onlineQuestions);
    link(entry("websiteButton", "官方网站", "HomeWebsite.png", {752, 126, 206, 35}), &SiteAddresses::homePage);
    ask(entry("notesButton", "学习笔记", "HomeNotes.png", {752, 204, 206, 35}), &HomePanel::notesRequested);
    ask(entry("backupButton", "数据备份", "HomeBackup.png", {752, 282, 206, 35}), &HomePanel::backupRequested);
    ask(entry("restoreButton", "数据恢复", "HomeRestore.png", {752, 360, 206, 35}), &HomePanel::restoreRequested);
    ask(entry("studyStatsButton", "学习统计", "HomeStudyStats.png", {752, 438, 206, 35}),
        &HomePanel::studyStatsRequested);
    // Opens the same home page address as the 官方网站 entry.
    link(entry("visitSiteButton", "访问官网", "HomeVisitSite.png", {598, 185, 82, 26}), &SiteAddresses::homePage);
    link(entry("supportChatButton", "在线客服", "HomeSupportChat.png", {598, 225, 82, 26}),
         &SiteAddresses::supportChat);
    ask(entry("practiseButton", "进入题库练习", "HomePractise.png", {319, 329, 261, 68}),
        &HomePanel::questionBankRequested);
}

void HomePanel::buildCountdown()
{
    const QString shadow = QStringLiteral("color: #696969; background: transparent;");
    const QString setDate = QStringLiteral("在这里设置[考试]天数");
    // A text-only button: no picture is given, and the arrow cursor is kept.
    auto *dateLink = new PictureButton(this, setDate);
    dateLink->setObjectName(QStringLiteral("examDateButton"));
    dateLink->setText(setDate);
    dateLink->setCursor(Qt::ArrowCursor);
    dateLink->setFont(tahoma(11));
    dateLink->setStyleSheet(shadow);
    dateLink->move(244, 118);
    // No size was given, so the button is fitted to its text.
    dateLink->adjustSize();
    connect(dateLink, &PictureButton::clicked, this, [this] { emit examDateRequested(); });
    countdownLabel_ = new QLabel(QStringLiteral("0"), this);
    countdownLabel_->setObjectName(QStringLiteral("countdownLabel"));
    countdownLabel_->setFont(tahoma(19));
    countdownLabel_->setStyleSheet(shadow);
    // Starts at the minimum width, so it ends at x 425 and the days picture at 426 sits right
    // after it.
    countdownLabel_->setGeometry(398, 62, kCountdownMinWidth, 30);
    countdownLabel_->setAlignment(Qt::AlignCenter);
    daysWord_ = picture(this, QStringLiteral("HomeDays.png"));
    daysWord_->setObjectName(QStringLiteral("daysWord"));
    daysWord_->move(426, 62);
}

void HomePanel::showDaysLeft(qint64 days)
{
    countdownLabel_->setText(QString::number(days));
    // The label grows to its text but not below the minimum. Example: 28 wide gives right() 425
    // and the picture at 426; a wider count widens the label and pushes the picture to just past
    // its new right edge.
    countdownLabel_->resize(qMax(kCountdownMinWidth, countdownLabel_->sizeHint().width()), countdownLabel_->height());
    daysWord_->move(countdownLabel_->geometry().right() + 1, daysWord_->y());
}

}  // namespace lc
