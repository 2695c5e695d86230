// The picture in the window: the 640 × 480 indexed screen scaled onto the window's own surface,
// by a whole factor or to the largest 4:3 picture that fits, centred on black, and only the
// rectangles that changed sent to the screen.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/backend.h"

namespace zr {

// How the picture fills the window: by the largest whole factor, or (Fit) as the largest picture
// of the screen's 4:3 shape, each screen pixel a block of whole window pixels (blocks of two
// neighbouring sizes when the factor is not whole).
enum class PictureFit : uint8_t { WholeScale, Fit };

// Where the screen sits in a window of a given size.
struct PictureLayout {
  int scale = 1;          // the whole part of the window pixels per screen pixel
  int left = 0, top = 0;  // window pixel of screen pixel (0, 0); negative when cropped
  int width = kScreenWidth, height = kScreenHeight;  // the picture, in window pixels
};

// A window smaller than the screen takes the screen at scale 1, cropped, in either way.
PictureLayout LayoutFor(int windowWidth, int windowHeight, PictureFit fit = PictureFit::WholeScale);

// The first window column (row) of screen column x (row y), 0..640 (0..480); the block of x is
// [WindowX(x), WindowX(x + 1)).
int WindowX(const PictureLayout& l, int x);
int WindowY(const PictureLayout& l, int y);
// The screen column (row) whose block holds a window column (row); outside the picture, the
// nearest edge.
int ScreenX(const PictureLayout& l, int windowX);
int ScreenY(const PictureLayout& l, int windowY);

// Rectangles of screen pixels where two frames differ: for each band of rows, the columns from
// the first to the last difference; only rows in [top, bottom) are compared. A changed palette
// changes everything.
std::vector<SDL_Rect> ChangedRects(const Frame& before, const Frame& after, int top = 0,
                                   int bottom = kScreenHeight);

class WindowPicture {
 public:
  // Shows `frame`: only what differs from the frame on screen, or all of it after Invalidate.
  void Show(SDL_Window* window, const Frame& frame);
  // The window was exposed, resized or changed mode: the next Show draws everything.
  void Invalidate() { whole_ = true; }
  // How the next layouts fill the window; takes effect at the next whole drawing.
  void SetFit(PictureFit fit) {
    fit_ = fit;
    whole_ = true;
  }
  // Draws the frame on screen again, whole (after an expose or a mode change).
  void Refresh(SDL_Window* window);
  const PictureLayout& Layout() const { return layout_; }
  bool HasFrame() const { return haveFrame_; }

 private:
  void Draw(SDL_Surface* surface, const SDL_Rect& r);
  void SetLayout(const PictureLayout& layout);

  Frame shown_;             // the frame on screen
  bool haveFrame_ = false;  // shown_ holds a frame
  bool tookLast_ = false;   // shown_ is the frame last given to Show (its rows hint holds)
  bool whole_ = true;       // the next Show draws all of the window
  PictureLayout layout_;    // of the window's current size
  PictureFit fit_ = PictureFit::WholeScale;  // how layout_ is made
  std::vector<int16_t> columnOf_;            // screen column of each window column of layout_
  std::vector<SDL_Rect> rects_;              // window rectangles of one Show, reused
};

}  // namespace zr
