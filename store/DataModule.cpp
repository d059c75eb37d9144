#include "store/DataModule.h"
#include "base/ProgramFolder.h"
#include "store/RecordTables.h"

namespace lc {

DataModule::DataModule()
{
    outlineTree.linkDetail(outlineText, QStringLiteral("OUTLINE_ID"), QStringLiteral("OUTLINE_ID"));
}

DataModule::~DataModule() { connection.close(); }

QString DataModule::databasePath() { return writablePath() + kDatabaseFile; }

void DataModule::open(const QString &path)
{
    connection.open(path);
    // An answer is recorded with one append to the WAL, without waiting for
    // the disk: a commit survives the program being killed, and only a power
    // cut may take the last ones back.
    connection.execute(QStringLiteral("pragma journal_mode=wal; pragma synchronous=normal"));
    // A database from before the study record (an older backup) gains its tables.
    addRecordTables(connection);
    outlineTree.open();
    questionSetTree.open();
}

void DataModule::close()
{
    for (Query *q :
         {&outlineTree, &outlineText, &questionSetTree, &chapterList, &collectionTree, &examScores, &scratch})
        q->close();
    connection.close();
}

}  // namespace lc
