#pragma once

// Macros, because the resource compiler reads this file too.

#define IDI_PROGRAM 1

#define IDB_SAVE_BUTTON 101
#define IDB_HELP_BUTTON 102
#define IDB_HELP_PAGE 103
#define IDB_ABOUT 104

// The main window's menu bar and its shortcuts.
#define IDR_FORM1 201

#define mnuFile 1000
#define mnuSave 1001
#define mnuSep01 1002
#define mnuExit 1003
#define mnuHelpmenu 1100
#define mnuHelp 1101
#define mnuTechSupp 1102
#define mnuAbout 1103
