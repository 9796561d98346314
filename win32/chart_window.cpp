// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/chart_window.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "learning/chart.h"
#include "recognition/scaled_canvas.h"
#include "win32/gdi_canvas.h"
#include "win32/look.h"
#include "win32/resource.h"
#include "win32/window_util.h"

namespace tavrel {
namespace {

const char* const kClass = "TavrelChart";
constexpr int kLine = 40;  // pixels of one scroll-bar step

COLORREF Ref(Rgb c) { return RGB(c.r, c.g, c.b); }
// The chart's coordinates are small and finite; rounded to pixels.
int Px(double v) { return static_cast<int>(std::lround(std::clamp(v, -1e6, 1e6))); }

// Carries out the chart's drawing calls on a device context. It owns the pens, brushes and fonts
// it makes and frees them no later than its destructor, so the context must outlive it. Scaling is
// left to the world transform that Paint sets.
class GdiChartPainter : public ChartPainter {
 public:
  explicit GdiChartPainter(HDC dc) : m_dc(dc) {
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_BASELINE | TA_LEFT);
  }
  // An object still selected into a context must not be deleted, so stock ones take its place
  // first.
  ~GdiChartPainter() override {
    SelectObject(m_dc, GetStockObject(BLACK_PEN));
    SelectObject(m_dc, GetStockObject(WHITE_BRUSH));
    SelectObject(m_dc, GetStockObject(SYSTEM_FONT));
    for (HGDIOBJ o : m_objects) DeleteObject(o);
  }
  // A copy would delete the same GDI objects a second time.
  GdiChartPainter(const GdiChartPainter&) = delete;
  GdiChartPainter& operator=(const GdiChartPainter&) = delete;

  void Polyline(const std::vector<ChartPoint>& points, const ChartLine& line) override {
    Begin();
    const std::vector<POINT> p = Points(points);
    SelectLine(line);
    SelectObject(m_dc, GetStockObject(NULL_BRUSH));
    ::Polyline(m_dc, p.data(), static_cast<int>(p.size()));
  }
  void Polygon(const std::vector<ChartPoint>& points, Rgb fill) override {
    // Begin comes before anything is selected: a flush after that would delete the brush about to
    // be used.
    Begin();
    const std::vector<POINT> p = Points(points);
    // Without a pen the shape is only filled, with no outline.
    SelectObject(m_dc, GetStockObject(NULL_PEN));
    SelectObject(m_dc, Keep(CreateSolidBrush(Ref(fill))));
    ::Polygon(m_dc, p.data(), static_cast<int>(p.size()));
  }
  void Circle(ChartPoint c, double r, const ChartLine& line, const Rgb* fill) override {
    Begin();
    SelectLine(line);
    SelectObject(m_dc, fill ? Keep(CreateSolidBrush(Ref(*fill))) : GetStockObject(NULL_BRUSH));
    ::Ellipse(m_dc, Px(c.x - r), Px(c.y - r), Px(c.x + r) + 1, Px(c.y + r) + 1);
  }
  void Box(ChartPoint t, double width, double height, const ChartLine& line) override {
    Begin();
    SelectLine(line);
    SelectObject(m_dc, GetStockObject(NULL_BRUSH));
    ::Rectangle(m_dc, Px(t.x), Px(t.y), Px(t.x + width) + 1, Px(t.y + height) + 1);
  }
  void Text(ChartPoint b, const std::string& text, double size, bool bold, Rgb colour) override {
    Begin();
    SelectObject(m_dc, Font(Px(size), bold));
    SetTextColor(m_dc, Ref(colour));
    const std::wstring wide = WideOf(text);
    TextOutW(m_dc, Px(b.x), Px(b.y), wide.c_str(), static_cast<int>(wide.size()));
  }

 private:
  // Takes ownership and hands the object back, so that it can be selected in the same expression.
  // A failed creation is not recorded.
  HGDIOBJ Keep(HGDIOBJ o) {
    if (o) m_objects.push_back(o);
    return o;
  }
  // Before each drawing: a chart has thousands of strokes, so the pens and
  // brushes of earlier ones go now and then.
  void Begin() {
    // Checked once for each drawing. A filled circle keeps a pen and a brush, so a list of 63 can
    // reach 65 before the next flush.
    if (m_objects.size() >= 64) Flush();
  }
  void Flush() {
    SelectObject(m_dc, GetStockObject(BLACK_PEN));
    SelectObject(m_dc, GetStockObject(WHITE_BRUSH));
    std::vector<HGDIOBJ> keep;
    for (HGDIOBJ o : m_objects) {
      // Fonts stay, because m_fonts still hands out their handles and one may be selected now.
      if (GetObjectType(o) == OBJ_FONT) keep.push_back(o);
      else DeleteObject(o);
    }
    m_objects = keep;
  }
  void SelectLine(const ChartLine& line) {
    LOGBRUSH brush{BS_SOLID, Ref(line.colour), 0};
    // A width of 0.4 rounds to 0 and becomes 1; 20 becomes 16. The pen is geometric, so the world
    // transform scales it: 2 is drawn as 3 pixels at 150 percent.
    const DWORD width = static_cast<DWORD>(std::clamp(Px(line.width), 1, 16));
    SelectObject(m_dc, Keep(ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                                         width, &brush, 0, nullptr)));
  }
  // One font for each pixel size and weight, made at first use. m_fonts only finds it again;
  // m_objects is the list that frees it.
  HGDIOBJ Font(int pixels, bool bold) {
    for (const auto& f : m_fonts) {
      if (f.pixels == pixels && f.bold == bold) return f.font;
    }
    HFONT font = PixelFont(pixels, bold, "Arial", ANTIALIASED_QUALITY);
    m_fonts.push_back({pixels, bold, font});
    m_objects.push_back(font);
    return font;
  }
  static std::vector<POINT> Points(const std::vector<ChartPoint>& points) {
    std::vector<POINT> p;
    for (const ChartPoint& c : points) p.push_back({Px(c.x), Px(c.y)});
    return p;
  }
  struct CachedFont {
    int pixels;
    bool bold;
    HFONT font;
  };
  HDC m_dc;
  std::vector<HGDIOBJ> m_objects;
  std::vector<CachedFont> m_fonts;
};

// One for each window, made in WM_NCCREATE and freed in WM_NCDESTROY. The table is borrowed, not
// owned.
struct State {
  const Alphabet* table;
  int columns = kChartColumns;
  // In pixels as drawn, after scaling; Layout and ScrollTo keep it within the chart.
  int scroll = 0;
  std::int32_t percent = 100;  // the View size it is drawn at
};

State* StateOf(HWND w) { return reinterpret_cast<State*>(GetWindowLongPtrA(w, GWLP_USERDATA)); }

// In pixels as drawn. It depends on columns and percent, so both must be up to date before the
// call.
int ChartHeight(const State& s) {
  return Scaled(ChartSizeFor(s.columns, *s.table).height, s.percent);
}

// Works out size, columns and scroll position anew; needed after a change of the window's size,
// the table or the View size.
void Layout(HWND w) {
  State* s = StateOf(w);
  RECT client;
  GetClientRect(w, &client);
  s->percent = BoxLookPercent();
  // The client width is turned back into unscaled chart units: 900 pixels at 150 percent count as
  // 600. A wide window gets no more columns than the page has.
  s->columns = std::min(ChartPageColumns(*s->table),
                        ChartColumnsFor(static_cast<int>(client.right * 100 / s->percent)));
  const int height = ChartHeight(*s);
  // With a chart of 1000 and a client height of 400 the last position is 600. If the window grows
  // to 700, a scroll of 600 falls back to 300; a chart that fits whole gives 0.
  s->scroll = std::clamp(s->scroll, 0, std::max(0, height - static_cast<int>(client.bottom)));
  // The bar's last position is maximum - page + 1, here 999 - 400 + 1 = 600, the same limit as the
  // clamp above. Hence height - 1.
  SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, height - 1,
                  static_cast<UINT>(client.bottom), s->scroll, 0};
  SetScrollInfo(w, SB_VERT, &info, TRUE);
  InvalidateRect(w, nullptr, FALSE);
}

// Takes any position and clamps it, so callers need not check the ends. Range and page stay as
// Layout set them.
void ScrollTo(HWND w, int position) {
  State* s = StateOf(w);
  RECT client;
  GetClientRect(w, &client);
  const int height = ChartHeight(*s);
  s->scroll = std::clamp(position, 0, std::max(0, height - static_cast<int>(client.bottom)));
  SetScrollPos(w, SB_VERT, s->scroll, TRUE);
  InvalidateRect(w, nullptr, FALSE);
}

void Paint(HWND w) {
  const State* s = StateOf(w);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(w, &ps);
  RECT client;
  GetClientRect(w, &client);
  // Drawn off screen and shown at once: no flicker while it scrolls.
  HDC memory = CreateCompatibleDC(dc);
  // Made to match the window's context: a new memory context is monochrome, and so would be a
  // bitmap made to match it. The size is kept at 1 or more for an empty client area.
  HBITMAP bitmap = CreateCompatibleBitmap(dc, std::max<LONG>(1, client.right),
                                          std::max<LONG>(1, client.bottom));
  HGDIOBJ old = SelectObject(memory, bitmap);
  // Filled before the transform is set, as client is in plain pixels.
  FillRect(memory, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // Drawn at the View size: lines and text are scaled, not stretched.
  SetGraphicsMode(memory, GM_ADVANCED);
  const float scale = static_cast<float>(s->percent) / 100.0f;
  // Scales first, then moves up by the scroll, which is already in drawn pixels: at 150 percent
  // and scroll 200, chart height 400 lands at 600 - 200 = 400.
  const XFORM view{scale, 0, 0, scale, 0, static_cast<float>(-s->scroll)};
  SetWorldTransform(memory, &view);
  {
    // The inner scope ends the painter, which still selects into the context, before the bitmap
    // and the context are deleted.
    GdiChartPainter painter(memory);
    DrawChart(painter, s->columns, *s->table);
  }
  // Otherwise the copy below would have its source coordinates scaled and shifted too.
  ModifyWorldTransform(memory, nullptr, MWT_IDENTITY);
  BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  EndPaint(w, &ps);
}

LRESULT CALLBACK Proc(HWND w, UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_NCCREATE:
      // The creation parameter is the table given by ShowBeside. The default handling that follows
      // must still run, as its result lets the creation go on.
      SetWindowLongPtrA(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new State{
          static_cast<const Alphabet*>(reinterpret_cast<CREATESTRUCTA*>(lp)->lpCreateParams)}));
      break;
    case WM_NCDESTROY:
      delete StateOf(w);
      SetWindowLongPtrA(w, GWLP_USERDATA, 0);
      break;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_SIZE:
      if (StateOf(w)) Layout(w);
      return 0;
    // Can arrive before WM_NCCREATE, so it uses no State. The scroll bar's width is added by hand
    // because AdjustWindowRectEx leaves it out.
    case WM_GETMINMAXINFO: {
      // One column at least.
      RECT r{0, 0, Scaled(ChartColumnWidth(1), BoxLookPercent()) + GetSystemMetrics(SM_CXVSCROLL),
             200};
      AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrA(w, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(GetWindowLongPtrA(w, GWL_EXSTYLE)));
      reinterpret_cast<MINMAXINFO*>(lp)->ptMinTrackSize = {r.right - r.left, r.bottom - r.top};
      return 0;
    }
    case WM_VSCROLL: {
      const State* s = StateOf(w);
      RECT client;
      GetClientRect(w, &client);
      // The position is asked for because the message itself carries only 16 bits of it.
      SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
      GetScrollInfo(w, SB_VERT, &info);
      int to = s->scroll;
      switch (LOWORD(wp)) {
        case SB_LINEUP: to -= kLine; break;
        case SB_LINEDOWN: to += kLine; break;
        case SB_PAGEUP: to -= client.bottom; break;
        case SB_PAGEDOWN: to += client.bottom; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: to = info.nTrackPos; break;
        case SB_TOP: to = 0; break;
        // Meant to be past the end; ScrollTo clamps it to the last position.
        case SB_BOTTOM: to = 1 << 20; break;
        default: break;
      }
      ScrollTo(w, to);
      return 0;
    }
    case WM_MOUSEWHEEL:
      // One notch of 120 moves 120 pixels, up for a positive delta. Multiplying before dividing
      // keeps the small steps of fine wheels: a delta of 30 moves 30 pixels.
      ScrollTo(w, StateOf(w)->scroll - GET_WHEEL_DELTA_WPARAM(wp) * kLine * 3 / WHEEL_DELTA);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint covers all of it
    case WM_PAINT:
      Paint(w);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(w, message, wp, lp);
}

}  // namespace

// The handle is checked with IsWindow because the user may have closed the chart since; then a new
// one is made. The caller must keep the handle returned.
HWND CChartWindow::ShowBeside(HWND owner, HWND existing, const Alphabet& table) {
  if (existing && IsWindow(existing)) {
    SetTable(existing, table);
    BringForward(existing);
    return existing;
  }
  const HINSTANCE instance = Instance();
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = Proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_APP));
  wc.lpszClassName = kClass;
  RegisterClassExA(&wc);  // fails harmlessly the second time
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME |
                      WS_VSCROLL;
  const DWORD ex = WS_EX_NOACTIVATE;
  const std::int32_t percent = BoxLookPercent();
  const int bar = GetSystemMetrics(SM_CXVSCROLL);
  // The wished size: every column of the page side by side, and 640 pixels of height.
  RECT frame{0, 0, Scaled(ChartColumnWidth(ChartPageColumns(table)), percent) + bar, 640};
  AdjustWindowRectEx(&frame, style, FALSE, ex);
  // Two columns at least: beside the square where there is room for them;
  // one, when View makes them large.
  RECT minimum{0, 0, Scaled(ChartColumnWidth(percent > 100 ? 1 : 2), percent) + bar, 0};
  AdjustWindowRectEx(&minimum, style, FALSE, ex);
  const RECT placed = PlaceBesideOwner(owner, frame.right - frame.left, frame.bottom - frame.top,
                                       minimum.right - minimum.left);
  // Being owned, the window is destroyed along with its owner. The cast only fits the parameter's
  // type; Proc takes the table back as const.
  HWND w = CreateWindowExA(ex, kClass, "", style, placed.left, placed.top,
                           placed.right - placed.left, placed.bottom - placed.top, owner, nullptr,
                           instance, const_cast<Alphabet*>(&table));
  if (!w) return nullptr;
  SetTextOf(w, Tr("Boxes", kCaption));
  // Sets the columns and the scroll bar before the window is first shown.
  Layout(w);
  ShowWindow(w, SW_SHOWNOACTIVATE);
  return w;
}

void CChartWindow::SetTable(HWND window, const Alphabet& table) {
  State* s = window ? StateOf(window) : nullptr;
  // Tables are compared by address, so giving the same one again neither lays out nor repaints.
  if (!s || s->table == &table) return;
  s->table = &table;
  Layout(window);
}

void CChartWindow::FollowLook(HWND window) {
  const State* s = window ? StateOf(window) : nullptr;
  // Layout stores the new percent, so a further call at the same View size does nothing.
  if (s && s->percent != BoxLookPercent()) Layout(window);
}

int CChartWindow::Columns(HWND window) {
  const State* s = StateOf(window);
  return s ? s->columns : 0;
}

int CChartWindow::Height(HWND window) {
  // Gives 0 for a window without a State. Otherwise it is the height of the whole chart, which can
  // exceed the window's.
  const State* s = StateOf(window);
  return s ? ChartHeight(*s) : 0;
}

}  // namespace tavrel
