// The graphics library's state: start-up defaults, viewport, colours, pixels, image capture and
// the palette chain.
#include "platform/graphics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace zr {

namespace {

// Keeps the low four bits, so any int becomes a colour 0..15: 16 wraps to 0 and -1 to 15.
uint8_t ColourIndex(int colour) {
  return static_cast<uint8_t>(colour & 0x0F);
}

// Rows of an image onto the screen, eight bytes at a time: only the low four bits of a stored
// byte are a colour.
constexpr uint64_t kLowNibbles = 0x0F0F0F0F0F0F0F0FULL;

// Copies n pixels, masking each byte. The mask is the same for every byte, so byte order does not
// matter, and memcpy allows rows that start at unaligned addresses. With n = 19, two 8-byte steps
// are followed by three single bytes.
void CopyRow(uint8_t* out, const uint8_t* in, std::size_t n) {
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t v = 0;
    std::memcpy(&v, in + i, 8);
    v &= kLowNibbles;
    std::memcpy(out + i, &v, 8);
  }
  for (; i < n; ++i) out[i] = static_cast<uint8_t>(in[i] & 0x0F);
}

// The screen row is both an input and the output. XORing the same row in a second time brings back
// the former colours, provided they were 0..15.
void XorRow(uint8_t* out, const uint8_t* in, std::size_t n) {
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t a = 0, b = 0;
    std::memcpy(&a, out + i, 8);
    std::memcpy(&b, in + i, 8);
    a = (a ^ b) & kLowNibbles;
    std::memcpy(out + i, &a, 8);
  }
  for (; i < n; ++i) out[i] = static_cast<uint8_t>((out[i] ^ in[i]) & 0x0F);
}

uint8_t Level6(int v) {
  return static_cast<uint8_t>(std::clamp(v, 0, 63));
}

// Image header: width and height as little-endian 16-bit words, then the rows.
constexpr std::size_t kImageHeader = 4;
// The largest side a 16-bit header word can hold.
constexpr int64_t kMaxImageSide = 65535;

// Both ends count and may come in either order: 3 and 10 give 8. The subtraction is done in 64
// bits because the distance between two ints can overflow an int.
int64_t ImageSide(int a, int b) {
  return std::min<int64_t>(std::abs(int64_t{b} - a) + 1, kMaxImageSide);
}

}  // namespace

// Each channel adds a strong bit (42) and a weak bit (21), giving 0, 21, 42 or 63. Register 20 has
// bits 2 and 4 set, so it is red 42, green 21, blue 0.
std::array<Rgb6, 64> StandardColourRegisters() {
  // Register bits: 0 blue, 1 green, 2 red at 42; 3 blue, 4 green, 5 red at 21.
  std::array<Rgb6, 64> regs{};
  for (int i = 0; i < 64; ++i) {
    auto level = [i](int high, int low) {
      return static_cast<uint8_t>(((i >> high) & 1) * 42 + ((i >> low) & 1) * 21);
    };
    regs[static_cast<std::size_t>(i)] = Rgb6{level(2, 5), level(1, 4), level(0, 3)};
  }
  return regs;
}

Graphics::Graphics() : pixels_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0) {
  ResetState();
}

// Leaves pixels_ and graphicsMode_ alone; InitGraph clears the screen itself, while CloseGraph
// keeps the last picture in memory.
void Graphics::ResetState() {
  colour_ = 15;
  bkColour_ = 0;
  writeMode_ = WriteMode::Copy;
  line_ = LineSettings{};
  fill_ = FillSettings{};
  view_ = ViewSettings{};
  cpX_ = 0;
  cpY_ = 0;
  text_ = TextSettings{};
  entries_ = kStandardPaletteEntries;
  registers_ = StandardColourRegisters();
  Touch();
}

void Graphics::InitGraph() {
  ResetState();
  std::fill(pixels_.begin(), pixels_.end(), uint8_t{0});
  graphicsMode_ = true;
}

void Graphics::CloseGraph() {
  ResetState();
  graphicsMode_ = false;
}

void Graphics::SetViewPort(int x1, int y1, int x2, int y2, Clip clip) {
  PlaceViewPort(x1, y1, x2, y2, clip);
  cpX_ = 0;
  cpY_ = 0;
}

// Moves the viewport without touching the current position, which SetPainterState depends on.
// Corners are ordered before clamping, so x1 <= x2 and y1 <= y2 hold afterwards; a viewport wholly
// beyond the right edge shrinks to the last column.
void Graphics::PlaceViewPort(int x1, int y1, int x2, int y2, Clip clip) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  view_.x1 = std::clamp(x1, 0, kScreenWidth - 1);
  view_.x2 = std::clamp(x2, 0, kScreenWidth - 1);
  view_.y1 = std::clamp(y1, 0, kScreenHeight - 1);
  view_.y2 = std::clamp(y2, 0, kScreenHeight - 1);
  view_.clip = clip;
}

// The current position, palette and pixels are not part of this snapshot.
PainterState Graphics::GetPainterState() const {
  return PainterState{colour_, bkColour_, writeMode_, line_, fill_, view_, text_};
}

void Graphics::SetPainterState(const PainterState& state) {
  SetColor(state.colour);
  SetBkColor(state.background);
  SetWriteMode(state.writeMode);
  SetLineStyle(state.line);
  SetFillStyle(state.fill);
  PlaceViewPort(state.view.x1, state.view.y1, state.view.x2, state.view.y2, state.view.clip);
  SetTextSettings(state.text);
}

// Starts from the state as it is now and puts back only the parts not marked as kept, so changes
// to kept parts survive the scope. The position is outside PainterState and is restored
// separately.
PainterSave::~PainterSave() {
  PainterState s = g_.GetPainterState();
  if (!Kept(PainterPart::Colour)) s.colour = saved_.colour;
  if (!Kept(PainterPart::Background)) s.background = saved_.background;
  if (!Kept(PainterPart::WriteMode)) s.writeMode = saved_.writeMode;
  if (!Kept(PainterPart::Line)) s.line = saved_.line;
  if (!Kept(PainterPart::Fill)) s.fill = saved_.fill;
  if (!Kept(PainterPart::View)) s.view = saved_.view;
  if (!Kept(PainterPart::Text)) s.text = saved_.text;
  g_.SetPainterState(s);
  if (!Kept(PainterPart::Position)) g_.MoveTo(x_, y_);
}

// Bounds are inclusive. Even with clipping off they stop at the screen edges, which keeps writers
// that rely on this rectangle inside pixels_.
Graphics::ClipRect Graphics::CurrentClip() const {
  if (view_.clip == Clip::On) return ClipRect{view_.x1, view_.y1, view_.x2, view_.y2};
  return ClipRect{0, 0, kScreenWidth - 1, kScreenHeight - 1};
}

// Fills with colour 0 rather than bkColour_, over the whole viewport whatever its clip setting.
void Graphics::ClearViewPort() {
  ClipRect whole{view_.x1, view_.y1, view_.x2, view_.y2};
  FillRect(whole, view_.x1, view_.y1, view_.x2, view_.y2, 0);
  cpX_ = 0;
  cpY_ = 0;
  Touch();
}

void Graphics::SetColor(int colour) {
  colour_ = ColourIndex(colour);
}

void Graphics::SetBkColor(int colour) {
  bkColour_ = ColourIndex(colour);
}

// Takes inclusive screen coordinates. The clip must lie within the screen, as it is the only bound
// on the writes. The caller supplies a colour already in 0..15 and reports the change.
void Graphics::FillRect(const ClipRect& clip, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
                        uint8_t colour) {
  int64_t left = std::max(x1, clip.left);
  int64_t right = std::min(x2, clip.right);
  int64_t top = std::max(y1, clip.top);
  int64_t bottom = std::min(y2, clip.bottom);
  if (left > right || top > bottom) return;
  for (int64_t y = top; y <= bottom; ++y) {
    auto row = pixels_.begin() + y * kScreenWidth;
    std::fill(row + left, row + right + 1, colour);
  }
}

// Ignores the current write mode and always copies. The change is counted even when clipping drops
// the pixel.
void Graphics::PutPixel(int x, int y, int colour) {
  Plot(CurrentClip(), AbsX(x), AbsY(y), ColourIndex(colour), WriteMode::Copy);
  TouchRows(AbsY(y), AbsY(y));
}

// Keeps one span, with bottom exclusive, covering all touched rows: 10..12 and then 40..41 give
// top 10, bottom 42, including the untouched rows between. The change count rises even for rows
// off the screen.
void Graphics::TouchRows(int64_t first, int64_t last) {
  ++changeCount_;
  first = std::max<int64_t>(first, 0);
  last = std::min<int64_t>(last, kScreenHeight - 1);
  if (first > last) return;
  // An empty span is replaced, since merging with its limits could add rows nobody touched.
  if (touched_.top >= touched_.bottom) {
    touched_ = {static_cast<int>(first), static_cast<int>(last) + 1};
    return;
  }
  touched_.top = std::min(touched_.top, static_cast<int>(first));
  touched_.bottom = std::max(touched_.bottom, static_cast<int>(last) + 1);
}

// Taking the span empties it, so the next call reports only later changes; changeCount_ is left as
// it is.
Graphics::RowSpan Graphics::TakeTouchedRows() {
  const RowSpan rows = touched_;
  touched_ = {};
  return rows;
}

// Coordinates are relative to the viewport, but its clipping does not limit reading.
int Graphics::GetPixel(int x, int y) const {
  int64_t ax = AbsX(x);
  int64_t ay = AbsY(y);
  if (ax < 0 || ax >= kScreenWidth || ay < 0 || ay >= kScreenHeight) return 0;
  return pixels_[static_cast<std::size_t>(ay * kScreenWidth + ax)];
}

std::size_t Graphics::ImageSize(int x1, int y1, int x2, int y2) {
  return kImageHeader + static_cast<std::size_t>(ImageSide(x1, x2) * ImageSide(y1, y2));
}

bool Graphics::GetImage(int x1, int y1, int x2, int y2, std::span<uint8_t> buffer) const {
  if (buffer.size() < ImageSize(x1, y1, x2, y2)) return false;
  int64_t w = ImageSide(x1, x2);
  int64_t h = ImageSide(y1, y2);
  int64_t left = AbsX(std::min(x1, x2));
  int64_t top = AbsY(std::min(y1, y2));
  buffer[0] = static_cast<uint8_t>(w & 0xFF);
  buffer[1] = static_cast<uint8_t>(w >> 8);
  buffer[2] = static_cast<uint8_t>(h & 0xFF);
  buffer[3] = static_cast<uint8_t>(h >> 8);
  uint8_t* out = buffer.data() + kImageHeader;
  // The part of each row on the screen is copied; the rest reads as 0.
  const int64_t firstCol = std::clamp<int64_t>(-left, 0, w);
  // With left = -3 and w = 10, columns 3 to 9 are copied. Using firstCol as the lower bound makes
  // the range empty, not negative, when the image lies beyond the right edge.
  const int64_t endCol = std::clamp<int64_t>(kScreenWidth - left, firstCol, w);
  for (int64_t row = 0; row < h; ++row, out += w) {
    int64_t y = top + row;
    if (y < 0 || y >= kScreenHeight || firstCol == endCol) {
      std::fill(out, out + w, uint8_t{0});
      continue;
    }
    std::fill(out, out + firstCol, uint8_t{0});
    const uint8_t* in = pixels_.data() + y * kScreenWidth + left;
    std::copy(in + firstCol, in + endCol, out + firstCol);
    std::fill(out + endCol, out + w, uint8_t{0});
  }
  return true;
}

std::vector<uint8_t> Graphics::GetImage(int x1, int y1, int x2, int y2) const {
  std::vector<uint8_t> buffer(ImageSize(x1, y1, x2, y2));
  GetImage(x1, y1, x2, y2, buffer);
  return buffer;
}

void Graphics::PutImage(int x, int y, std::span<const uint8_t> buffer, WriteMode mode) {
  Touch();
  if (buffer.size() < kImageHeader) return;
  int64_t w = buffer[0] | (buffer[1] << 8);
  int64_t h = buffer[2] | (buffer[3] << 8);
  // A buffer shorter than its header promises draws nothing.
  if (buffer.size() < kImageHeader + static_cast<std::size_t>(w * h)) return;
  ClipRect clip = CurrentClip();
  int64_t left = AbsX(x);
  int64_t top = AbsY(y);
  // Only the rows and columns that meet the clip rectangle are visited.
  int64_t firstRow = std::max<int64_t>(0, clip.top - top);
  int64_t lastRow = std::min<int64_t>(h - 1, clip.bottom - top);
  int64_t firstCol = std::max<int64_t>(0, clip.left - left);
  int64_t lastCol = std::min<int64_t>(w - 1, clip.right - left);
  // Needed before n is computed, because a negative width would become a huge unsigned count. An
  // empty row range simply skips the loop.
  if (firstCol > lastCol) return;
  const std::size_t n = static_cast<std::size_t>(lastCol - firstCol + 1);
  for (int64_t row = firstRow; row <= lastRow; ++row) {
    const uint8_t* in = buffer.data() + kImageHeader + row * w + firstCol;
    uint8_t* out = pixels_.data() + (top + row) * kScreenWidth + left + firstCol;
    if (mode == WriteMode::Xor)
      XorRow(out, in, n);
    else
      CopyRow(out, in, n);
  }
}

// Bad arguments are ignored, so a stored entry stays within 0..63 and ShownColours can index
// registers_ with it unchecked.
void Graphics::SetPalette(int entry, int colourRegister) {
  if (entry < 0 || entry > 15 || colourRegister < 0 || colourRegister > 63) return;
  entries_[static_cast<std::size_t>(entry)] = static_cast<uint8_t>(colourRegister);
  TouchColours();
}

// A bad register number is ignored, whereas levels out of range are clamped to 0..63.
void Graphics::SetRGBPalette(int colourRegister, int r, int g, int b) {
  if (colourRegister < 0 || colourRegister > 63) return;
  registers_[static_cast<std::size_t>(colourRegister)] = Rgb6{Level6(r), Level6(g), Level6(b)};
  TouchColours();
}

void Graphics::SetAllColourRegisters(const std::array<Rgb6, 64>& registers) {
  for (std::size_t i = 0; i < registers.size(); ++i)
    registers_[i] = Rgb6{Level6(registers[i].r), Level6(registers[i].g), Level6(registers[i].b)};
  TouchColours();
}

int Graphics::GetPaletteEntry(int entry) const {
  if (entry < 0 || entry > 15) return 0;
  return entries_[static_cast<std::size_t>(entry)];
}

Rgb6 Graphics::GetColourRegister(int colourRegister) const {
  if (colourRegister < 0 || colourRegister > 63) return Rgb6{};
  return registers_[static_cast<std::size_t>(colourRegister)];
}

// Follows each pixel colour through its palette entry to a register, packed as 0xRRGGBB. Level 42
// becomes 168 | 2 = 170. Palette changes therefore recolour the picture without rewriting pixels_.
std::array<uint32_t, 16> Graphics::ShownColours() const {
  // 6 to 8 bits: the top bits repeat into the bottom, so 63 shows 255 and 0 shows 0.
  auto to8 = [](uint8_t v) { return static_cast<uint32_t>((v << 2) | (v >> 4)); };
  std::array<uint32_t, 16> shown{};
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const Rgb6& c = registers_[entries_[i]];
    shown[i] = (to8(c.r) << 16) | (to8(c.g) << 8) | to8(c.b);
  }
  return shown;
}

}  // namespace zr
