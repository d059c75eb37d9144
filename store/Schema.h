#pragma once
#include <QString>

namespace lc {

class Connection;

// The statements that create the tables of a question database
// (store/schema.sql), as lcdb builds it.
QString questionDatabaseSchema();

// Throws DbError unless `db` holds every table of the question database with
// at least the columns the program reads and writes; the tables of the study
// record may be missing (a backup from before it existed), but where present
// they have their columns. The message names the first table or column
// that is missing.
void requireProgramTables(Connection &db);

}  // namespace lc
