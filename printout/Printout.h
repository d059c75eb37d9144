#pragma once
#include "base/Domain.h"
#include <QList>
#include <QString>
#include <QVector>

namespace lc {

class DataModule;

// A printout of questions of a personal collection: under a heading, each
// chapter's title and the collections view's page of that chapter (the
// shared renderers, so questions read as on screen), with what lies beside
// each question in the record: how often it was answered and how, and the
// candidate's note. The page text is a body fragment for the standard page;
// `revealScript()` run on the loaded page shows the answers and explanations,
// adds the record and hides the buttons, which mean nothing on paper.
struct Printout {
    QString fragment;
    QString revealScript;
};

// Chapters of kinds without a collections page are left out; none left
// gives an empty fragment.
Printout buildPrintout(DataModule &dm, CollectionKind collection, const QString &heading,
                       const QList<ChapterRow> &chapters);

// The same for a list of questions (错题重练): grouped by chapter in the
// order the chapters first come, each group as the practice page of its
// questions.
Printout buildQuestionListPrintout(DataModule &dm, const QString &heading, const QVector<QuestionRef> &questions);

}  // namespace lc
