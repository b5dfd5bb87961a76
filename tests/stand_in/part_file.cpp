/*
 * Reads a part file, UTF-8 text with one "name = value" pair to a line, into a list in file order.
 * ReadText loads and converts the whole file, and ReadPartFile then splits it.
 */
#include "tests/stand_in/part_file.h"

#include <windows.h>

#include <sstream>

#include "common/error.h"
#include "common/folders.h"
#include "common/owners.h"

namespace quistrel::stand_in {
namespace {

std::wstring ReadText(const std::wstring& path) {
  constexpr const wchar_t* kFailure = L"The part could not be read.";
  const HANDLE file = CreateFileW(WithoutLengthLimit(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
  CheckWin32(file != INVALID_HANDLE_VALUE, kFailure);
  const Owned<HANDLE, CloseHandle> owner(file);

  DWORD size = GetFileSize(file, nullptr);
  std::string bytes(size, '\0');
  // ReadFile puts the number of bytes it really read back into size, and the conversion goes by
  // that.
  CheckWin32(ReadFile(file, bytes.data(), size, &size, nullptr), kFailure);
  std::wstring text(size, L'\0');
  const int length = static_cast<int>(size);
  // UTF-16 never needs more units than UTF-8 has bytes, so a buffer of that length suffices, and
  // the result cuts it to fit. An empty file converts to 0 characters.
  text.resize(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), length, text.data(), length));
  return text;
}

}  // namespace

std::vector<PartLine> ReadPartFile(const std::wstring& path) {
  constexpr std::wstring_view kSeparator = L" = ";
  std::vector<PartLine> lines;
  std::wistringstream text(ReadText(path));
  for (std::wstring line; std::getline(text, line);) {
    const size_t split = line.find(kSeparator);
    // Only the first separator splits: "A = 1 = 2" gives "A" and "1 = 2". Without one the whole
    // line is the name, and the value must be chosen apart, because npos + 3 would wrap round to
    // 2.
    lines.push_back({line.substr(0, split),
                     split == std::wstring::npos ? L"" : line.substr(split + kSeparator.size())});
  }
  return lines;
}

}  // namespace quistrel::stand_in
