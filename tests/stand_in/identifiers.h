#pragma once

// Written out apart from the program's own, so that a slip in either makes the tests fail.

#include <windows.h>

#include <objbase.h>

namespace quistrel::stand_in {

inline GUID ParseGuid(const wchar_t* text) noexcept {
  GUID guid{};
  IIDFromString(text, &guid);
  return guid;
}

inline constexpr const wchar_t* kClassName = L"SolidEdge.Application";

// The class and the type library are the stand-in's own.
inline constexpr const wchar_t* kClassIdText = L"{6B0E5C1A-7D34-4F8B-9A52-3C9E1F47D801}";
inline const GUID kClassId = ParseGuid(kClassIdText);
inline constexpr const wchar_t* kLibraryIdText = L"{6B0E5C1A-7D34-4F8B-9A52-3C9E1F47D802}";

inline const GUID kApplication = ParseGuid(L"{DED89DB0-45B6-11CE-B307-0800363A1E02}");
inline const GUID kDocuments = ParseGuid(L"{290D47B0-F718-11CD-8B57-080036181E02}");
inline const GUID kDocument = ParseGuid(L"{23C52E80-4698-11CE-B307-0800363A1E02}");
inline const GUID kVariables = ParseGuid(L"{7647EDC6-19D6-11CF-BCFB-0800368A1102}");
inline const GUID kVariable = ParseGuid(L"{7647EDC3-19D6-11CF-BCFB-0800368A1102}");

}  // namespace quistrel::stand_in
