#pragma once

// All that the program knows of the CAD application's automation server.

#include <windows.h>

#include <oaidl.h>

namespace quistrel {

inline constexpr const wchar_t* kCadClassName = L"SolidEdge.Application";

inline constexpr IID kApplicationInterface{
    0xDED89DB0, 0x45B6, 0x11CE, {0xB3, 0x07, 0x08, 0x00, 0x36, 0x3A, 0x1E, 0x02}};
inline constexpr DISPID DISPID_APP_DOCUMENTS = 21;
inline constexpr DISPID DISPID_APP_QUIT = 40;
// Two Boolean settings, known to us only by number.
inline constexpr DISPID DISPID_APP_SETTING_18 = 18;
inline constexpr DISPID DISPID_APP_SETTING_59 = 59;

inline constexpr IID kDocumentsInterface{
    0x290D47B0, 0xF718, 0x11CD, {0x8B, 0x57, 0x08, 0x00, 0x36, 0x18, 0x1E, 0x02}};
inline constexpr DISPID DISPID_DOCUMENTS_OPEN = 6;

inline constexpr IID kDocumentInterface{
    0x23C52E80, 0x4698, 0x11CE, {0xB3, 0x07, 0x08, 0x00, 0x36, 0x3A, 0x1E, 0x02}};
inline constexpr DISPID DISPID_DOC_CLOSE = 6;
inline constexpr DISPID DISPID_DOC_VARIABLES = 0x2001;

inline constexpr IID kVariablesInterface{
    0x7647EDC6, 0x19D6, 0x11CF, {0xBC, 0xFB, 0x08, 0x00, 0x36, 0x8A, 0x11, 0x02}};
inline constexpr DISPID DISPID_VARIABLES_NAME = 25;

inline constexpr IID kVariableInterface{
    0x7647EDC3, 0x19D6, 0x11CF, {0xBC, 0xFB, 0x08, 0x00, 0x36, 0x8A, 0x11, 0x02}};
inline constexpr DISPID DISPID_VARIABLE_VALUE = 9;
// The named argument through which that call gives its text.
inline constexpr DISPID kValueArgument = 0;

}  // namespace quistrel
