/*
 * Checks the built Quistrel.exe as a file, without running it. The fixture maps it as a module, At
 * reads structures from the mapped image, and Resource copies out resource bytes. The cases cover
 * size, protection flags and imports, then the icon and manifest, and last the version texts,
 * which are read through the path. `path` has to stay declared before `image`, which is loaded
 * from it.
 */
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/system.h"

namespace quistrel::test {
namespace {

using ::testing::AnyOf;
using ::testing::HasSubstr;

class Executable : public ::testing::Test {
 protected:
  // `address` is relative to the start of the image. It can be added directly because the loader
  // has laid the sections out at their virtual addresses; in the raw file the offsets would
  // differ.
  template <typename Value>
  const Value* At(DWORD address) const {
    return reinterpret_cast<const Value*>(reinterpret_cast<const char*>(image.get()) + address);
  }

  // The size is passed along because the data may contain zero bytes. A missing resource gives an
  // empty string, so the comparison fails instead of the process.
  std::string Resource(const wchar_t* type, WORD id) const {
    const HRSRC found = FindResourceExW(image.get(), type, MAKEINTRESOURCEW(id), LANG_NEUTRAL);
    return found ? std::string(static_cast<const char*>(LoadResource(image.get(), found)),
                               SizeofResource(image.get(), found))
                 : "";
  }

  std::wstring path = BuiltFile(L"Quistrel.exe");
  // The flag keeps the imported libraries from being loaded and any code from being run.
  Owned<HMODULE, FreeLibrary> image{
      LoadLibraryExW(path.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES)};
};

TEST_F(Executable, IsOneSmallProtectedFile) {
  EXPECT_LE(std::filesystem::file_size(path), 1024U * 1024U);

  const auto& header = At<IMAGE_NT_HEADERS64>(At<IMAGE_DOS_HEADER>(0)->e_lfanew)->OptionalHeader;
  constexpr WORD kProtection = IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE |
                               IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA |
                               IMAGE_DLLCHARACTERISTICS_NX_COMPAT;
  EXPECT_EQ(header.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
  // Comparing with the whole mask demands all three flags; a plain AND would be satisfied by one.
  EXPECT_EQ(header.DllCharacteristics & kProtection, kProtection);
  // Without relocations the image could not be moved, and the dynamic base flag would achieve
  // nothing.
  EXPECT_GT(header.DataDirectory[IMAGE_DIRECTORY_ENTRY_BASERELOC].Size, 0U);

  const DWORD imports = header.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  // A descriptor without a name ends the table. Any library outside the list below fails the test,
  // so a new dependency can't slip in.
  for (const auto* entry = At<IMAGE_IMPORT_DESCRIPTOR>(imports); entry->Name; ++entry) {
    std::string library = At<char>(entry->Name);
    CharLowerA(library.data());
    EXPECT_THAT(library, AnyOf("comctl32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll",
                               "ole32.dll", "oleaut32.dll", "shlwapi.dll", "user32.dll"));
  }
}

TEST_F(Executable, CarriesItsIconAndManifest) {
  // The length is given because the data contains zero bytes, at the first of which a plain
  // literal would end.
  const std::string group("\0\0\1\0\1\0\x20\x20\x10\0\1\0\4\0\xE8\2\0\0\x31\x75", 20);
  EXPECT_EQ(Resource(RT_GROUP_ICON, 1), group);
  const std::string icon = Resource(RT_ICON, 30001);
  ASSERT_EQ(icon.size(), 744U);
  // The last 128 bytes are the mask, one bit for each of 32 × 32 pixels; a set bit lets the
  // background through.
  EXPECT_EQ(icon.substr(744 - 128), std::string(128, '\0')) << "A pixel is transparent";

  EXPECT_THAT(Resource(RT_MANIFEST, 1), HasSubstr("asInvoker"));
}

TEST_F(Executable, CarriesItsVersion) {
  std::vector<char> block(GetFileVersionInfoSizeW(path.c_str(), nullptr));
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));
  // A missing key leaves `value` null and gives an empty text.
  const auto text = [&](const std::wstring& key) -> std::wstring {
    void* value = nullptr;
    UINT size = 0;
    VerQueryValueW(block.data(), (LR"(\StringFileInfo\040904B0\)" + key).c_str(), &value, &size);
    return value ? static_cast<const wchar_t*>(value) : L"";
  };
  EXPECT_EQ(text(L"FileVersion"), L"1.00");
  EXPECT_EQ(text(L"OriginalFilename"), L"Quistrel.exe");
  EXPECT_THAT(text(L"ProductName"), ::testing::StartsWith(L"Quistrel - "));
}

}  // namespace
}  // namespace quistrel::test
