// Renaming a file within one folder without ever replacing an existing file.
#include "RenameNoReplace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

bool RenameNoReplace(const char* oldPath, const char* newPath) {
    if (renameat2(AT_FDCWD, oldPath, AT_FDCWD, newPath, RENAME_NOREPLACE) == 0) {
        return true;
    }
    // File systems without the no-replace rename: a hard link cannot replace a file either.
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    if (link(oldPath, newPath) != 0) {
        return false;
    }
    if (unlink(oldPath) != 0) {
        unlink(newPath);  // leave the folder as it was
        return false;
    }
    return true;
}
