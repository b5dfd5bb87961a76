#include "tests/stand_in/registration.h"

#include <windows.h>

#include <oleauto.h>

#include <array>
#include <string>
#include <utility>

#include "automation/object.h"
#include "common/error.h"
#include "common/folders.h"
#include "tests/stand_in/identifiers.h"

namespace quistrel::stand_in {
namespace {

constexpr const wchar_t* kFailure = L"The stand-in could not be registered.";

using GuidText = std::array<wchar_t, 39>;

std::array<std::pair<std::wstring, GUID>, 5> Interfaces() {
  return {{{L"Application", kApplication},
           {L"Documents", kDocuments},
           {L"Document", kDocument},
           {L"Variables", kVariables},
           {L"Variable", kVariable}}};
}

// A key that does not exist is free. For one that does, the default value of the subkey must equal
// ours; if it cannot be read, the buffer stays empty, matches nothing, and the key counts as
// taken.
void RefuseUnlessFreeOrOurs(const std::wstring& key, const wchar_t* subkey, const wchar_t* ours) {
  GuidText value{};
  DWORD size = sizeof value;
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &opened) == ERROR_FILE_NOT_FOUND) {
    return;
  }
  RegGetValueW(opened, subkey, nullptr, RRF_RT_REG_SZ, nullptr, value.data(), &size);
  RegCloseKey(opened);
  // Case is ignored, since the hexadecimal digits of a GUID may be written either way.
  if (lstrcmpiW(value.data(), ours) != 0) {
    throw Error(E_ACCESSDENIED, L"Another server has registered " + key + L".");
  }
}

void SetKey(const std::wstring& key, const std::wstring& value) {
  // The registry wants bytes, terminator included: a GUID's 38 characters make 78.
  const auto size = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  Check(HRESULT_FROM_WIN32(
            RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, value.c_str(), size)),
        kFailure);
}

// Another process can query for a dispinterface only if a registered type library names it.
void RegisterInterfaces() {
  std::wstring path = JoinPath(ProgramFolder(), L"StandInCad.tlb");
  ComPtr<ICreateTypeLib2> library;
  Check(CreateTypeLib2(SYS_WIN64, path.c_str(), &library), kFailure);
  Check(library->SetGuid(ParseGuid(kLibraryIdText)), kFailure);
  // SetName takes a pointer to writable text, which a literal is not. The temporary string lives
  // until the call is over.
  Check(library->SetName(std::wstring(L"StandInCad").data()), kFailure);
  Check(library->SetVersion(1, 0), kFailure);
  // Each type gets just a name and an IID, no members. The names are not const because
  // CreateTypeInfo, too, takes writable text.
  for (auto& [name, iid] : Interfaces()) {
    ComPtr<ICreateTypeInfo> type;
    Check(library->CreateTypeInfo(name.data(), TKIND_DISPATCH, &type), kFailure);
    Check(type->SetGuid(iid), kFailure);
    Check(type->LayOut(), kFailure);
  }
  // The library must be on disk before its path goes into the registry, where other processes look
  // it up to load it.
  Check(library->SaveAllChanges(), kFailure);
  Check(RegisterTypeLib(Query<ITypeLib>(library.Get(), IID_ITypeLib).Get(), path.data(), nullptr),
        kFailure);
}

}  // namespace

void RegisterServer() {
  // Wine's ntdll exports this function and that of Windows does not, so its absence means a real
  // Windows registry.
  if (!GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")) {
    throw Error(E_ACCESSDENIED, L"The stand-in registers itself only under Wine.");
  }
  RefuseUnlessFreeOrOurs(kClassName, L"CLSID", kClassIdText);
  for (const auto& [name, iid] : Interfaces()) {
    GuidText text{};
    StringFromGUID2(iid, text.data(), static_cast<int>(text.size()));
    // RegisterTypeLib writes the library's GUID under these same keys, so registering a second
    // time finds its own mark and passes.
    RefuseUnlessFreeOrOurs(JoinPath(L"Interface", text.data()), L"TypeLib", kLibraryIdText);
  }

  RegisterInterfaces();
  SetKey(JoinPath(kClassName, L"CLSID"), kClassIdText);
  // The quotes keep a folder name with spaces from being split when the command line is run.
  SetKey(JoinPath(L"CLSID", kClassIdText) + L"\\LocalServer32",
         L'"' + JoinPath(ProgramFolder(), L"StandInCad.exe") + L'"');
}

}  // namespace quistrel::stand_in
