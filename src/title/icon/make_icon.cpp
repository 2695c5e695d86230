// Draws the program's icon with its own logo screen, taken off a headless screen and scaled down
// to the usual icon sizes: the panel with the emblem and the names, or the emblem's sheet alone
// at the small sizes.
// Usage: make_icon FOLDER SIZE...  (writes FOLDER/SIZE/planovia.png for each size)
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "title/colour_table.h"
#include "title/logo_screen.h"
#include "toolkit/ui.h"

namespace {

// The panel of the logo screen, and its drawing sheet with the frame around it.
constexpr int kPanelX = 170, kPanelY = 90, kPanelSize = 300;
constexpr int kSheetX1 = 188, kSheetY1 = 106, kSheetX2 = 451, kSheetY2 = 292;
constexpr int kGrey = 7;
// Below this size the names cannot be read: the icon is the sheet alone on the panel's grey.
constexpr int kSheetOnlyBelow = 128;

// A square of the screen the icon is made from; outside the sheet, a sheet-only square is grey.
struct Source {
  int x, y, side;  // the square
  bool sheetOnly;  // only the sheet is taken
  uint32_t At(const zr::Frame& frame, int sx, int sy) const {
    const int px = x + sx, py = y + sy;
    const bool outside = px < kSheetX1 || px > kSheetX2 || py < kSheetY1 || py > kSheetY2;
    if (sheetOnly && outside) return frame.colours[kGrey];
    const uint8_t index = frame.pixels[static_cast<std::size_t>(py) * zr::kScreenWidth + px];
    return frame.colours[index & 15];
  }
};

Source SourceFor(int size) {
  if (size >= kSheetOnlyBelow) return {kPanelX, kPanelY, kPanelSize, false};
  const int side = kSheetX2 - kSheetX1 + 1;
  return {kSheetX1, (kSheetY1 + kSheetY2 + 1) / 2 - side / 2, side, true};
}

// The square scaled to size × size RGBA. Each icon pixel is the average of the screen pixels it
// covers, drawn towards the darkest of them, so that one-pixel lines stay visible when small.
std::vector<uint8_t> Scaled(const zr::Frame& frame, int size) {
  const Source src = SourceFor(size);
  std::vector<uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int x1 = x * src.side / size, x2 = (x + 1) * src.side / size;
      const int y1 = y * src.side / size, y2 = (y + 1) * src.side / size;
      unsigned sum[3] = {0, 0, 0}, n = 0, darkest = ~0U;
      uint32_t darkestColour = 0;
      for (int sy = y1; sy < y2; ++sy)
        for (int sx = x1; sx < x2; ++sx) {
          const uint32_t c = src.At(frame, sx, sy);
          const unsigned r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
          sum[0] += r;
          sum[1] += g;
          sum[2] += b;
          ++n;
          if (r + g + b < darkest) {
            darkest = r + g + b;
            darkestColour = c;
          }
        }
      uint8_t* p = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      for (int k = 0; k < 3; ++k) {
        const unsigned average = (sum[k] + n / 2) / n;
        const unsigned dark = (darkestColour >> (16 - 8 * k)) & 0xFF;
        p[k] = static_cast<uint8_t>((dark * 2 + average + 1) / 3);
      }
      p[3] = 0xFF;
    }
  return rgba;
}

bool WriteRgbaPng(const std::string& path, const std::vector<uint8_t>& rgba, int size) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(size);
  image.height = static_cast<png_uint_32>(size);
  image.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_icon FOLDER SIZE...\n");
    return 2;
  }
  zr::HeadlessBackend backend{{}, ""};
  zr::Platform platform{backend};
  zr::Ui ui{platform};
  platform.graphics.InitGraph();
  zr::ApplyColourTable(platform.graphics);
  zr::DrawLogoScreen(ui);
  const zr::Frame frame = platform.ComposeFrame();
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > kPanelSize) {
      std::fprintf(stderr, "make_icon: size %s is not 16..%d\n", argv[i], kPanelSize);
      return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / argv[i];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string path = (folder / "planovia.png").string();
    if (!WriteRgbaPng(path, Scaled(frame, size), size)) {
      std::fprintf(stderr, "make_icon: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
