/*
 * Holds the program's one connection and its named queries, and publishes itself through the
 * global Dm_Sqlite from construction to destruction. DataModuleCreate opens the database file,
 * adds the missing study-record tables and opens the two tree queries. Disconnect closes every
 * query before the connection.
 */
#include "store/DmSqlite.h"
#include "base/ProgramFolder.h"
#include "store/RecordTables.h"

namespace lc {

TDm_Sqlite *Dm_Sqlite = nullptr;

TDm_Sqlite::TDm_Sqlite()
{
    // Ties the outline text query to the outline tree query by OUTLINE_ID.
    Qry_Tree_KaoSDG.linkDetail(Qry_Detail_Tree_Content, QStringLiteral("OUTLINE_ID"), QStringLiteral("OUTLINE_ID"));
    Dm_Sqlite = this;
}

TDm_Sqlite::~TDm_Sqlite()
{
    UniConnection_Lc.close();
    // Cleared only while it still points here, so a module constructed later keeps its place.
    if (Dm_Sqlite == this)
        Dm_Sqlite = nullptr;
}

QString TDm_Sqlite::databasePath() { return writablePath() + kDatabaseFile; }

void TDm_Sqlite::DataModuleCreate()
{
    UniConnection_Lc.open(databasePath());
    // A database from before the study record (an older backup) gains its tables.
    addRecordTables(UniConnection_Lc);
    Qry_Tree_KaoSDG.open();
    Qry_Tree_KaoSProblem.open();
}

void TDm_Sqlite::Disconnect()
{
    // The queries close first, because closing the connection finalizes every cached statement.
    for (Query *q : {&Qry_Tree_KaoSDG,
                     &Qry_Detail_Tree_Content,
                     &Qry_Tree_KaoSProblem,
                     &Qry_Three_Level,
                     &Qry_Three_Tree,
                     &Qry_Tree_KsProblem,
                     &Qry_Knowledge_Score,
                     &Qry_Collect,
                     &Qry_Error_Feedback,
                     &Qry_SetDate,
                     &Qry_Class,
                     &Qry_Class_Answer,
                     &Qry_Problem_Config,
                     &Qry_Upper_Level,
                     &Qry_Single_Edu,
                     &Qry_Radio_Answer,
                     &Qry_Detail_Content,
                     &Qry_Two_Level,
                     &Qry_Temp,
                     &Qry_Temp_Detail,
                     &Qry_Problem_Search,
                     &UniQuery2})
        q->close();
    UniConnection_Lc.close();
}

}  // namespace lc
