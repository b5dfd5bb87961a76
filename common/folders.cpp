#include "common/folders.h"

#include <windows.h>

#include <shlwapi.h>

#include <algorithm>
#include <cwctype>
#include <utility>

#include "common/error.h"
#include "common/owners.h"

namespace quistrel {
namespace {

constexpr std::wstring_view kNetworkPrefix = LR"(\\)";
constexpr std::wstring_view kLongPrefix = LR"(\\?\)";
constexpr std::wstring_view kLongNetworkPrefix = LR"(\\?\UNC\)";

[[noreturn]] void ThrowCannotOpen(HRESULT code, const std::wstring& folder) {
  throw Error(code, L"Cannot open \"" + folder + L"\".");
}

// Bytes that compare as the names do. Making them once is far cheaper than having the system
// compare names throughout a sort.
std::string SortKey(const std::wstring& name) {
  const auto map = [&name](std::string& key) {
    return LCMapStringEx(LOCALE_NAME_USER_DEFAULT,
                         LCMAP_SORTKEY | NORM_IGNORECASE | SORT_DIGITSASNUMBERS, name.c_str(), -1,
                         reinterpret_cast<wchar_t*>(key.data()), static_cast<int>(key.size()),
                         nullptr, nullptr, 0);
  };
  std::string key;
  key.resize(map(key));
  map(key);
  return key;
}

std::vector<std::wstring> Sorted(std::vector<std::wstring> names) {
  std::vector<std::pair<std::string, std::wstring>> keyed;
  keyed.reserve(names.size());
  for (std::wstring& name : names) {
    std::string key = SortKey(name);
    keyed.emplace_back(std::move(key), std::move(name));
  }
  std::sort(keyed.begin(), keyed.end());
  std::transform(keyed.begin(), keyed.end(), names.begin(),
                 [](auto& entry) { return std::move(entry.second); });
  return names;
}

// `wanted` gets each visible entry's name and whether it is a folder.
template <typename Filter>
std::vector<std::wstring> ListEntries(const std::wstring& folder, const Filter& wanted) {
  const std::wstring query = WithoutLengthLimit(JoinPath(folder, L"*"));
  WIN32_FIND_DATAW entry{};
  const HANDLE search = FindFirstFileExW(query.c_str(), FindExInfoBasic, &entry,
                                         FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) {
    if (GetLastError() == ERROR_FILE_NOT_FOUND) {
      return {};  // An empty root has not even the two dot entries.
    }
    ThrowCannotOpen(LastError(), folder);
  }
  const Owned<HANDLE, FindClose> owner(search);

  std::vector<std::wstring> names;
  do {
    const DWORD attributes = entry.dwFileAttributes;
    if (!(attributes & FILE_ATTRIBUTE_HIDDEN) &&
        wanted(entry.cFileName, (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)) {
      names.emplace_back(entry.cFileName);
    }
  } while (FindNextFileW(search, &entry));
  if (GetLastError() != ERROR_NO_MORE_FILES) {
    ThrowCannotOpen(LastError(), folder);
  }
  return Sorted(std::move(names));
}

// `read` fills a buffer and gives the text's length, or at least the buffer's if it is too small.
template <typename Read>
std::wstring ReadPath(const Read& read) {
  for (DWORD size = MAX_PATH;; size *= 2) {
    std::wstring path(size, L'\0');
    const DWORD length = CheckWin32(read(path.data(), size), L"A folder's path could not be read.");
    if (length < size) {
      path.resize(length);
      return path;
    }
  }
}

}  // namespace

std::vector<std::wstring> ListDrives() {
  const DWORD present = GetLogicalDrives();
  std::vector<std::wstring> drives;
  for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
    if (present & (1U << (letter - L'A'))) {
      drives.push_back({letter, L':'});
    }
  }
  return drives;
}

std::wstring DriveOf(std::wstring_view path) {
  if (!path.starts_with(kNetworkPrefix)) {
    return {static_cast<wchar_t>(std::towupper(path.at(0))), L':'};
  }
  const size_t server_end = std::min(path.find(L'\\', kNetworkPrefix.size()), path.size());
  return std::wstring(path.substr(0, path.find(L'\\', server_end + 1)));
}

std::wstring RootOf(std::wstring_view path) {
  const std::wstring drive = DriveOf(path);
  return drive.ends_with(L':') ? drive + L'\\' : drive;
}

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name) {
  std::wstring path(folder);
  if (!path.ends_with(L'\\')) {
    path += L'\\';
  }
  return path.append(name);
}

std::wstring WithoutLengthLimit(const std::wstring& path) {
  if (path.size() < MAX_PATH || path.starts_with(kLongPrefix)) {
    return path;
  }
  return path.starts_with(kNetworkPrefix)
             ? std::wstring(kLongNetworkPrefix) + path.substr(kNetworkPrefix.size())
             : std::wstring(kLongPrefix) + path;
}

std::vector<std::wstring> SplitPath(std::wstring_view path) {
  std::vector<std::wstring> names{RootOf(path)};
  for (size_t start = DriveOf(path).size() + 1; start < path.size();) {
    const size_t end = std::min(path.find(L'\\', start), path.size());
    names.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

std::vector<std::wstring> ListSubfolders(const std::wstring& folder) {
  return ListEntries(folder, [](std::wstring_view name, bool is_folder) {
    return is_folder && name != L"." && name != L"..";
  });
}

std::vector<std::wstring> ListFiles(const std::wstring& folder, const std::wstring& pattern) {
  // Matched here, because the file system also matches short names, by which "c.part" is "*.par".
  return ListEntries(folder, [&pattern](const wchar_t* name, bool is_folder) {
    return !is_folder && PathMatchSpecW(name, pattern.c_str());
  });
}

std::wstring ProgramFolder() {
  const std::wstring program =
      ReadPath([](wchar_t* text, DWORD size) { return GetModuleFileNameW(nullptr, text, size); });
  return program.substr(0, std::max(program.rfind(L'\\'), RootOf(program).size()));
}

std::wstring CurrentFolder() {
  return ReadPath([](wchar_t* text, DWORD size) { return GetCurrentDirectoryW(size, text); });
}

void SetCurrentDrive(std::wstring_view path) {
  SetCurrentFolder(RootOf(path));
}

void SetCurrentFolder(const std::wstring& folder) {
  // Windows either refuses a longer current directory or can start no process from it. Nothing
  // here relies on the current directory, so that is no reason to keep the user out of a folder.
  constexpr size_t kLongestCurrentFolder = MAX_PATH - 2;
  if (folder.size() <= kLongestCurrentFolder && !SetCurrentDirectoryW(folder.c_str())) {
    ThrowCannotOpen(LastError(), folder);
  }
}

}  // namespace quistrel
