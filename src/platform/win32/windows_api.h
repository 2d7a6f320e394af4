#pragma once

// The Windows headers, included in one place. They define SendMessage and ReplaceFile as macros,
// which would rename the Services methods of the same names in every file that sees them; the
// program calls the W functions by their full names instead.
#include <windows.h>
//
#include <commctrl.h>
#include <shellapi.h>

#undef SendMessage
#undef ReplaceFile
