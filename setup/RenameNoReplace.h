// Renaming a file within one folder without ever replacing an existing file.
#pragma once

// Renames oldPath to newPath. Fails, changing nothing, when newPath exists or the file system
// refuses; returns whether the file now has its new name.
bool RenameNoReplace(const char* oldPath, const char* newPath);
