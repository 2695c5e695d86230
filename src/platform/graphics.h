// The 640×480 16-colour graphics library: a software rasteriser over an indexed framebuffer with a
// painter state, two fonts, image capture and the palette chain index → entry → register → RGB.
//
// API summary (every call is a method of zr::Graphics; one object per screen, no global state):
//
// Coordinates are whole pixels, (0, 0) top left, y downwards, both ends of every line, rectangle
// and bar included. Every drawing call takes coordinates relative to the viewport's top-left
// corner, clips pixel by pixel to the viewport when its clip is on, and always to the screen.
// Ends are never moved by clipping, so dash patterns and curve pixels stay where they belong.
// Colours are indices 0..15; larger values are taken modulo 16 (the four bit planes).
// Drawing never fails: out-of-range arguments are clamped or ignored, nothing is written outside
// the framebuffer, and huge coordinates or radii cost at most a few screen-widths of work.
//
// Start and state
//   InitGraph()          clears the screen to 0 and resets everything below to its default;
//   CloseGraph()         resets the painter state and the palette, leaves the pixels.
//                        Defaults: colour 15, background 0, solid line, solid fill in colour 15,
//                        viewport = whole screen with clip, current position (0, 0), default font
//                        size 1, justification Left/Top, write mode Copy, palette entries
//                        0,1,2,3,4,5,20,7,56..63 and the 64 standard colour registers.
//   GetMaxX() 639, GetMaxY() 479.
//   GetPainterState()/SetPainterState(s)  all the settings below in one PainterState (colour,
//                        background, write mode, line, fill, viewport and clip, text); setting it
//                        leaves the current position alone. PainterSave puts them back on scope
//                        exit, except the parts it is told to keep.
//   SetViewPort(x1, y1, x2, y2, Clip::On|Off)  screen coordinates; swapped corners are put in
//                        order, corners off the screen are clamped onto it; moves the current
//                        position to (0, 0). GetViewSettings() returns what is in force.
//   ClearViewPort()      fills the viewport with index 0 and moves the current position to (0, 0).
//   SetColor/GetColor    the colour of lines, rectangles, circles, arcs and text (Bar and
//                        FloodFill use the fill colour, PutPixel its own argument).
//   SetBkColor/GetBkColor  a remembered background index; the background pixel value itself is
//                        always 0 (ClearViewPort and the Empty fill write 0), as on the adapter,
//                        so it does not touch the palette.
//
// Lines (current colour, current line style, current write mode)
//   SetWriteMode(Copy|Xor) applies to Line, LineTo, LineRel, Rectangle, Circle and Arc; Bar, fills,
//                        text and PutPixel always copy.
//   SetLineStyle(Solid|Dotted|User, pattern)  the 16-bit mask is advanced once per plotted pixel,
//                        starting at bit 15 on the first end of each line: pixel k (0-based) is
//                        drawn when bit 15 - (k mod 16) is set. Dotted is 0xCCCC (2 on, 2 off).
//                        Solid is 0xFFFF; the pattern argument only counts for User.
//                        GetLineSettings() returns style and effective pattern, restorable.
//   Line(x1,y1,x2,y2)    integer Bresenham from the first end; the current position is not moved.
//   MoveTo/MoveRel, LineTo/LineRel (draw from and move the current position), GetX/GetY.
//   Rectangle(x1,y1,x2,y2)  the outline: exactly the outer pixels of Bar with the same corners;
//                        each pixel once (safe in Xor); top and bottom rows start their pattern at
//                        the left corner, the sides at the top corner.
//
// Fill
//   SetFillStyle(Empty|Solid, colour), GetFillSettings() (restorable with SetFillStyle(settings)).
//   Bar(x1,y1,x2,y2)     filled, no outline; Empty fills with index 0.
//   FloodFill(x,y,border) fills with the fill colour the 4-connected region around (x, y) bounded
//                        by pixels of the border colour (a circle outline is 8-connected, so the
//                        fill cannot leak through it); iterative, clipped to the viewport; nothing
//                        happens when the seed lies on the border colour or outside the clip.
//
// Curves (current colour and write mode, always solid: the line pattern does not apply)
//   Circle(x,y,r)        midpoint circle, each pixel once; r = 0 is one pixel, r < 0 nothing.
//   Arc(x,y,start,end,r) degrees counter-clockwise from +x (90 is up). The pixels of Circle whose
//                        direction lies within [start, end] (ends included), so arcs have no gaps
//                        and 0..360 equals Circle. Angles are taken modulo 360 (negative ones
//                        too); end < start runs across 0 (350..10 is 20 degrees); equal raw angles
//                        give the one pixel at that angle; a nonzero multiple of 360 between them
//                        gives the full circle.
//   Arcs(x,y,r, spans)   the same as Arc for each {start, end} of spans in turn (XOR twice over a
//                        pixel restores it), in one walk over the columns the spans can reach.
//   PutPixel(x,y,c)      always Copy, clipped. GetPixel(x,y): viewport-relative, 0 off the screen.
//
// Text (current colour, only the glyph's pixels, clipped; text is code page 850 bytes)
//   SetTextStyle(Font::Default8x8|Font::Small, TextDirection::Horizontal, size)  size 1..10
//                        (clamped). Default8x8: 8×8 cells scaled by size. Small: vector glyphs,
//                        at size 4 about 6.2 px per character on average and 7 px high.
//   SetTextJustify(h, v) Left/Centre/Right × Bottom/Centre/Top, GetTextSettings() (restorable with
//                        SetTextStyle + SetTextJustify, or SetTextSettings).
//   OutTextXY(x,y,text)  the text's box is TextWidth wide and TextHeight high: Left puts its left
//                        column at x, Right its right column at x - 1, Centre its left column at
//                        x - width/2; Top puts its top row at y, Bottom its bottom row at y,
//                        Centre its top row at y - height/2. The box of the default font is the
//                        8n×8n cell (its last row is the descender row: capitals end one row
//                        above); that of the small font runs from the capitals' top to the
//                        baseline, 7 rows at size 4 (descenders hang below it).
//   OutText(text)        at the current position; advances it by TextWidth when justified Left.
//   TextWidth(text), TextHeight(text)  in pixels for the current style (TextHeight is the same for
//                        every text: 8 × size, or the small font's capital height).
//
// Images
//   ImageSize(x1,y1,x2,y2) bytes of a capture: 4 + width × height (width and height at most 65535).
//   GetImage(x1,y1,x2,y2, buffer) copies the rectangle (viewport-relative, not clipped to the
//                        viewport; pixels off the screen read as 0) into a buffer of at least
//                        ImageSize bytes; returns false and writes nothing when it is too small.
//   PutImage(x,y, buffer, Copy|Xor) puts it back with its top-left at (x, y), clipped like drawing.
//                        Xor twice at one place restores the screen. A malformed buffer is ignored.
//
// Palette (what the screen shows for index i is register[entry[i]], 6 bits a component)
//   SetPalette(entry 0..15, register 0..63), SetRGBPalette(register, r, g, b) with r, g, b 0..63
//                        (larger values clamped), SetAllColourRegisters(all 64), GetPaletteEntry,
//                        GetColourRegister. Out-of-range entries or registers are ignored.
//
// Fonts: the glyph tables are in font8x8.h and font_stroked.h; graphics_charset.h lists the
// accented letters and box-drawing characters both fonts build from parts.
//
// For the backends
//   Pixels()             640×480 bytes, row major, values 0..15.
//   ShownColours()       0xRRGGBB of each index, 6-bit components scaled to 8 bits.
//   ChangeCount()        grows with every drawing or palette call: present when it has changed.
//   TakeTouchedRows()    the rows drawing calls may have changed since the last call (palette
//                        calls change none): a frame need compare only those.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zr {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

enum class Clip : uint8_t { Off, On };
enum class WriteMode : uint8_t { Copy, Xor };
enum class LineStyle : uint8_t { Solid, Dotted, User };
enum class FillStyle : uint8_t { Empty, Solid };
enum class Font : uint8_t { Default8x8, Small };
enum class TextDirection : uint8_t { Horizontal };
enum class HorizontalJustify : uint8_t { Left, Centre, Right };
enum class VerticalJustify : uint8_t { Bottom, Centre, Top };

inline constexpr uint16_t kSolidPattern = 0xFFFF;
inline constexpr uint16_t kDottedPattern = 0xCCCC;

struct ViewSettings {
  int x1 = 0;                  // left column, screen coordinates
  int y1 = 0;                  // top row
  int x2 = kScreenWidth - 1;   // right column, included
  int y2 = kScreenHeight - 1;  // bottom row, included
  Clip clip = Clip::On;        // whether drawing is clipped to the viewport (always to the screen)
  friend bool operator==(const ViewSettings&, const ViewSettings&) = default;
};

struct LineSettings {
  LineStyle style = LineStyle::Solid;  // solid, dotted or user pattern
  uint16_t pattern = kSolidPattern;    // the mask in force, bit 15 on the first pixel
  friend bool operator==(const LineSettings&, const LineSettings&) = default;
};

struct FillSettings {
  FillStyle style = FillStyle::Solid;  // empty fills with index 0
  uint8_t colour = 15;                 // colour of the solid fill
  friend bool operator==(const FillSettings&, const FillSettings&) = default;
};

struct TextSettings {
  Font font = Font::Default8x8;                            // which of the two fonts
  TextDirection direction = TextDirection::Horizontal;     // the only direction
  int size = 1;                                            // scale, 1..10
  HorizontalJustify horizontal = HorizontalJustify::Left;  // where x lies in the text's box
  VerticalJustify vertical = VerticalJustify::Top;         // where y lies in the text's box
  friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

// Every setting the drawing calls read, as one value. The current position and the palette are
// not part of it: the one belongs to the drawing under way, the other to the whole screen.
struct PainterState {
  uint8_t colour = 15;                    // lines, rectangles, curves and text
  uint8_t background = 0;                 // the remembered background index
  WriteMode writeMode = WriteMode::Copy;  // lines and curves
  LineSettings line;                      // style and mask
  FillSettings fill;                      // Bar and FloodFill
  ViewSettings view;                      // viewport and clip
  TextSettings text;                      // font, size, justification
  friend bool operator==(const PainterState&, const PainterState&) = default;
};

// One colour register: 6-bit levels as on the adapter.
struct Rgb6 {
  uint8_t r = 0;  // red 0..63
  uint8_t g = 0;  // green 0..63
  uint8_t b = 0;  // blue 0..63
  friend bool operator==(const Rgb6&, const Rgb6&) = default;
};

// The standard contents of the 64 colour registers (two bits a component: 42 and 21).
std::array<Rgb6, 64> StandardColourRegisters();
// The standard palette entries of the 16-colour mode.
inline constexpr std::array<uint8_t, 16> kStandardPaletteEntries = {0,  1,  2,  3,  4,  5,  20, 7,
                                                                    56, 57, 58, 59, 60, 61, 62, 63};

class Graphics {
 public:
  Graphics();

  // Start and painter state.
  void InitGraph();
  void CloseGraph();
  bool InGraphicsMode() const { return graphicsMode_; }
  int GetMaxX() const { return kScreenWidth - 1; }
  int GetMaxY() const { return kScreenHeight - 1; }
  void SetViewPort(int x1, int y1, int x2, int y2, Clip clip);
  ViewSettings GetViewSettings() const { return view_; }
  void ClearViewPort();
  void SetColor(int colour);
  int GetColor() const { return colour_; }
  void SetBkColor(int colour);
  int GetBkColor() const { return bkColour_; }
  void SetWriteMode(WriteMode mode) { writeMode_ = mode; }
  WriteMode GetWriteMode() const { return writeMode_; }
  PainterState GetPainterState() const;
  // Puts every setting back at once, normalised as its own setter does; the current position
  // stays where it is and the screen does not count as changed.
  void SetPainterState(const PainterState& state);

  // Lines.
  void SetLineStyle(LineStyle style, uint16_t pattern = kSolidPattern);
  void SetLineStyle(const LineSettings& settings) {
    SetLineStyle(settings.style, settings.pattern);
  }
  LineSettings GetLineSettings() const { return line_; }
  void Line(int x1, int y1, int x2, int y2);
  void MoveTo(int x, int y);
  void MoveRel(int dx, int dy);
  void LineTo(int x, int y);
  void LineRel(int dx, int dy);
  int GetX() const { return static_cast<int>(cpX_); }
  int GetY() const { return static_cast<int>(cpY_); }
  void Rectangle(int x1, int y1, int x2, int y2);

  // Fill.
  void SetFillStyle(FillStyle style, int colour);
  void SetFillStyle(const FillSettings& settings) { SetFillStyle(settings.style, settings.colour); }
  FillSettings GetFillSettings() const { return fill_; }
  void Bar(int x1, int y1, int x2, int y2);
  void FloodFill(int x, int y, int border);

  // Curves and pixels.
  void Circle(int x, int y, int radius);
  void Arc(int x, int y, int startAngle, int endAngle, int radius);
  struct ArcSpan {
    int start, end;  // degrees, as Arc takes them
  };
  void Arcs(int x, int y, int radius, std::span<const ArcSpan> spans);
  void PutPixel(int x, int y, int colour);
  int GetPixel(int x, int y) const;

  // Text.
  void SetTextStyle(Font font, TextDirection direction, int size);
  void SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical);
  void SetTextSettings(const TextSettings& settings);
  TextSettings GetTextSettings() const { return text_; }
  void OutTextXY(int x, int y, std::string_view text);
  void OutText(std::string_view text);
  int TextWidth(std::string_view text) const;
  int TextHeight(std::string_view text) const;

  // Images.
  static std::size_t ImageSize(int x1, int y1, int x2, int y2);
  bool GetImage(int x1, int y1, int x2, int y2, std::span<uint8_t> buffer) const;
  std::vector<uint8_t> GetImage(int x1, int y1, int x2, int y2) const;
  void PutImage(int x, int y, std::span<const uint8_t> buffer, WriteMode mode);

  // Palette.
  void SetPalette(int entry, int colourRegister);
  void SetRGBPalette(int colourRegister, int r, int g, int b);
  void SetAllColourRegisters(const std::array<Rgb6, 64>& registers);
  int GetPaletteEntry(int entry) const;
  Rgb6 GetColourRegister(int colourRegister) const;

  // For the backends.
  const uint8_t* Pixels() const { return pixels_.data(); }
  std::array<uint32_t, 16> ShownColours() const;
  uint64_t ChangeCount() const { return changeCount_; }
  struct RowSpan {
    int top = 0, bottom = 0;  // [top, bottom); empty when top >= bottom
  };
  RowSpan TakeTouchedRows();

 private:
  // Absolute clip rectangle in screen coordinates, both ends included.
  struct ClipRect {
    int64_t left, top, right, bottom;
    bool Contains(int64_t x, int64_t y) const {
      return x >= left && x <= right && y >= top && y <= bottom;
    }
  };

  void ResetState();
  // The viewport in order and on the screen, without moving the current position.
  void PlaceViewPort(int x1, int y1, int x2, int y2, Clip clip);
  ClipRect CurrentClip() const;
  // Writes one pixel at absolute screen coordinates if it lies in the clip rectangle.
  void Plot(const ClipRect& clip, int64_t x, int64_t y, uint8_t colour, WriteMode mode) {
    if (!clip.Contains(x, y)) return;
    uint8_t& p = pixels_[static_cast<std::size_t>(y * kScreenWidth + x)];
    p = mode == WriteMode::Xor ? static_cast<uint8_t>((p ^ colour) & 0x0F) : colour;
  }
  // Fills an absolute rectangle (already in order) clipped, in copy mode.
  void FillRect(const ClipRect& clip, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
                uint8_t colour);
  // Bresenham from (x1, y1) to (x2, y2) in absolute coordinates, plotting the pixels k of
  // [firstK, lastK] (0 is the first end) whose pattern bit is set.
  void DrawLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint16_t pattern, int64_t firstK,
                int64_t lastK);
  void DrawCircle(int64_t cx, int64_t cy, int64_t radius, int startAngle, int endAngle, bool full);
  struct ArcCover;
  void DrawArcCover(int64_t cx, int64_t cy, int64_t radius, const ArcCover& cover);
  void DrawText8x8(int64_t x, int64_t y, std::string_view text);
  void DrawTextSmall(int64_t x, int64_t y, std::string_view text);
  int64_t AbsX(int x) const { return int64_t{view_.x1} + x; }
  int64_t AbsY(int y) const { return int64_t{view_.y1} + y; }
  // A drawing call that may have changed any row; one that changed rows [first, last] alone (an
  // absolute range, clamped to the screen); a change of colours alone.
  void Touch() { TouchRows(0, kScreenHeight - 1); }
  void TouchRows(int64_t first, int64_t last);
  void TouchColours() { ++changeCount_; }

  std::vector<uint8_t> pixels_;            // 640×480 indices, row major
  bool graphicsMode_ = false;              // between InitGraph and CloseGraph
  uint8_t colour_ = 15;                    // drawing colour
  uint8_t bkColour_ = 0;                   // remembered background index
  WriteMode writeMode_ = WriteMode::Copy;  // for lines and curves
  LineSettings line_;                      // line style and mask
  FillSettings fill_;                      // Bar and FloodFill
  ViewSettings view_;                      // viewport and clip
  int64_t cpX_ = 0;                        // current position, viewport-relative
  int64_t cpY_ = 0;
  TextSettings text_;                  // font, size, justification
  std::array<uint8_t, 16> entries_{};  // palette entry → colour register
  std::array<Rgb6, 64> registers_{};   // colour registers
  uint64_t changeCount_ = 0;           // grows with every drawing or palette call
  RowSpan touched_{0, kScreenHeight};  // rows changed since TakeTouchedRows
};

// The parts of a PainterState, for PainterSave::Keep.
enum class PainterPart : uint8_t {
  Colour,
  Background,
  WriteMode,
  Line,
  Fill,
  View,
  Text,
  Position
};

// Saves the painter state and puts it back when the scope ends, so that a drawing routine can
// set whatever it needs for itself:
//   PainterSave save(g);                 // everything back on return
//   save.Keep(PainterPart::Fill);        // NOTE: ... this routine leaves its fill on purpose
class PainterSave {
 public:
  explicit PainterSave(Graphics& g)
      : g_(g), saved_(g.GetPainterState()), x_(g.GetX()), y_(g.GetY()) {}
  ~PainterSave();
  PainterSave(const PainterSave&) = delete;
  PainterSave& operator=(const PainterSave&) = delete;
  // Leaves this part as the scope has set it when the scope ends.
  void Keep(PainterPart part) { kept_ |= static_cast<uint8_t>(1u << static_cast<unsigned>(part)); }
  const PainterState& saved() const { return saved_; }

 private:
  bool Kept(PainterPart part) const { return (kept_ & (1u << static_cast<unsigned>(part))) != 0; }
  Graphics& g_;
  PainterState saved_;
  int x_, y_;         // the current position, viewport-relative
  uint8_t kept_ = 0;  // one bit per PainterPart
};

}  // namespace zr
