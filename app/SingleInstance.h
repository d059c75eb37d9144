#pragma once

namespace lc {

// True when this process is the first running copy of the program on its
// data. The lock on "LC_MUTEX.lock" in the folder the program writes to
// (created when missing) is held until the process ends, and only a running
// copy holds it; a lock file that cannot be opened at all counts as the first
// copy.
bool isOnlyInstance();

}  // namespace lc
