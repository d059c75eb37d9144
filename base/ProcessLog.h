#pragma once
#include <QString>

namespace lc {

// Appends "yyyy-MM-dd hh:mm:ss  text" with CR LF to <yyyy-MM-dd>Log.txt in
// the log folder (base/ProgramFolder.h). The log folder
// is never created here: when it is missing, or the file cannot be written, a
// std::runtime_error names the file.
void ProcessLog(const QString &vErrorInfo);

}  // namespace lc
