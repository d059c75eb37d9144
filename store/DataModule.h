#pragma once
#include "store/Query.h"
#include <QString>

namespace lc {

// The data module: owner of the one connection to the question database and
// of the named queries the windows share. Each query starts with the
// statement it holds until a window replaces it. Trees and grids are bound to
// their named query; one-off look-ups, counts and writes run on a Query of
// their own on connection (the connection caches prepared statements),
// so that no piece of work moves the rows another one is walking.
class DataModule {
public:
    // Opens data/Lc_Data.db3 of the folder the program writes to. A missing
    // file or a wrong key is thrown after the module is complete, so the
    // caller can report it and go on with the connection closed.
    DataModule();
    ~DataModule();
    DataModule(const DataModule &) = delete;
    DataModule &operator=(const DataModule &) = delete;

    // Opens the connection to `path`, adds the study record's tables where
    // they are missing, and opens the queries the windows expect open.
    void open(const QString &path = databasePath());
    // Closes every query and then the connection.
    void close();
    static QString databasePath();

    Connection connection;

    Query outlineTree{connection, QStringLiteral("select * from ICOM_OUTLINE_TABLE")};
    Query outlineText{connection,
                      QStringLiteral("select * from ICOM_OUTLINE_VALUE_TABLE where OUTLINE_ID=:OUTLINE_ID")};
    Query questionSetTree{
        connection, QStringLiteral("select * from (select * from ICOM_QUESTION_TREE_TABLE where ico_tree_id =-1\n"
                                   "union\n"
                                   "select * from ICOM_QUESTION_TREE_TABLE where ico_tree_id in (select tree_id from "
                                   "ICOM_QUESTION_TREE_TABLE where ico_tree_id =-1)) order by ORDERNUMBER")};
    // The chapters of the listed question set with the candidate's progress
    // from the study record: "answered/total" questions, and the share
    // answered right once 5 answers have been given.
    Query chapterList{
        connection,
        QStringLiteral("select t.*, ifnull(p.answered, 0) || '/' || t.problem_count practised, "
                       "case when p.answers >= 5 then ((200 * p.rights + p.answers) / (2 * p.answers)) || '%' end "
                       "accuracy from tbl_temp_threetree t left join (select TREE_ID, count(distinct LEVEL_ID) "
                       "answered, count(*) answers, sum(IF_RIGHT) rights from study_answer where TREE_ID in "
                       "(select TREE_ID from tbl_temp_threetree) group by TREE_ID) p on p.TREE_ID = t.TREE_ID "
                       "order by t.ORDERNUMBER")};
    Query collectionTree{connection, QStringLiteral("select * from COLLECT_TREE")};
    Query examScores{connection, QStringLiteral("select * from TBL_KNOWLEDGE_SCORE")};
    Query scratch{connection};
};

}  // namespace lc
