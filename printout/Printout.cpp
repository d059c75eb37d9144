/*
 * Collects chapter sections into one printable page plus a script that decorates it. Each section
 * wraps a page fragment in a section element tagged with its kind's code. For each section,
 * addAnswerRecords and addNotes gather lines keyed "kind:LEVEL_ID" into one JSON object shared by
 * all sections. assemble joins the style, heading and sections, then embeds that object as the
 * argument of the reveal script. The script rebuilds the same key from each section's data-kind
 * and each answer block's id. The two public builders differ only in how they pick the sections.
 */
#include "printout/Printout.h"
#include "render/PracticePage.h"
#include "render/QuestionPages.h"
#include "store/DataModule.h"
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace lc {

namespace {

// Puts a line under `field` for a question of `chapter`, keyed "kind:LEVEL_ID"
// as the page's sections name the questions.
void addLine(QJsonObject &records, const ChapterRow &chapter, const QString &levelId, const QString &field,
             const QString &line)
{
    // Example: kind code 3 and LEVEL_ID "1024" give "3:1024". The chapter must have a kind, and
    // both builders only pass chapters that do.
    const QString key = QString::number(code(*chapter.kind)) + QLatin1Char(':') + levelId;
    // The entry is read, amended and written back, so a question's note and record end up in one
    // object; an absent key yields an empty object.
    QJsonObject entry = records.value(key).toObject();
    entry.insert(field, line);
    records.insert(key, entry);
}

// "答过 3 次，答对 1 次，最近一次答错" for each answered question of a chapter.
void addAnswerRecords(DataModule &dm, const ChapterRow &chapter, QJsonObject &records)
{
    // The latest row wins because the text compares by time first, then by ID padded to twelve
    // digits. So at the same time, ID 9 ("000000000009") sorts before ID 10 ("000000000010").
    Query q(dm.connection);
    // The bare IF_RIGHT comes from the row of the latest answer (SQLite's max()).
    for (q.open(QStringLiteral("select LEVEL_ID, count(*), sum(IF_RIGHT), IF_RIGHT, max(ANSWERED_AT || '#' || "
                               "printf('%012d', ID)) from study_answer where TREE_ID = ? group by LEVEL_ID"),
                {chapter.treeId});
         !q.eof(); q.next()) {
        addLine(records, chapter, q.asString(0), QStringLiteral("record"),
                QStringLiteral("作答记录：答过 %1 次，答对 %2 次，最近一次答%3")
                    .arg(q.asInt(1))
                    .arg(q.asInt(2))
                    .arg(q.asInt(3) ? QStringLiteral("对") : QStringLiteral("错")));
    }
}

void addNotes(DataModule &dm, const ChapterRow &chapter, QJsonObject &records)
{
    Query q(dm.connection);
    // Only non-empty notes of the Notes collection for this chapter and its kind are read; each
    // becomes the "note" line of its question.
    for (q.open(QStringLiteral("select LEVEL_ID, notes from tbl_collect where FUNCTION_TYPE = ? and TREE_ID = ? "
                               "and LEVEL_TYPE = ? and notes <> ''"),
                {code(CollectionKind::Notes), chapter.treeId, code(*chapter.kind)});
         !q.eof(); q.next())
        addLine(records, chapter, q.asString(0), QStringLiteral("note"), QStringLiteral("我的笔记：") + q.asString(1));
}

// Shows every answer block, adds the record after it as text (never as
// markup: notes are the candidate's own words) and hides the button bars.
QString revealScript(const QJsonObject &records)
{
    // substring(14) drops the "answer_result_" prefix. Each line is inserted directly after the
    // answer block, so "record", added second, ends up above "note". Button bars are hidden by
    // hiding each button's parent.
    return QStringLiteral(
               "(function(records){"
               "document.querySelectorAll('input[type=button]').forEach(function(b){b.parentNode.style.display='none';}"
               ");"
               "document.querySelectorAll('section[data-kind]').forEach(function(s){"
               "s.querySelectorAll('[id^=answer_result_]').forEach(function(a){"
               "a.style.display='block';"
               "var r=records[s.dataset.kind+':'+a.id.substring(14)];if(!r)return;"
               "['note','record'].forEach(function(k){if(!r[k])return;"
               "var d=document.createElement('div');d.className='printRecord';d.textContent=r[k];a.after(d);});"
               "});});"
               "})(")
           + QString::fromUtf8(QJsonDocument(records).toJson(QJsonDocument::Compact)) + QStringLiteral(");");
}

// On paper, a question's block is not split across pages, and pre-wrap keeps the line breaks of
// notes.
const QString kPrintStyle =
    QStringLiteral("<style>h1{font-size:20px;margin:0 0 12px 0}h2{font-size:17px;margin:18px 0 8px 0;color:#1f5f9f}"
                   ".printRecord{margin:4px 0 0 0;padding:4px 8px;background:#f4f4f4;white-space:pre-wrap}"
                   "@media print{.wk,div[id^=point_]{break-inside:avoid}}</style>");

// A chapter's part of the printout: its title, then its page fragment.
struct Section {
    ChapterRow chapter;
    QString fragment;
};

Printout assemble(DataModule &dm, const QString &heading, const QList<Section> &sections)
{
    Printout printout;
    QJsonObject records;
    QString body;
    for (const Section &section : sections) {
        body += QStringLiteral("<section data-kind=\"%1\"><h2>").arg(code(*section.chapter.kind))
                + section.chapter.title.toHtmlEscaped() + QStringLiteral("</h2>") + section.fragment
                + QStringLiteral("</section>");
        addAnswerRecords(dm, section.chapter, records);
        addNotes(dm, section.chapter, records);
    }
    // With no sections, the fragment and the script both stay empty.
    if (body.isEmpty())
        return printout;
    printout.fragment = kPrintStyle + QStringLiteral("<h1>") + heading.toHtmlEscaped() + QStringLiteral("</h1>") + body;
    printout.revealScript = revealScript(records);
    return printout;
}

QString chapterTitle(DataModule &dm, qint64 treeId)
{
    Query q(dm.connection);
    q.open(QStringLiteral("select TREE_TITLE from ICOM_QUESTION_TREE_TABLE where TREE_ID = ?"), {treeId});
    // An unknown tree gives an empty title.
    return q.isEmpty() ? QString() : q.asString(0);
}

}  // namespace

Printout buildPrintout(DataModule &dm, CollectionKind collection, const QString &heading,
                       const QList<ChapterRow> &chapters)
{
    QList<Section> sections;
    for (const ChapterRow &chapter : chapters) {
        // A chapter without a kind, or whose collection page comes back with no value, gets no
        // section.
        if (!chapter.kind)
            continue;
        if (const std::optional<QString> page =
                collectionFragment(dm, *chapter.kind, QString::number(chapter.treeId), collection))
            sections.append({chapter, *page});
    }
    return assemble(dm, heading, sections);
}

Printout buildQuestionListPrintout(DataModule &dm, const QString &heading, const QVector<QuestionRef> &questions)
{
    QList<QVector<QuestionRef>> groups;  // by chapter and kind, in the order they first come
    QHash<QPair<qint64, int>, qsizetype> groupOf;
    for (const QuestionRef &q : questions) {
        const QPair<qint64, int> key{q.treeId, code(q.kind)};
        // groupOf holds each key's index in groups. Questions of trees 5, 7 and 5 of one kind give
        // two groups, the first holding the first and third questions.
        if (!groupOf.contains(key)) {
            groupOf.insert(key, groups.size());
            groups.append(QVector<QuestionRef>());
        }
        groups[groupOf.value(key)].append(q);
    }
    QList<Section> sections;
    for (const QVector<QuestionRef> &group : groups) {
        const QString page = questionListFragment(dm, group);
        const QuestionRef &first = group.first();
        // A group whose page is empty is skipped; the section's title is read from the question
        // tree table.
        if (!page.isEmpty())
            sections.append({ChapterRow{first.treeId, chapterTitle(dm, first.treeId), first.kind, 0}, page});
    }
    return assemble(dm, heading, sections);
}

}  // namespace lc
