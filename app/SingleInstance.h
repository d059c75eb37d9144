#pragma once

namespace lc {

// True when this process is the first running copy of the program. The named
// lock "LC_MUTEX" is held until the process ends; a lock that cannot be made
// at all counts as the first copy.
bool IsOneInstance();

}  // namespace lc
