// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/window_util.h"

#include <algorithm>
#include <utility>

#include "control/placement.h"
#include "win32/gdi_canvas.h"
#include "win32/resource.h"

namespace tavrel {

std::string Utf8Of(std::wstring_view wide) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(std::max(n, 0)), '\0');
  if (n > 0) WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
  return out;
}

void SetTextOf(HWND window, const std::string& utf8) { SetWindowTextW(window, WideOf(utf8).c_str()); }

std::string TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return Utf8Of(text);
}

int DrawTextOf(HDC dc, const std::string& utf8, RECT* r, UINT format) {
  const std::wstring wide = WideOf(utf8);
  return DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), r, format);
}

std::string MenuTextOf(HMENU menu, UINT item, BOOL byPosition) {
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_STRING;
  if (!GetMenuItemInfoW(menu, item, byPosition, &info) || info.cch == 0) return "";
  std::wstring text(info.cch + 1, L'\0');
  info.dwTypeData = text.data();
  info.cch += 1;
  GetMenuItemInfoW(menu, item, byPosition, &info);
  text.resize(info.cch);
  return Utf8Of(text);
}

void SetMenuTextOf(HMENU menu, UINT item, BOOL byPosition, const std::string& utf8) {
  std::wstring text = WideOf(utf8);
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_STRING;
  info.dwTypeData = text.data();
  SetMenuItemInfoW(menu, item, byPosition, &info);
}

int MessageBoxOf(HWND owner, const std::string& text, const std::string& caption, UINT type) {
  return MessageBoxW(owner, WideOf(text).c_str(), WideOf(caption).c_str(), type);
}

std::string InCodePage(const std::string& utf8) {
  const std::wstring wide = WideOf(utf8);
  const int n = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(std::max(n, 0)), '\0');
  if (n > 0) WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
  return out;
}

void CentreAt(HWND window, LONG cx, LONG cy, const RECT& area) {
  RECT r;
  GetWindowRect(window, &r);
  const LONG w = r.right - r.left, h = r.bottom - r.top;
  LONG x = cx - w / 2, y = cy - h / 2;
  x = std::max(area.left, std::min(x, area.right - w));
  y = std::max(area.top, std::min(y, area.bottom - h));
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT WorkAreaAt(POINT p) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoA(MonitorFromPoint(p, MONITOR_DEFAULTTONEAREST), &info)) return info.rcWork;
  return WorkArea();
}

RECT WorkArea() {
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

RECT PlaceBesideOwner(HWND owner, LONG width, LONG height, LONG minWidth) {
  RECT o;
  GetWindowRect(owner, &o);
  // Beside the windows of ours already open there too: practice beside
  // the chart, not over it.
  std::pair<HWND, RECT*> taken{owner, &o};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND w, LPARAM taken) {
        RECT r;
        const auto* self = reinterpret_cast<std::pair<HWND, RECT*>*>(taken);
        if (w != self->first && GetWindow(w, GW_OWNER) == self->first && IsWindowVisible(w) &&
            GetWindowRect(w, &r)) {
          UnionRect(self->second, self->second, &r);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&taken));
  const RECT work = WorkArea();
  const Rect placed = PlaceBeside({o.left, o.top, o.right, o.bottom}, width, height,
                                  {work.left, work.top, work.right, work.bottom}, minWidth);
  return RECT{placed.left, placed.top, placed.right, placed.bottom};
}

void BringForward(HWND window) {
  ShowWindow(window, IsIconic(window) ? SW_SHOWNOACTIVATE : SW_SHOWNA);
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

HFONT PixelFont(int pixels, bool bold, const char* face, DWORD quality) {
  return CreateFontA(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, quality,
                     DEFAULT_PITCH | FF_SWISS, face);
}

std::string ProgramName() {
  char path[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string name(path, n < MAX_PATH ? n : 0);
  const std::size_t slash = name.find_last_of("\\/");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return name.empty() ? "tavrel" : name;
}

void CentreOnScreen(HWND window) {
  const RECT area = WorkArea();
  CentreAt(window, (area.left + area.right) / 2, (area.top + area.bottom) / 2, area);
}

void CentreOver(HWND box, HWND owner) {
  RECT o;
  if (!owner || !GetWindowRect(owner, &o)) return CentreOnScreen(box);
  CentreAt(box, (o.left + o.right) / 2, (o.top + o.bottom) / 2, WorkArea());
}

void SetAppIcon(HWND window) {
  const HINSTANCE instance = Instance();
  // Shared icons: the system keeps them, and nobody destroys them.
  for (const auto& [which, metric] : {std::pair{ICON_SMALL, SM_CXSMICON}, std::pair{ICON_BIG, SM_CXICON}}) {
    const int size = GetSystemMetrics(metric);
    HANDLE icon = LoadImageA(instance, MAKEINTRESOURCEA(IDI_APP), IMAGE_ICON, size, size, LR_SHARED);
    SendMessageA(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
  }
}

FocusKeeper::~FocusKeeper() {
  if (m_window && IsWindow(m_window) && GetForegroundWindow() != m_window) {
    SetForegroundWindow(m_window);
  }
}

}  // namespace tavrel
