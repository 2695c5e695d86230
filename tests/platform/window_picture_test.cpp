// The window picture: the whole-factor layout, the changed rectangles, and the window surface
// matching the screen pixel for pixel after whole and partial updates (SDL's dummy driver).
#include "platform/sdl/window_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zr {
namespace {

TEST(WindowPicture, LayoutIsTheLargestWholeScaleCentred) {
  struct Case {
    int w, h, scale, left, top;
  };
  for (const Case& c :
       {Case{640, 480, 1, 0, 0}, Case{1280, 960, 2, 0, 0}, Case{1920, 1080, 2, 320, 60},
        Case{1919, 1440, 2, 319, 240}, Case{600, 400, 1, -20, -40}}) {
    const PictureLayout l = LayoutFor(c.w, c.h);
    EXPECT_EQ(l.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_EQ(l.left, c.left) << c.w << "x" << c.h;
    EXPECT_EQ(l.top, c.top) << c.w << "x" << c.h;
  }
}

// Fit: the largest 4:3 picture, centred; every window pixel of the picture belongs to exactly one
// screen pixel's block, the blocks tile the picture in order with whole sizes that differ by at
// most one, and a pointer on any window pixel maps back to the screen pixel drawn there.
TEST(WindowPicture, FitLayoutTilesThePictureAndMapsThePointerBack) {
  struct Case {
    int w, h, width, height, left, top;
  } cases[] = {
      {1366, 768, 1024, 768, 171, 0},   {1280, 1024, 1280, 960, 0, 32},
      {1920, 1080, 1440, 1080, 240, 0}, {1280, 960, 1280, 960, 0, 0},
      {800, 600, 800, 600, 0, 0},       {1023, 767, 1020, 765, 1, 1},
      {600, 400, 640, 480, -20, -40},  // smaller than the screen: scale 1, cropped
  };
  for (const Case& c : cases) {
    const PictureLayout l = LayoutFor(c.w, c.h, PictureFit::Fit);
    const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
    EXPECT_EQ(l.width, c.width) << what;
    EXPECT_EQ(l.height, c.height) << what;
    EXPECT_EQ(l.left, c.left) << what;
    EXPECT_EQ(l.top, c.top) << what;
    EXPECT_EQ(l.width * 3, l.height * 4) << what << ": the shape is kept";
    auto tiles = [&](int screen, int size, int origin, auto windowOf, auto screenOf) {
      EXPECT_EQ(windowOf(l, 0), origin) << what;
      EXPECT_EQ(windowOf(l, screen), origin + size) << what;
      const int small = size / screen;
      for (int s = 0; s < screen; ++s) {
        const int block = windowOf(l, s + 1) - windowOf(l, s);
        ASSERT_TRUE(block == small || block == small + 1) << what << " pixel " << s;
        for (int w = windowOf(l, s); w < windowOf(l, s + 1); ++w)
          ASSERT_EQ(screenOf(l, w), s) << what << " window pixel " << w;
      }
      EXPECT_EQ(screenOf(l, origin - 5), 0) << what << ": the margin before maps to the edge";
      EXPECT_EQ(screenOf(l, origin + size + 5), screen - 1) << what << ": and the one after";
    };
    tiles(kScreenWidth, l.width, l.left, WindowX, ScreenX);
    tiles(kScreenHeight, l.height, l.top, WindowY, ScreenY);
  }
  // Whole scale keeps square blocks of the factor.
  const PictureLayout whole = LayoutFor(1366, 768);
  EXPECT_EQ(whole.width, 640);
  EXPECT_EQ(ScreenX(whole, whole.left + 639), 639);
  EXPECT_EQ(WindowX(whole, 1) - WindowX(whole, 0), 1);
}

TEST(WindowPicture, ChangedRectsCoverEveryDifferenceAndLittleElse) {
  Frame a, b;
  EXPECT_TRUE(ChangedRects(a, b).empty());
  // Two pointer cells far apart give two small rectangles.
  for (int y = 100; y < 116; ++y)
    for (int x = 200; x < 216; ++x) b.pixels[static_cast<std::size_t>(y) * kScreenWidth + x] = 7;
  b.pixels[static_cast<std::size_t>(479) * kScreenWidth + 639] = 1;
  const auto rects = ChangedRects(a, b);
  int area = 0;
  for (const SDL_Rect& r : rects) area += r.w * r.h;
  EXPECT_LE(area, 16 * 32 + 1);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * kScreenWidth + x;
      if (a.pixels[i] == b.pixels[i]) continue;
      bool covered = false;
      for (const SDL_Rect& r : rects)
        covered |= x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
      ASSERT_TRUE(covered) << x << "," << y;
    }
  // Only the rows asked for are compared, from within a band: the cell at rows 100..115 seen
  // from row 105 on, the pixel at row 479 left out.
  const auto some = ChangedRects(a, b, 105, 479);
  ASSERT_EQ(some.size(), 1u);
  EXPECT_EQ(some[0].x, 200);
  EXPECT_EQ(some[0].y, 105);
  EXPECT_EQ(some[0].w, 16);
  EXPECT_EQ(some[0].h, 11);
  // A palette change changes everything.
  b = a;
  b.colours[3] = 0x123456;
  const auto all = ChangedRects(a, b);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].w * all[0].h, kScreenWidth * kScreenHeight);
}

class WindowPictureOnSurface : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("t", 0, 0, 1300, 980, 0);  // scale 2, a 10-pixel border
    ASSERT_TRUE(window_) << SDL_GetError();
  }
  void TearDown() override {
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  // Every window pixel is the colour of its screen pixel, black around the picture.
  void ExpectShows(const Frame& f) {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->format->BytesPerPixel, 4);
    for (int wy = 0; wy < s->h; ++wy)
      for (int wx = 0; wx < s->w; ++wx) {
        const uint32_t v = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(s->pixels) + static_cast<std::size_t>(wy) * s->pitch)[wx];
        uint8_t r = 0, g = 0, b = 0;
        SDL_GetRGB(v, s->format, &r, &g, &b);
        const uint32_t rgb = (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
        uint32_t want = 0;
        if (fitted_) {
          // The fitted picture of 1300×980: 1300 wide, 975 high, 2 rows of black above.
          if (wy >= 2 && wy < 2 + 975)
            want = f.colours[f.pixels[static_cast<std::size_t>((wy - 2 + 1) * 480 - 1) / 975 *
                                          kScreenWidth +
                                      static_cast<std::size_t>((wx + 1) * 640 - 1) / 1300]];
        } else {
          const int x = (wx - 10) / 2, y = (wy - 10) / 2;
          if (wx >= 10 && wy >= 10 && x < kScreenWidth && y < kScreenHeight)
            want = f.colours[f.pixels[static_cast<std::size_t>(y) * kScreenWidth + x]];
        }
        ASSERT_EQ(rgb, want) << "window pixel " << wx << "," << wy;
      }
  }
  SDL_Window* window_ = nullptr;
  bool fitted_ = false;  // ExpectShows looks for the fitted picture
};

TEST_F(WindowPictureOnSurface, WholeAndPartialUpdatesShowTheScreenExactly) {
  Frame f;
  for (int i = 0; i < 16; ++i) f.colours[static_cast<std::size_t>(i)] = 0x111111U * i;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      f.pixels[static_cast<std::size_t>(y) * kScreenWidth + x] = static_cast<uint8_t>((x ^ y) & 15);
  WindowPicture picture;
  picture.Refresh(window_);
  EXPECT_EQ(picture.Layout().scale, 2);
  picture.Show(window_, f);
  ExpectShows(f);
  // A pointer-sized change at an edge, and a single pixel.
  for (int y = 470; y < kScreenHeight; ++y)
    for (int x = 630; x < kScreenWidth; ++x)
      f.pixels[static_cast<std::size_t>(y) * kScreenWidth + x] = 9;
  f.pixels[5 * kScreenWidth + 3] = 15;
  picture.Show(window_, f);
  ExpectShows(f);
  // A frame that says which rows changed since the one before is drawn from those rows.
  for (int x = 0; x < 16; ++x) f.pixels[static_cast<std::size_t>(300) * kScreenWidth + x] = 1;
  f.changedTop = 290;
  f.changedBottom = 306;
  picture.Show(window_, f);
  ExpectShows(f);
  // An expose draws the same picture again.
  picture.Refresh(window_);
  ExpectShows(f);
}

// The window's surface may hold anything (a resize keeps old pixels): a whole Show makes the
// four bands around the picture black, and the picture covers the rest.
TEST_F(WindowPictureOnSurface, AWholeShowBlackensEverythingAroundThePicture) {
  Frame f;
  for (int i = 0; i < 16; ++i) f.colours[static_cast<std::size_t>(i)] = 0x0F0F0FU * i + 0x102030U;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      f.pixels[static_cast<std::size_t>(y) * kScreenWidth + x] = static_cast<uint8_t>((x + y) & 15);
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  ASSERT_TRUE(s);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 255, 255));
  WindowPicture picture;
  picture.Refresh(window_);
  picture.Show(window_, f);
  ExpectShows(f);
}

// Fitted, blocks of one or two window pixels cover 1300×975; changes land on the right blocks.
TEST_F(WindowPictureOnSurface, AFittedPictureShowsTheScreenInItsBlocks) {
  Frame f;
  for (int i = 0; i < 16; ++i) f.colours[static_cast<std::size_t>(i)] = 0x111111U * i;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      f.pixels[static_cast<std::size_t>(y) * kScreenWidth + x] = static_cast<uint8_t>((x ^ y) & 15);
  WindowPicture picture;
  picture.SetFit(PictureFit::Fit);
  picture.Refresh(window_);
  EXPECT_EQ(picture.Layout().width, 1300);
  fitted_ = true;
  picture.Show(window_, f);
  ExpectShows(f);
  for (int y = 300; y < 316; ++y)
    for (int x = 201; x < 217; ++x) f.pixels[static_cast<std::size_t>(y) * kScreenWidth + x] = 9;
  f.pixels[479 * kScreenWidth + 639] = 15;
  picture.Show(window_, f);
  ExpectShows(f);
}

}  // namespace
}  // namespace zr
