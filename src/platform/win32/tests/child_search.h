#pragma once

#include "controls/control.h"
#include "platform/win32/windows_api.h"
#include "view/control_table.h"

namespace muan::win32 {

namespace child_search {

struct Search {
  int id;
  HWND found;
};

inline BOOL CALLBACK MatchId(HWND child, LPARAM parameter) {
  auto* search = reinterpret_cast<Search*>(parameter);
  if (::GetDlgCtrlID(child) != search->id) return TRUE;
  search->found = child;
  return FALSE;
}

}  // namespace child_search

// The window among the descendants of `parent` that carries the control identifier `id`, or
// nothing.
inline HWND ChildWithId(HWND parent, int id) {
  child_search::Search search{id, nullptr};
  ::EnumChildWindows(parent, &child_search::MatchId, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The control's own window inside the main window, or nothing while it has none.
inline HWND WindowOf(HWND main, const Control& control) {
  return ChildWithId(main, ControlId(control.Name()));
}

}  // namespace muan::win32
