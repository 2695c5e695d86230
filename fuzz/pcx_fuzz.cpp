// Fuzz target for the title picture's decoder: whatever the file holds, the answer is 0, the
// refusal or a read error; a refused file leaves the screen as it was, a decoded one touches only
// the rows its header names, and the painter state comes back.
#include <cstdio>
#include <vector>

#include "fuzz_support.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "title/pcx.h"

using namespace zr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;  // an empty file is the short header of any file under 128 bytes
  // One screen for the whole run, painted with a pattern that every row of a picture changes.
  static Graphics* g = [] {
    auto* graphics = new Graphics;
    graphics->InitGraph();
    return graphics;
  }();
  static int dirtyRows = kScreenHeight;  // rows the previous input may have written
  g->SetViewPort(0, 0, kScreenWidth - 1, kScreenHeight - 1, Clip::On);
  for (int y = 0; y < dirtyRows; ++y)
    for (int x = 0; x < kScreenWidth; ++x) g->PutPixel(x, y, (x / 3 + y * 5 + 1) % 16);
  static const std::vector<uint8_t> before(g->Pixels(), g->Pixels() + kScreenWidth * kScreenHeight);
  g->SetViewPort(10, 20, 300, 200, Clip::Off);
  g->MoveTo(5, 6);

  std::vector<uint8_t> copy(data, data + size);
  std::FILE* file = fmemopen(copy.data(), copy.size(), "rb");
  fuzz::Require(file != nullptr, "fmemopen");
  const int result = LoadPcxFrom(*g, file);
  std::fclose(file);

  fuzz::Require(result == 0 || result == kPcxUnsupported || result == kDosReadFault, "result");
  fuzz::Require(result != kDosReadFault || size < 128, "a full header reads");
  const ViewSettings v = g->GetViewSettings();
  fuzz::Require(v.x1 == 10 && v.y1 == 20 && v.x2 == 300 && v.y2 == 200 && v.clip == Clip::Off,
                "viewport back");
  fuzz::Require(g->GetX() == 5 && g->GetY() == 6, "current position back");
  // Rows past the picture's are never written (all of them when the file was refused).
  int rows = 0;
  if (result == 0) rows = (data[10] | (data[11] << 8)) - (data[6] | (data[7] << 8)) + 1;
  fuzz::Require(rows >= 0 && rows <= kScreenHeight, "row count");
  dirtyRows = rows;
  for (std::size_t i = static_cast<std::size_t>(rows) * kScreenWidth; i < before.size(); ++i)
    fuzz::Require(g->Pixels()[i] == before[i], "rows past the picture untouched");
  return 0;
}
