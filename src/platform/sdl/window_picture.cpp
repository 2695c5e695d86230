// The indexed screen scaled onto the window surface (whole factor or 4:3 fit), changed rectangles
// only, and the mapping of window pixels back to screen pixels.
#include "platform/sdl/window_picture.h"

#include <algorithm>
#include <cstring>

namespace zr {

namespace {
constexpr int kBandRows = 16;  // rows compared as one band: a pointer cell is 16 rows high
}  // namespace

namespace {
// Floor division for a numerator that may be negative (left of the picture).
int FloorDiv(long a, long b) {
  return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b));
}
}  // namespace

PictureLayout LayoutFor(int windowWidth, int windowHeight, PictureFit fit) {
  PictureLayout l;
  l.scale = std::max(1, std::min(windowWidth / kScreenWidth, windowHeight / kScreenHeight));
  l.width = kScreenWidth * l.scale;
  l.height = kScreenHeight * l.scale;
  if (fit == PictureFit::Fit) {
    // The widest multiple of 4 that fits both ways keeps the shape exactly 4:3.
    const int width = std::min(windowWidth, windowHeight * 4 / 3) / 4 * 4;
    if (width >= kScreenWidth) {
      l.width = width;
      l.height = width / 4 * 3;
    }
  }
  l.left = (windowWidth - l.width) / 2;
  l.top = (windowHeight - l.height) / 2;
  return l;
}

int WindowX(const PictureLayout& l, int x) {
  return l.left + static_cast<int>(static_cast<long>(x) * l.width / kScreenWidth);
}

int WindowY(const PictureLayout& l, int y) {
  return l.top + static_cast<int>(static_cast<long>(y) * l.height / kScreenHeight);
}

// The last x whose block starts at or before the window column: x · width < (column + 1) · 640.
int ScreenX(const PictureLayout& l, int windowX) {
  const long at = static_cast<long>(windowX - l.left + 1) * kScreenWidth - 1;
  return std::clamp(FloorDiv(at, l.width), 0, kScreenWidth - 1);
}

int ScreenY(const PictureLayout& l, int windowY) {
  const long at = static_cast<long>(windowY - l.top + 1) * kScreenHeight - 1;
  return std::clamp(FloorDiv(at, l.height), 0, kScreenHeight - 1);
}

std::vector<SDL_Rect> ChangedRects(const Frame& before, const Frame& after, int top, int bottom) {
  std::vector<SDL_Rect> rects;
  if (before.colours != after.colours) {
    rects.push_back({0, 0, kScreenWidth, kScreenHeight});
    return rects;
  }
  top = std::max(top, 0);
  bottom = std::min(bottom, kScreenHeight);
  for (int band = top / kBandRows * kBandRows; band < bottom; band += kBandRows) {
    int first = kScreenWidth, last = -1, rowsTop = -1, rowsBottom = -1;
    for (int y = std::max(band, top); y < std::min(band + kBandRows, bottom); ++y) {
      const uint8_t* a = before.pixels.data() + static_cast<std::size_t>(y) * kScreenWidth;
      const uint8_t* b = after.pixels.data() + static_cast<std::size_t>(y) * kScreenWidth;
      if (std::memcmp(a, b, kScreenWidth) == 0) continue;
      int x0 = 0;
      while (a[x0] == b[x0]) ++x0;
      int x1 = kScreenWidth - 1;
      while (a[x1] == b[x1]) --x1;
      first = std::min(first, x0);
      last = std::max(last, x1);
      if (rowsTop < 0) rowsTop = y;
      rowsBottom = y;
    }
    if (last < 0) continue;
    // A band that continues the one above over the same columns joins it.
    if (!rects.empty()) {
      SDL_Rect& r = rects.back();
      if (r.y + r.h == band && r.x == first && r.x + r.w == last + 1 && rowsTop == band) {
        r.h = rowsBottom + 1 - r.y;
        continue;
      }
    }
    rects.push_back({first, rowsTop, last + 1 - first, rowsBottom + 1 - rowsTop});
  }
  return rects;
}

void WindowPicture::Draw(SDL_Surface* surface, const SDL_Rect& r) {
  const PictureLayout& l = layout_;
  const int bpp = surface->format->BytesPerPixel;
  uint32_t mapped[16];
  for (int i = 0; i < 16; ++i) {
    const uint32_t c = shown_.colours[static_cast<std::size_t>(i)];
    mapped[i] = SDL_MapRGB(surface->format, static_cast<uint8_t>(c >> 16),
                           static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c));
  }
  // Window columns and rows of the rectangle that fall inside the surface.
  const int wx0 = std::max(0, WindowX(l, r.x));
  const int wx1 = std::min(surface->w, WindowX(l, r.x + r.w));
  const int wy0 = std::max(0, WindowY(l, r.y));
  const int wy1 = std::min(surface->h, WindowY(l, r.y + r.h));
  if (wx0 >= wx1 || wy0 >= wy1) return;
  // Screen column of each window column, from the table of the layout.
  auto column = [&](int wx) { return columnOf_[static_cast<std::size_t>(wx - l.left)]; };
  auto* base = static_cast<uint8_t*>(surface->pixels);
  for (int wy = wy0; wy < wy1; ++wy) {
    uint8_t* out = base + static_cast<std::size_t>(wy) * surface->pitch;
    // The first window row of a screen row is drawn; the others of its block copy it.
    const int sy = ScreenY(l, wy);
    if (wy > wy0 && ScreenY(l, wy - 1) == sy) {
      std::memcpy(out + static_cast<std::size_t>(wx0) * bpp, out - surface->pitch + wx0 * bpp,
                  static_cast<std::size_t>(wx1 - wx0) * bpp);
      continue;
    }
    const uint8_t* src = shown_.pixels.data() + static_cast<std::size_t>(sy) * kScreenWidth;
    if (bpp == 4) {
      auto* row = reinterpret_cast<uint32_t*>(out);
      for (int wx = wx0; wx < wx1; ++wx) row[wx] = mapped[src[column(wx)] & 15];
    } else {
      for (int wx = wx0; wx < wx1; ++wx) {
        const uint32_t v = mapped[src[column(wx)] & 15];
        if (bpp == 2) {
          const auto v16 = static_cast<uint16_t>(v);
          std::memcpy(out + static_cast<std::size_t>(wx) * 2, &v16, 2);
        } else {
          // Three or one bytes a pixel: the low bytes of the mapped value, in memory order.
          for (int k = 0; k < bpp; ++k)
            out[static_cast<std::size_t>(wx) * bpp + k] = static_cast<uint8_t>(
                SDL_BYTEORDER == SDL_LIL_ENDIAN ? v >> (8 * k) : v >> (8 * (bpp - 1 - k)));
        }
      }
    }
  }
  rects_.push_back({wx0, wy0, wx1 - wx0, wy1 - wy0});
}

namespace {

// Black around the picture; the picture itself is drawn over the rest, so the first frame does
// not write the whole window twice.
void FillMargins(SDL_Surface* surface, const PictureLayout& l) {
  const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
  const int right = l.left + l.width;
  const int bottom = l.top + l.height;
  const SDL_Rect bands[] = {{0, 0, surface->w, l.top},
                            {0, bottom, surface->w, surface->h - bottom},
                            {0, l.top, l.left, bottom - l.top},
                            {right, l.top, surface->w - right, bottom - l.top}};
  for (const SDL_Rect& band : bands)
    if (band.w > 0 && band.h > 0) SDL_FillRect(surface, &band, black);
}

}  // namespace

void WindowPicture::Show(SDL_Window* window, const Frame& frame) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  // The frame's rows hint speaks of the frame given before it: it holds when that one was taken.
  const bool hintHolds = tookLast_;
  tookLast_ = false;
  if (!surface) return;
  std::vector<SDL_Rect> changed;
  if (whole_ || !haveFrame_) {
    changed.push_back({0, 0, kScreenWidth, kScreenHeight});
  } else {
    changed = hintHolds ? ChangedRects(shown_, frame, frame.changedTop, frame.changedBottom)
                        : ChangedRects(shown_, frame);
  }
  tookLast_ = true;
  if (changed.empty()) return;
  if (changed.size() == 1 && changed[0].w == kScreenWidth && changed[0].h == kScreenHeight) {
    shown_ = frame;
  } else {
    shown_.colours = frame.colours;
    for (const SDL_Rect& r : changed)
      for (int y = r.y; y < r.y + r.h; ++y) {
        const std::size_t at = static_cast<std::size_t>(y) * kScreenWidth + r.x;
        std::memcpy(shown_.pixels.data() + at, frame.pixels.data() + at,
                    static_cast<std::size_t>(r.w));
      }
  }
  haveFrame_ = true;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  rects_.clear();
  if (whole_) {
    SetLayout(LayoutFor(surface->w, surface->h, fit_));
    FillMargins(surface, layout_);
  }
  for (const SDL_Rect& r : changed) Draw(surface, r);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (whole_) {
    SDL_UpdateWindowSurface(window);
    whole_ = false;
  } else if (!rects_.empty()) {
    SDL_UpdateWindowSurfaceRects(window, rects_.data(), static_cast<int>(rects_.size()));
  }
}

void WindowPicture::Refresh(SDL_Window* window) {
  whole_ = true;
  if (haveFrame_) {
    const Frame same = shown_;
    Show(window, same);
    return;
  }
  if (SDL_Surface* surface = SDL_GetWindowSurface(window))
    SetLayout(LayoutFor(surface->w, surface->h, fit_));
}

void WindowPicture::SetLayout(const PictureLayout& layout) {
  layout_ = layout;
  columnOf_.resize(static_cast<std::size_t>(layout.width));
  for (int i = 0; i < layout.width; ++i)
    columnOf_[static_cast<std::size_t>(i)] = static_cast<int16_t>(ScreenX(layout, layout.left + i));
}

}  // namespace zr
