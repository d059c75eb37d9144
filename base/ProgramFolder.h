#pragma once
#include <QString>

namespace lc {

// The program folder with a trailing '/': the executable's folder, or the
// folder named by the environment variable LC_HOME when it is set.
QString sExePath();

// A file below the program folder, found without regard to the case of its
// folder and file names ("Images/Max1.png" finds "images/max1.png"). When
// nothing matches, the path as given is returned.
QString programFile(const QString &relative);

}  // namespace lc
