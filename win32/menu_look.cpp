// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/menu_look.h"

#include <algorithm>

#include "recognition/scaled_canvas.h"
#include "win32/window_util.h"

namespace tavrel {
namespace {

// Draws a menu's items itself at any size but 100 percent or in high contrast, and hands them back
// to the system otherwise. Apply sets the look and has Convert walk the menu tree, moving each
// item's text into a record in m_items and leaving the record's number as the item's data. Measure
// and Draw find the record by that number and share one font and one split into columns. Text and
// SetText go to the record too while an item is owner-drawn, so callers need not know which state
// it is in.
MENUITEMINFOA InfoOf(HMENU menu, UINT position, std::string& text) {
  MENUITEMINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_DATA | MIIM_STRING | MIIM_SUBMENU | MIIM_ID;
  GetMenuItemInfoA(menu, position, TRUE, &info);
  text = (info.fType & (MFT_OWNERDRAW | MFT_SEPARATOR)) ? std::string() : MenuTextOf(menu, position, TRUE);
  return info;
}

// The part before the tab, and after it.
void Columns(const std::string& text, std::string& first, std::string& second) {
  // "Exit\tAlt+F4" gives "Exit" and "Alt+F4"; without a tab the whole text is the first column and
  // the second is empty.
  const std::size_t tab = text.find('\t');
  first = text.substr(0, tab);
  second = tab == std::string::npos ? "" : text.substr(tab + 1);
}

SIZE Extent(HDC dc, const std::string& text) {
  RECT r{0, 0, 0, 0};
  DrawTextOf(dc, text, &r, DT_CALCRECT | DT_SINGLELINE);
  return {r.right - r.left, r.bottom - r.top};
}

}  // namespace

MenuLook::~MenuLook() {
  if (m_font) DeleteObject(m_font);
}

HFONT MenuLook::Font() const {
  if (!m_font) {
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    LOGFONTA face{};
    if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
      face = metrics.lfMenuFont;
    } else {
      GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof face, &face);
    }
    // A height of 0 would stay 0 at any percentage, so -12 stands in for it; at 150 percent that
    // makes -18.
    face.lfHeight = Scaled(face.lfHeight == 0 ? -12 : face.lfHeight, m_percent);
    face.lfWidth = 0;
    m_font = CreateFontIndirectA(&face);
  }
  return m_font;
}

void MenuLook::Apply(HMENU bar, std::int32_t percent, bool highContrast) {
  m_percent = percent;
  m_contrast = highContrast;
  // The cached font has the old size; the next call of Font makes one from the new percentage.
  if (m_font) DeleteObject(m_font);
  m_font = nullptr;
  Convert(bar, true);
}

void MenuLook::Convert(HMENU menu, bool bar) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    const auto position = static_cast<UINT>(i);
    std::string text;
    MENUITEMINFOA info = InfoOf(menu, position, text);
    // Submenus are converted first, and their items are never bar titles, whatever this menu is.
    if (info.hSubMenu) Convert(info.hSubMenu, false);
    if (info.fType & MFT_SEPARATOR) continue;
    // An item already drawn here keeps its record, so going from 125 to 150 percent adds no second
    // one.
    const Item* drawn = (info.fType & MFT_OWNERDRAW) ? Of(info.dwItemData) : nullptr;
    MENUITEMINFOA change{};
    change.cbSize = sizeof change;
    // Ours at any other size, and in high contrast; the system's otherwise.
    const bool ours = m_percent != 100 || m_contrast;
    if (ours && !drawn) {
      m_items.push_back({text, bar, (info.fType & MFT_RADIOCHECK) != 0});
      change.fMask = MIIM_FTYPE | MIIM_DATA;
      change.fType = (info.fType & ~static_cast<UINT>(MFT_STRING)) | MFT_OWNERDRAW;
      // Taken after the push, this is the record's place counted from one: the first record gets
      // 1, and 0 stays free to mean no record.
      change.dwItemData = m_items.size();
      SetMenuItemInfoA(menu, position, TRUE, &change);
    } else if (!ours && drawn) {
      change.fMask = MIIM_FTYPE | MIIM_DATA;
      change.fType = info.fType & ~static_cast<UINT>(MFT_OWNERDRAW);
      change.dwItemData = 0;
      SetMenuItemInfoA(menu, position, TRUE, &change);
      // The record's text goes back, not the one first read from the menu, so a change made
      // through SetText survives.
      SetMenuTextOf(menu, position, TRUE, drawn->text);
    }
  }
}

const MenuLook::Item* MenuLook::Of(ULONG_PTR data) const {
  // With three records, 1 to 3 are valid and lead to places 0 to 2; other data gives null.
  return data >= 1 && data <= m_items.size() ? &m_items[data - 1] : nullptr;
}

std::string MenuLook::Text(HMENU menu, UINT id) const {
  MENUITEMINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_DATA;
  if (!GetMenuItemInfoA(menu, id, FALSE, &info)) return "";
  if (info.fType & MFT_OWNERDRAW) {
    const Item* item = Of(info.dwItemData);
    return item ? item->text : "";
  }
  return MenuTextOf(menu, id, FALSE);
}

void MenuLook::SetText(HMENU menu, UINT id, const std::string& text) {
  MENUITEMINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_DATA;
  if (!GetMenuItemInfoA(menu, id, FALSE, &info)) return;
  if (info.fType & MFT_OWNERDRAW) {
    if (info.dwItemData >= 1 && info.dwItemData <= m_items.size()) m_items[info.dwItemData - 1].text = text;
    return;
  }
  SetMenuTextOf(menu, id, FALSE, text);
}

bool MenuLook::Measure(MEASUREITEMSTRUCT& m) const {
  if (m.CtlType != ODT_MENU) return false;
  const Item* item = Of(m.itemData);
  if (!item) return false;
  // No context comes with a measure request, so the screen's serves, with the font that Draw will
  // use.
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, Font());
  std::string first, second;
  Columns(item->text, first, second);
  const SIZE a = Extent(dc, first), b = second.empty() ? SIZE{0, 0} : Extent(dc, second);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // With text 18 high and 60 wide, pad is 6: a bar title becomes 72 wide, a popup item with a
  // second column of 40 becomes 18 + 6 + 60 + 94 + 12 = 190, and both are 24 high.
  const LONG pad = a.cy / 3;
  if (item->bar) {
    m.itemWidth = static_cast<UINT>(a.cx + 2 * pad);
  } else {
    // Room for the mark before the text, and a gap before the second column.
    m.itemWidth = static_cast<UINT>(a.cy + pad + a.cx + (b.cx ? 3 * a.cy + b.cx : 0) + 2 * pad);
  }
  m.itemHeight = static_cast<UINT>(a.cy + pad);
  return true;
}

bool MenuLook::Draw(const DRAWITEMSTRUCT& d) const {
  if (d.CtlType != ODT_MENU) return false;
  const Item* item = Of(d.itemData);
  if (!item) return false;
  const bool selected = (d.itemState & (ODS_SELECTED | ODS_HOTLIGHT)) != 0;
  const bool grey = (d.itemState & (ODS_GRAYED | ODS_DISABLED)) != 0;
  COLORREF back = m_contrast ? RGB(0, 0, 0) : GetSysColor(item->bar ? COLOR_MENUBAR : COLOR_MENU);
  COLORREF ink = m_contrast ? RGB(255, 255, 255) : GetSysColor(COLOR_MENUTEXT);
  if (selected) {
    back = m_contrast ? RGB(160, 255, 255) : GetSysColor(COLOR_HIGHLIGHT);
    ink = m_contrast ? RGB(0, 0, 0) : GetSysColor(COLOR_HIGHLIGHTTEXT);
  }
  // Comes after the selection colours, so a disabled item under the cursor keeps the highlight
  // behind it but has grey text.
  if (grey) ink = m_contrast ? RGB(150, 150, 150) : GetSysColor(COLOR_GRAYTEXT);
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(d.hDC, &d.rcItem, brush);
  DeleteObject(brush);
  HGDIOBJ old = SelectObject(d.hDC, Font());
  SetBkMode(d.hDC, TRANSPARENT);
  SetTextColor(d.hDC, ink);
  std::string first, second;
  Columns(item->text, first, second);
  RECT r = d.rcItem;
  const LONG h = r.bottom - r.top, pad = h / 4;
  // The underlines of the access keys stay hidden until the system asks for them.
  const UINT prefix = (d.itemState & ODS_NOACCEL) ? DT_HIDEPREFIX : 0;
  if (item->bar) {
    // Where the bar keeps the system's height (Wine), its titles shrink to fit it.
    HFONT fitted = nullptr;
    TEXTMETRICA metrics{};
    GetTextMetricsA(d.hDC, &metrics);
    if (metrics.tmHeight > h) {
      LOGFONTA face{};
      GetObjectA(Font(), sizeof face, &face);
      // Three quarters of the bar's height, as a negative value because that sets the character
      // height without the leading: 20 gives -15.
      face.lfHeight = -std::max<LONG>(1, h * 3 / 4);
      fitted = CreateFontIndirectA(&face);
      if (fitted) SelectObject(d.hDC, fitted);
    }
    DrawTextOf(d.hDC, first, &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER | prefix);
    if (fitted) {
      // A font must not be deleted while selected, so the usual one takes its place first.
      SelectObject(d.hDC, Font());
      DeleteObject(fitted);
    }
  } else {
    if (d.itemState & ODS_CHECKED) {
      // A dot for one of a group, a tick for a check of its own.
      const LONG size = h / 3, cx = r.left + pad + size, cy = (r.top + r.bottom) / 2;
      HPEN pen = CreatePen(PS_SOLID, std::max<LONG>(1, size / 3), ink);
      HBRUSH fill = CreateSolidBrush(ink);
      HGDIOBJ oldPen = SelectObject(d.hDC, pen), oldBrush = SelectObject(d.hDC, fill);
      if (item->radio) {
        Ellipse(d.hDC, cx - size / 2, cy - size / 2, cx + size / 2, cy + size / 2);
      } else {
        MoveToEx(d.hDC, cx - size, cy, nullptr);
        LineTo(d.hDC, cx - size / 3, cy + size * 2 / 3);
        LineTo(d.hDC, cx + size, cy - size * 2 / 3);
      }
      // The old pen and brush go back before the new ones are deleted, for the same reason as with
      // the font.
      SelectObject(d.hDC, oldPen);
      SelectObject(d.hDC, oldBrush);
      DeleteObject(pen);
      DeleteObject(fill);
    }
    r.left += h + pad;
    r.right -= 2 * pad;
    DrawTextOf(d.hDC, first, &r, DT_SINGLELINE | DT_VCENTER | DT_LEFT | prefix);
    if (!second.empty()) DrawTextOf(d.hDC, second, &r, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | prefix);
  }
  // Leaves the context as it came, and the cached font unselected, so that Apply or the destructor
  // can delete it.
  SelectObject(d.hDC, old);
  return true;
}

}  // namespace tavrel
