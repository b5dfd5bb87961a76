#pragma once

#include <windows.h>

namespace quistrel::test {

// Quistrel's calls to a running server and to a list view, with no wrappers and no handling of
// failure.
void ListBare(HWND rows, const wchar_t* path);

}  // namespace quistrel::test
