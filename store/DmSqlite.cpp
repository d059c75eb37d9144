#include "store/DmSqlite.h"
#include "base/ProgramFolder.h"

namespace lc {

TDm_Sqlite *Dm_Sqlite = nullptr;

TDm_Sqlite::TDm_Sqlite()
{
    Qry_Tree_KaoSDG.linkDetail(Qry_Detail_Tree_Content, QStringLiteral("OUTLINE_ID"), QStringLiteral("OUTLINE_ID"));
    Dm_Sqlite = this;
}

TDm_Sqlite::~TDm_Sqlite()
{
    UniConnection_Lc.close();
    if (Dm_Sqlite == this)
        Dm_Sqlite = nullptr;
}

QString TDm_Sqlite::databasePath() { return sExePath() + QStringLiteral("data/Lc_Data.db3"); }

void TDm_Sqlite::DataModuleCreate()
{
    UniConnection_Lc.open(databasePath());
    Qry_Tree_KaoSDG.open();
    Qry_Tree_KaoSProblem.open();
}

}  // namespace lc
