/*
 * Holds one mock-exam run: the level, paper, current page, part-progress flags, minutes used and
 * whether it is handed in. Each change is mirrored into the stored attempt so the run can be
 * resumed. start draws a fresh paper, while resume rebuilds the run from the stored attempt.
 * moveTo, recordAnswer and minutePassed change the state and save it; handIn scores once and
 * switches every page to review. Pages are built by examPageFragment inside pageText, in the view
 * itemView picks. answerLinkItem reads an item number from an answer link.
 */
#include "exam/ExamSession.h"
#include "render/CommandLink.h"
#include "render/ExamPage.h"
#include "render/PageSkeleton.h"
#include "store/DataModule.h"
#include <limits>

namespace lc {

namespace {

// Stem rows (3 and 7) are excluded, so every LSID returned is an answerable item number.
const QString kAnswerStatesSql =
    QStringLiteral("select LSID, IF_TRUE from ICOM_Person_Machine where LEVEL_TYPE <>3 and level_type<>7");

QString examPage(DataModule &dm, int item, ExamItemView view)
{
    return pageText(examPageFragment(dm, item, view), PageHead::Exam);
}

}  // namespace

ExamSession::ExamSession(DataModule &dm, TitleLevel level) : dm_(dm), level_(level) {}

// The attempt is written once the paper is complete: a program killed
// while drawing leaves no attempt.
std::optional<QString> ExamSession::start()
{
    // The old attempt is dropped before drawing, so an empty or failed draw leaves nothing to
    // resume.
    discardAttempt(dm_.connection);
    paper_ = assemblePaper(dm_, level_);
    page_ = 1;
    flags_ = {};
    handedIn_ = false;
    minutesUsed_ = 0;
    // An empty paper saves no attempt and yields no page.
    if (paper_.empty())
        return std::nullopt;
    saveState();
    return currentPage();
}

std::optional<QString> ExamSession::resume()
{
    const std::optional<ExamAttempt> attempt = unfinishedAttempt(dm_);
    if (!attempt)
        return std::nullopt;
    // The stored level replaces the one given to the constructor.
    level_ = attempt->level;
    paper_ = readPaper(dm_, level_, attempt->shortened);
    page_ = attempt->page;
    flags_ = attempt->flags;
    handedIn_ = false;
    minutesUsed_ = attempt->minutesUsed;
    return currentPage();
}

void ExamSession::saveState()
{
    // After hand-in nothing is saved, so the attempt that scorePaper ended is not written back.
    if (!handedIn_)
        saveAttempt(dm_.connection, {level_, paper_.shortened, paper_.total(), minutesUsed_, page_, flags_});
}

void ExamSession::minutePassed()
{
    ++minutesUsed_;
    saveState();
}

PageMove ExamSession::moveTo(int page)
{
    PageMove move;
    // An out-of-range page returns a default PageMove and changes nothing.
    if (page < 1 || page > paper_.total())
        return move;
    // The part rules guard answers; a handed-in paper is reviewed freely.
    if (!handedIn_) {
        const MoveVerdict verdict = judgeMove(partCounts(dm_), page_, page, flags_);
        // The new flags are kept even when the move is refused.
        flags_ = verdict.flags;
        move.instructions = verdict.instructions;
        move.refused = verdict.refused;
        move.reason = verdict.reason;
    }
    // A page that cannot be built abandons the move silently.
    try {
        // page_ changes only after the page is built, so a DbError leaves the session on its old
        // page. saveState still runs on a refusal to store the updated flags.
        if (!move.refused) {
            move.page = examPage(dm_, page, itemView(page));
            page_ = page;
        }
        saveState();
    } catch (const DbError &) {
    }
    return move;
}

QString ExamSession::currentPage() const { return examPage(dm_, page_, itemView(page_)); }

ExamItemView ExamSession::itemView(int item) const
{
    // Handed-in wins over locked: after hand-in every page is Review.
    return handedIn_ ? ExamItemView::Review : itemLocked(item) ? ExamItemView::ReadOnly : ExamItemView::Answering;
}

bool ExamSession::itemLocked(int item) const
{
    // A furthestPart of 0 locks nothing; otherwise every item in a part before it is read-only.
    return !handedIn_ && flags_.furthestPart > 0 && partOf(partCounts(dm_), item) < flags_.furthestPart;
}

PanelStatus ExamSession::panelStatus() const
{
    PanelStatus status;
    status.colours.fill(ButtonColour::Face, paper_.total());
    Query q(dm_.connection);
    for (q.open(kAnswerStatesSql); !q.eof(); q.next()) {
        const qint64 tag = q.asInt(0);
        const QString state = q.asString(1);
        // Only LSIDs within 1..total are coloured. The red of the current page, set next,
        // overrides green.
        if (tag >= 1 && tag <= status.colours.size() && (state == QLatin1String("1") || state == QLatin1String("2")))
            status.colours[tag - 1] = ButtonColour::Green;
    }
    if (page_ >= 1 && page_ <= status.colours.size())
        status.colours[page_ - 1] = ButtonColour::Red;
    status.prevEnabled = page_ >= 2;
    status.nextEnabled = page_ < paper_.total();
    return status;
}

// Keyed by LSID: right answers are green, wrong ones red, and unanswered items are absent.
QMap<int, ButtonColour> ExamSession::reviewColours() const
{
    QMap<int, ButtonColour> colours;
    Query q(dm_.connection);
    for (q.open(kAnswerStatesSql); !q.eof(); q.next()) {
        const QString state = q.asString(1);
        if (state == QLatin1String("1"))
            colours.insert(int(q.asInt(0)), ButtonColour::Green);
        else if (state == QLatin1String("2"))
            colours.insert(int(q.asInt(0)), ButtonColour::Red);
    }
    return colours;
}

RecordedAnswer ExamSession::recordAnswer(int item, const QString &letters, const QString &verdict)
{
    Connection &db = dm_.connection;
    RecordedAnswer recorded;
    recorded.locked = itemLocked(item);
    if (!handedIn_ && !recorded.locked) {
        // Any verdict other than "right" or "error" stores 0, which answeredCount does not count.
        recorded.state = verdict == QLatin1String("right") ? 1 : verdict == QLatin1String("error") ? 2 : 0;
        // The answer and the saved attempt commit together.
        Transaction tx(db);
        Query(db).exec(QStringLiteral("update ICOM_Person_Machine set IF_TRUE=?, USER_ANSWER=? where "
                                      "LEVEL_TYPE<>3 and LEVEL_TYPE<>7 and LSID=?"),
                       {recorded.state, letters.toUpper(), item});
        saveState();
        tx.commit();
    }
    // The count is returned even when the answer was refused.
    recorded.answered = answeredCount();
    return recorded;
}

int ExamSession::answeredCount() const
{
    return int(Query(dm_.connection)
                   .open(QStringLiteral("select count(*) from ICOM_Person_Machine where IF_TRUE in (1,2)"))
                   .asInt(0));
}

HandInResult ExamSession::handIn()
{
    // A second hand-in reports true with no rows and does not score again.
    if (handedIn_)
        return {true, {}};
    HandInResult result{false, scorePaper(dm_, paper_)};
    // Set only once scorePaper returns, so if it throws the run stays open and its attempt
    // remains.
    handedIn_ = true;
    return result;
}

std::optional<int> answerLinkItem(const QUrl &url)
{
    const std::optional<QString> payload = commandPayload(url, QLatin1String("scbt_"));
    const std::optional<qint64> item = payload ? commandId(*payload) : std::nullopt;
    // The id must lie in 1..INT_MAX, so the conversion to int keeps its value.
    if (!item || *item < 1 || *item > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*item);
}

}  // namespace lc
