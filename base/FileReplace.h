#pragma once
#include <QString>

namespace lc {

// Renames `from` to `to` in one step, replacing a file of that name: a reader
// of `to` sees the old file or the new one, never a mix. Both lie in the same
// folder. False, and both files as they were, when the rename fails.
bool replaceFile(const QString &from, const QString &to);

// Copies `source` to `target`: written under a temporary name beside the
// target, flushed to disk, then renamed into place. Throws std::runtime_error
// naming the file that failed; the target is then as it was.
void copyFileDurably(const QString &source, const QString &target);

}  // namespace lc
