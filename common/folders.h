#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quistrel {

// Every path here is complete and of any length. Only a drive's root ends in a backslash. A
// network share counts as a drive: its drive text and its root are both `\\server\share`.
// Failures throw an `Error` that names the folder.

// The machine's drives, as in `C:`. Touches none of them.
std::vector<std::wstring> ListDrives();

// These two take a path or a drive text.
std::wstring DriveOf(std::wstring_view path);
std::wstring RootOf(std::wstring_view path);

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name);

// The form of a path to hand to the system. The manifest lifts the limit on its length only where
// the machine's policy agrees; this lifts it everywhere.
std::wstring WithoutLengthLimit(const std::wstring& path);

// The root, then the name of each folder on the way down.
std::vector<std::wstring> SplitPath(std::wstring_view path);

// Names in the order of File Explorer, and like it without the hidden entries. System entries
// stay: file-sync clients mark their folders so.
std::vector<std::wstring> ListSubfolders(const std::wstring& folder);
std::vector<std::wstring> ListFiles(const std::wstring& folder, const std::wstring& pattern);

std::wstring ProgramFolder();
std::wstring CurrentFolder();
void SetCurrentDrive(std::wstring_view path);
void SetCurrentFolder(const std::wstring& folder);

}  // namespace quistrel
