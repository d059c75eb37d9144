#pragma once
#include <QString>

namespace lc {

// Appends "yyyy-MM-dd hh:mm:ss  text" with CR LF to log/<yyyy-MM-dd>Log.txt
// of the folder the program writes to (base/ProgramFolder.h). The log folder
// is never created here: when it is missing, or the file cannot be written, a
// std::runtime_error names the file.
void ProcessLog(const QString &vErrorInfo);

}  // namespace lc
