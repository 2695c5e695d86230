// A small rasteriser of strokes: lines with the program's 16-pixel dash patterns, arcs by angle
// steps, perspective arcs by chords as the help window draws them.
#include "common/preview.h"

#include <png.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace zr::tools {
namespace {

// Paints six views and two perspective drawings into one in-memory canvas, then encodes it as a
// PNG. WritePreviewPng gives each drawing a cell and passes the cell's middle as its origin;
// DrawEntity turns a stroke's kind into a pen and hands it to DrawLine or DrawArc, while
// DrawPerspectiveSet breaks its arcs into lines. The pen goes by reference and counts pixels, so a
// dash pattern runs on along a stroke. Clipping is to the whole canvas, not to the cell.
constexpr int kCell = 214;  // one view: about 103 pixels around its origin
// Two of these stacked take 540 of the 642 rows that three view cells give, so kHeight depends on
// kCell alone.
constexpr int kPerspectiveCell = 270;
constexpr int kWidth = 4 * kCell + kPerspectiveCell;
constexpr int kHeight = 3 * kCell;

using Rgb = std::array<uint8_t, 3>;
// Colours of the working screen, from 6-bit levels.
constexpr Rgb Level(int r, int g, int b) {
  // Integer division: level 21 gives 85, 42 gives 170 and 63 the full 255.
  return {uint8_t(r * 255 / 63), uint8_t(g * 255 / 63), uint8_t(b * 255 / 63)};
}
constexpr Rgb kContour = Level(0, 0, 0), kThin = Level(21, 21, 63), kHidden = Level(0, 42, 0),
              kAxis = Level(0, 42, 42), kPaper = Level(63, 63, 63), kFrame = Level(54, 54, 56),
              kPerspective = Level(0, 0, 42);

struct Canvas {
  std::vector<Rgb> px = std::vector<Rgb>(kWidth * kHeight, kPaper);
  void Put(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) px[y * kWidth + x] = c;
  }
};

struct Pen {
  Rgb colour;
  uint16_t pattern;  // bit 15 first, one bit a pixel
  int step = 0;
  // Called once for each pixel of the path, drawn or blank; passing over the blank ones would
  // stall the pattern at its first 0 bit.
  bool Next() {
    bool on = (pattern >> (15 - (step % 16))) & 1;
    ++step;
    return on;
  }
};

// Bresenham's method with an integer error term; both end pixels belong to the line. A line of no
// length puts one pixel and stops.
void DrawLine(Canvas& c, int x0, int y0, int x1, int y1, Pen& pen) {
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0), sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    if (pen.Next()) c.Put(x0, y0, pen.colour);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

void DrawArc(Canvas& c, int ox, int oy, int cx, int cy, int r, double a1, double a2, Pen& pen) {
  // An arc through angle 0 gets its end one turn on: 270 to 90 is drawn as 270 to 450. Equal
  // angles give a full turn.
  if (a2 <= a1) a2 += 360;
  int lastX = 1 << 30, lastY = 0;
  // About two samples to a pixel of arc length, so that no gaps appear: a full circle of radius 50
  // takes 628.
  int n = std::max(8, int((a2 - a1) * M_PI / 180 * r * 2));
  for (int i = 0; i <= n; ++i) {
    double a = (a1 + (a2 - a1) * i / n) * M_PI / 180;
    int x = ox + cx + int(std::lround(r * std::cos(a))),
        y = oy - cy - int(std::lround(r * std::sin(a)));
    // Neighbouring samples often round to the same pixel; taking it once keeps the dashes at their
    // length in pixels.
    if (x == lastX && y == lastY) continue;
    if (pen.Next()) c.Put(x, y, pen.colour);
    lastX = x, lastY = y;
  }
}

void DrawEntity(Canvas& c, int ox, int oy, const PlvEntity& e) {
  // The style repeats every four kinds from 241: kind 246 gives 5 % 4 = 1, hidden.
  int cls = (e.kind() - 241) % 4;  // 0 axis, 1 hidden, 2 thin, 3 contour
  static const Rgb colours[] = {kAxis, kHidden, kThin, kContour};
  // The axis pattern is 5 on, 2 off, 2 on, 2 off, 5 on, so repeats join into dashes of 10; the
  // hidden one is 3 off, 5 on.
  static const uint16_t patterns[] = {0xF99F, 0x1F1F, 0xFFFF, 0xFFFF};
  Pen pen{colours[cls], patterns[cls]};
  if (e.IsLine()) {
    // Strokes have y upwards and the canvas downwards, hence the minus signs.
    DrawLine(c, ox + e.w[1], oy - e.w[2], ox + e.w[3], oy - e.w[4], pen);
  } else if (e.IsCircle()) {
    DrawArc(c, ox, oy, e.w[1], e.w[2], e.w[3], 0, 360, pen);
  } else if (e.IsArc()) {
    DrawArc(c, ox, oy, e.w[1], e.w[2], e.w[3], e.w[4], e.w[5], pen);
  }
}

void DrawFrame(Canvas& c, int x0, int y0, int w, int h) {
  Pen pen{kFrame, 0xFFFF};
  DrawLine(c, x0, y0, x0 + w - 1, y0, pen);
  DrawLine(c, x0 + w - 1, y0, x0 + w - 1, y0 + h - 1, pen);
  DrawLine(c, x0 + w - 1, y0 + h - 1, x0, y0 + h - 1, pen);
  DrawLine(c, x0, y0 + h - 1, x0, y0, pen);
}

// The help window's drawing of one set: chords of the step table, screen y down.
void DrawPerspectiveSet(Canvas& c, int ox, int oy, const std::vector<PlvItem>& items) {
  Pen pen{kPerspective, 0xFFFF};
  for (std::size_t k = 0; k < items.size(); ++k) {
    const PlvItem& it = items[k];
    // A 99 marks an arc: this item holds its start angle, end angle and plane, the item before it
    // the radius and centre. The branch below therefore draws no line for an item that a 99
    // follows.
    if (it[0] == 99 && k > 0) {
      const PlvItem& centre = items[k - 1];
      int r = centre[1];
      int step = r >= 51 ? 8 : r >= 31 ? 10 : r >= 21 ? 15 : r >= 9 ? 20 : 30;
      // Planes 1, 2 and 3 turn the flattened circle by 0, 60 and 120 degrees.
      double phi = (it[3] - 1) * M_PI / 3;
      auto point = [&](double a, int& x, int& y) {
        double px = r * std::cos(a * M_PI / 180), py = 0.58 * r * std::sin(a * M_PI / 180);
        // Rounded here and again after the turn; a single rounding at the end could move a point
        // by a pixel.
        double rx = std::round(px), ry = std::round(py);
        if (it[3] != 1) {
          double qx = rx * std::cos(phi) - ry * std::sin(phi),
                 qy = rx * std::sin(phi) + ry * std::cos(phi);
          rx = std::round(qx), ry = std::round(qy);
        }
        x = ox + centre[2] + int(rx), y = oy + centre[3] + int(ry);
      };
      for (int a = it[1]; a < it[2]; a += step) {
        int x1, y1, x2, y2;
        point(a, x1, y1);
        point(a + step, x2, y2);
        DrawLine(c, x1, y1, x2, y2, pen);
      }
    } else if (k + 1 >= items.size() || items[k + 1][0] != 99) {
      DrawLine(c, ox + it[0], oy + it[1], ox + it[2], oy + it[3], pen);
    }
  }
}

}  // namespace

bool WritePreviewPng(const PlvFile& file, const std::string& path, std::string& error) {
  Canvas c;
  // First-angle layout around the front view: below above it, left view on the right, right view
  // on the left, rear view at the far right, top view below.
  static const int places[6][2] = {{1, 1}, {1, 2}, {2, 1}, {1, 0}, {0, 1}, {3, 1}};  // F O G U D A
  for (int v = 0; v < 6; ++v) {
    // Column and row to pixels: the rear view at {3, 1} starts at (642, 214), with its origin 107
    // further each way.
    int x0 = places[v][0] * kCell, y0 = places[v][1] * kCell;
    DrawFrame(c, x0, y0, kCell, kCell);
    for (const PlvEntity& e : file.views[v]) DrawEntity(c, x0 + kCell / 2, y0 + kCell / 2, e);
  }
  for (int s = 0; s < 2; ++s) {
    int x0 = 4 * kCell, y0 = s * kPerspectiveCell;
    DrawFrame(c, x0, y0, kPerspectiveCell, kPerspectiveCell);
    DrawPerspectiveSet(c, x0 + kPerspectiveCell / 2, y0 + kPerspectiveCell / 2,
                       file.perspectives[s]);
  }

  FILE* fp = std::fopen(path.c_str(), "wb");
  if (!fp) return (error = "cannot write"), false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this point, so it must be set before the calls that
  // write.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(fp);
    return (error = "PNG encoding failed"), false;
  }
  png_init_io(png, fp);
  png_set_IHDR(png, info, kWidth * 2, kHeight * 2, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<uint8_t> row(kWidth * 2 * 3);
  // Halving both indices reads each canvas pixel for two columns and two rows, which makes the PNG
  // 2252 x 1284.
  for (int y = 0; y < kHeight * 2; ++y) {
    for (int x = 0; x < kWidth * 2; ++x)
      for (int k = 0; k < 3; ++k) row[x * 3 + k] = c.px[(y / 2) * kWidth + x / 2][k];
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(fp);
  return true;
}

}  // namespace zr::tools
