#pragma once
#include "store/Query.h"
#include <QString>

namespace lc {

// The data module: owner of the one connection to the question database and
// of the named queries the windows share. Each query starts with the
// statement it holds until a window replaces it. Trees and grids are bound to
// their named query; one-off look-ups, counts and writes run on a Query of
// their own on UniConnection_Lc (the connection caches prepared statements),
// so that no piece of work moves the rows another one is walking.
class TDm_Sqlite {
public:
    // Opens data/Lc_Data.db3 of the folder the program writes to. A missing
    // file or a wrong key is thrown after the module is complete, so the
    // caller can report it and go on with the connection closed.
    TDm_Sqlite();
    ~TDm_Sqlite();
    TDm_Sqlite(const TDm_Sqlite &) = delete;
    TDm_Sqlite &operator=(const TDm_Sqlite &) = delete;

    // Opens the connection, adds the study record's tables where they are
    // missing, and opens the queries the windows expect open.
    void DataModuleCreate();
    // Closes every query and then the connection.
    void Disconnect();
    static QString databasePath();

    Connection UniConnection_Lc;

    Query Qry_Tree_KaoSDG{UniConnection_Lc, QStringLiteral("select * from ICOM_OUTLINE_TABLE")};
    Query Qry_Detail_Tree_Content{
        UniConnection_Lc, QStringLiteral("select * from ICOM_OUTLINE_VALUE_TABLE where OUTLINE_ID=:OUTLINE_ID")};
    Query Qry_Tree_KaoSProblem{
        UniConnection_Lc,
        QStringLiteral("select * from (select * from ICOM_QUESTION_TREE_TABLE where ico_tree_id =-1\n"
                       "union\n"
                       "select * from ICOM_QUESTION_TREE_TABLE where ico_tree_id in (select tree_id from "
                       "ICOM_QUESTION_TREE_TABLE where ico_tree_id =-1)) order by ORDERNUMBER")};
    Query Qry_Three_Level{UniConnection_Lc};
    Query Qry_Three_Tree{UniConnection_Lc, QStringLiteral("select * from tbl_temp_threetree order by ORDERNUMBER")};
    Query Qry_Tree_KsProblem{UniConnection_Lc, QStringLiteral("select * from COLLECT_TREE")};
    Query Qry_Knowledge_Score{UniConnection_Lc, QStringLiteral("select * from TBL_KNOWLEDGE_SCORE")};
    Query Qry_Collect{UniConnection_Lc, QStringLiteral("select * from tbl_collect;")};
    Query Qry_Error_Feedback{UniConnection_Lc, QStringLiteral("select * from TBL_ERROR_FEEDBACK")};
    Query Qry_SetDate{UniConnection_Lc, QStringLiteral("select * from TBL_SETDATE")};
    Query Qry_Class{UniConnection_Lc, QStringLiteral("select * from ICOM_Person_Machine")};
    Query Qry_Class_Answer{UniConnection_Lc, QStringLiteral("select * from ICOM_Person_Machine_Answer")};
    Query Qry_Problem_Config{UniConnection_Lc, QStringLiteral("select * from problem_type_config order by CONFIG_ID")};
    Query Qry_Upper_Level{UniConnection_Lc, QStringLiteral("select * from problem_type_config order by CONFIG_ID")};
    Query Qry_Single_Edu{UniConnection_Lc, QStringLiteral("select * from ICOM_RADIO_LEVEL_TABLE")};
    Query Qry_Radio_Answer{UniConnection_Lc, QStringLiteral("select * from ICOM_RADIO_QUESTION_TABLE")};
    Query Qry_Detail_Content{UniConnection_Lc};
    Query Qry_Two_Level{UniConnection_Lc};
    Query Qry_Temp{UniConnection_Lc};
    Query Qry_Temp_Detail{UniConnection_Lc};
    Query Qry_Problem_Search{UniConnection_Lc};
    Query UniQuery2{UniConnection_Lc};
};

// The one data module of the running program (or of a test).
extern TDm_Sqlite *Dm_Sqlite;

}  // namespace lc
