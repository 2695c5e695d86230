// The planar PCX decoder: run-length decoding, plane writes, the header limits, and pictures
// written by an independent encoder (netpbm's ppmtopcx) and decoded by an independent decoder
// (pcxtoppm).
#include "title/pcx.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/files.h"
#include "title_fixture.h"

namespace zr::test {
namespace {

namespace fs = std::filesystem;
using Pixels = std::vector<uint8_t>;

Pixels ScreenOf(const Graphics& g) {
  return Pixels(g.Pixels(), g.Pixels() + kScreenWidth * kScreenHeight);
}

void PaintPattern(Graphics& g) {
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) g.PutPixel(x, y, (x / 3 + y * 5) % 16);
}

// A 128-byte header with the fields the decoder reads.
std::string Header(int bitsPerPixel, int yMin, int yMax, int planes, int bytesPerLine) {
  std::string h(128, '\0');
  h[0] = 0x0A;
  h[1] = 5;
  h[2] = 1;
  h[3] = static_cast<char>(bitsPerPixel);
  auto word = [&](int at, int v) {
    h[static_cast<std::size_t>(at)] = static_cast<char>(v & 0xFF);
    h[static_cast<std::size_t>(at) + 1] = static_cast<char>((v >> 8) & 0xFF);
  };
  word(6, yMin);
  word(8, 639);
  word(10, yMax);
  h[65] = static_cast<char>(planes);
  word(66, bytesPerLine);
  return h;
}

// LoadPcxFrom over the bytes of a file.
int LoadBytes(Graphics& g, const std::string& bytes) {
  std::FILE* f = std::tmpfile();
  EXPECT_NE(f, nullptr);
  if (!f) return -100;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  const int result = LoadPcxFrom(g, f);
  std::fclose(f);
  return result;
}

// Index x of a screen row.
int At(const Graphics& g, int x, int y) {
  return g.GetPixel(x, y);
}

TEST(Pcx, RunLengthDecoding) {
  Graphics g;
  g.InitGraph();
  // One plane, 8 bytes a line, one row: a run of five 07h, 3Fh once, a run of length 0 (its byte
  // once), and a run of one C3h byte.
  std::string body = "\xC5\x07\x3F\xC0\x81\xC1\xC3";
  ASSERT_EQ(LoadBytes(g, Header(1, 0, 0, 1, 8) + body), 0);
  const uint8_t expected[8] = {0x07, 0x07, 0x07, 0x07, 0x07, 0x3F, 0x81, 0xC3};
  for (int b = 0; b < 8; ++b)
    for (int bit = 0; bit < 8; ++bit)
      EXPECT_EQ(At(g, b * 8 + bit, 0) & 1, (expected[b] >> (7 - bit)) & 1) << b << " " << bit;
  // The row ends after 8 bytes: the rest of the line comes from the untouched buffer (0).
  for (int x = 64; x < kScreenWidth; ++x) ASSERT_EQ(At(g, x, 0), 0) << x;
}

TEST(Pcx, RunsGoOnAcrossPlanesAndRows) {
  Graphics g;
  g.InitGraph();
  // Four planes of 2 bytes, two rows: one run of 16 bytes FFh covers both rows.
  ASSERT_EQ(LoadBytes(g, Header(1, 0, 1, 4, 2) + "\xD0\xFF"), 0);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(At(g, x, y), 15) << x << " " << y;
  EXPECT_EQ(At(g, 16, 0), 0);
  EXPECT_EQ(At(g, 0, 2), 0);
}

TEST(Pcx, PlanesSetOneBitEachAndTheOthersStay) {
  Graphics g;
  g.InitGraph();
  g.SetFillStyle(FillStyle::Solid, 15);
  g.Bar(0, 0, 639, 479);
  // Two planes, 80 bytes a line, 3 rows: plane 0 all ones, plane 1 all zeros, in runs of 16.
  std::string body;
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 5; ++i) body += std::string("\xD0\xFF", 2);
    for (int i = 0; i < 5; ++i) body += std::string("\xD0\x00", 2);
  }
  ASSERT_EQ(LoadBytes(g, Header(1, 0, 2, 2, 80) + body), 0);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < kScreenWidth; x += 37) EXPECT_EQ(At(g, x, y), 0b1101) << x << " " << y;
  EXPECT_EQ(At(g, 0, 3), 15);
}

TEST(Pcx, PictureStartsAtTheTopWhateverItsFirstRow) {
  Graphics g;
  g.InitGraph();
  PaintPattern(g);
  const Pixels before = ScreenOf(g);
  // 350 rows of 4 zero planes, placed at rows 200..549 by the header.
  ASSERT_EQ(LoadBytes(g, Header(1, 200, 549, 4, 80)), 0);  // the body is all past the end: zeros
  const Pixels after = ScreenOf(g);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * kScreenWidth + x;
      ASSERT_EQ(after[i], y < 350 ? 0 : before[i]) << x << " " << y;
    }
}

TEST(Pcx, HeaderLimits) {
  struct Case {
    const char* what;
    std::string header;
    int result;
  } cases[] = {
      {"2 bits a pixel", Header(2, 0, 479, 4, 80), kPcxUnsupported},
      {"8 bits a pixel", Header(8, 0, 479, 1, 640), kPcxUnsupported},
      {"5 planes", Header(1, 0, 479, 5, 80), kPcxUnsupported},
      {"255 planes", Header(1, 0, 479, 255, 80), kPcxUnsupported},
      {"82 bytes a line", Header(1, 0, 479, 4, 82), kPcxUnsupported},
      {"65535 bytes a line", Header(1, 0, 479, 4, 65535), kPcxUnsupported},
      {"481 rows", Header(1, 0, 480, 4, 80), kPcxUnsupported},
      {"481 rows lower down", Header(1, 100, 580, 4, 80), kPcxUnsupported},
      {"last row above the first", Header(1, 10, 9, 4, 80), kPcxUnsupported},
      {"first row past the last word", Header(1, 65535, 0, 4, 80), kPcxUnsupported},
      {"all limits at once", Header(1, 0, 479, 4, 81), 0},
      {"one row", Header(1, 479, 479, 4, 80), 0},
      {"no planes", Header(1, 0, 479, 0, 80), 0},
      {"no bytes a line", Header(1, 0, 479, 4, 0), 0},
      {"0 bits a pixel", Header(0, 0, 9, 4, 80), 0},
      {"empty file", "", kDosReadFault},
      {"header cut short", Header(1, 0, 479, 4, 80).substr(0, 127), kDosReadFault},
  };
  for (const Case& c : cases) {
    Graphics g;
    g.InitGraph();
    PaintPattern(g);
    g.SetViewPort(10, 20, 300, 200, Clip::Off);
    g.MoveTo(5, 6);
    const Pixels before = ScreenOf(g);
    EXPECT_EQ(LoadBytes(g, c.header), c.result) << c.what;
    if (c.result != 0) {
      EXPECT_EQ(ScreenOf(g), before) << c.what;
    }
    const ViewSettings v = g.GetViewSettings();
    EXPECT_EQ(std::make_tuple(v.x1, v.y1, v.x2, v.y2, v.clip),
              std::make_tuple(10, 20, 300, 200, Clip::Off))
        << c.what;
    EXPECT_EQ(std::make_pair(g.GetX(), g.GetY()), std::make_pair(5, 6)) << c.what;
  }
}

TEST(Pcx, AMissingFileGivesItsError) {
  Graphics g;
  g.InitGraph();
  EXPECT_EQ(LoadPcx(g, ZR_FIXTURES, "nothing.pcx"), kDosFileNotFound);
}

// --- Pictures of the independent encoder -------------------------------------------------------

struct TempFolder {
  TempFolder() {
    path = fs::temp_directory_path() /
           ("zr-pcx-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(path);
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
  static inline int counter = 0;
};

bool HaveNetpbm() {
  return std::system(
             "command -v ppmtopcx >/dev/null 2>&1 && command -v pcxtoppm >/dev/null 2>&1") == 0;
}

// Index i as the grey 16i + 8: sixteen colours that netpbm keeps apart.
uint8_t GreyOf(int index) {
  return static_cast<uint8_t>(16 * index + 8);
}

void WritePpm(const fs::path& file, int w, int h, const std::vector<uint8_t>& indices) {
  std::ofstream out(file, std::ios::binary);
  out << "P6\n" << w << " " << h << "\n255\n";
  for (uint8_t i : indices)
    out.put(static_cast<char>(GreyOf(i)))
        .put(static_cast<char>(GreyOf(i)))
        .put(static_cast<char>(GreyOf(i)));
}

// Encodes indices with ppmtopcx, the palette fixing index order; false when the tool failed.
bool Encode(const fs::path& folder, int w, int h, const std::vector<uint8_t>& indices,
            const std::string& options) {
  std::vector<uint8_t> palette(16);
  for (int i = 0; i < 16; ++i) palette[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i);
  WritePpm(folder / "palette.ppm", 16, 1, palette);
  WritePpm(folder / "picture.ppm", w, h, indices);
  const std::string command = "ppmtopcx -palette='" + (folder / "palette.ppm").string() + "' " +
                              options + " '" + (folder / "picture.ppm").string() + "' > '" +
                              (folder / "picture.pcx").string() + "' 2>/dev/null";
  return std::system(command.c_str()) == 0;
}

// Runs of indices of random lengths, every index including those whose plane bytes reach C0h.
std::vector<uint8_t> Scene(int w, int h, uint32_t seed) {
  std::vector<uint8_t> v(static_cast<std::size_t>(w) * h);
  uint32_t s = seed;
  auto next = [&] { return s = s * 1664525u + 1013904223u; };
  std::size_t i = 0;
  while (i < v.size()) {
    const uint8_t colour = static_cast<uint8_t>(next() >> 28);
    std::size_t run = 1 + (next() >> 24) % ((next() >> 31) ? 3 : 200);
    for (; run > 0 && i < v.size(); --run) v[i++] = colour;
  }
  return v;
}

TEST(Pcx, DecodesWhatPpmtopcxWrites) {
  if (!HaveNetpbm()) GTEST_SKIP() << "netpbm is not installed";
  for (uint32_t seed : {1u, 2u, 3u}) {
    TempFolder t;
    const std::vector<uint8_t> scene = Scene(640, 480, seed);
    ASSERT_TRUE(Encode(t.path, 640, 480, scene, ""));
    Graphics g;
    g.InitGraph();
    PaintPattern(g);
    ASSERT_EQ(LoadPcx(g, t.path.string(), "PICTURE.PCX"), 0);  // names found ignoring case
    ASSERT_EQ(ScreenOf(g), scene) << seed;
  }
}

TEST(Pcx, NarrowAndShortPicturesOfPpmtopcx) {
  if (!HaveNetpbm()) GTEST_SKIP() << "netpbm is not installed";
  TempFolder t;
  // 320 × 350 placed at (100, 60) by the encoder: 40 bytes a line, rows 0..349 of the screen.
  const std::vector<uint8_t> scene = Scene(320, 350, 7);
  ASSERT_TRUE(Encode(t.path, 320, 350, scene, "-xpos=100 -ypos=60"));
  Graphics g;
  g.InitGraph();
  PaintPattern(g);
  const Pixels before = ScreenOf(g);
  ASSERT_EQ(LoadPcx(g, t.path.string(), "picture.pcx"), 0);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * kScreenWidth + x;
      const int expected = y >= 350  ? before[i]
                           : x < 320 ? scene[static_cast<std::size_t>(y) * 320 + x]
                                     : 0;  // past the line's 40 bytes: the untouched buffer
      ASSERT_EQ(At(g, x, y), expected) << x << " " << y;
    }
}

TEST(Pcx, TheShippedTitlePictureAsPcxtoppmReadsIt) {
  if (!HaveNetpbm()) GTEST_SKIP() << "netpbm is not installed";
  TempFolder t;
  const fs::path ppm = t.path / "title.ppm";
  const std::string command =
      "pcxtoppm '" + std::string(ZR_DATA) + "/planovia.pcx' > '" + ppm.string() + "' 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(ppm, std::ios::binary);
  std::string magic;
  int w = 0, h = 0, max = 0;
  in >> magic >> w >> h >> max;
  in.get();
  ASSERT_EQ(magic, "P6");
  ASSERT_EQ(w, 640);
  ASSERT_EQ(h, 480);
  std::vector<char> rgb(static_cast<std::size_t>(w) * h * 3);
  in.read(rgb.data(), static_cast<std::streamsize>(rgb.size()));
  ASSERT_TRUE(in);

  Graphics g;
  g.InitGraph();
  ASSERT_EQ(LoadPcx(g, ZR_DATA, "planovia.pcx"), 0);
  // pcxtoppm shows index k in the header's colour k, and the sixteen header colours differ.
  std::ifstream file(std::string(ZR_DATA) + "/planovia.pcx", std::ios::binary);
  std::vector<char> header(128);
  file.read(header.data(), 128);
  ASSERT_TRUE(file);
  std::set<uint32_t> distinct;
  auto paletteColour = [&](int k) {
    const auto at = static_cast<std::size_t>(16 + 3 * k);
    return (uint32_t(uint8_t(header[at])) << 16) | (uint32_t(uint8_t(header[at + 1])) << 8) |
           uint8_t(header[at + 2]);
  };
  for (int k = 0; k < 16; ++k) distinct.insert(paletteColour(k));
  ASSERT_EQ(distinct.size(), 16u);
  std::set<int> used;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3;
      const uint32_t colour = (uint32_t(uint8_t(rgb[i])) << 16) |
                              (uint32_t(uint8_t(rgb[i + 1])) << 8) | uint8_t(rgb[i + 2]);
      used.insert(At(g, x, y));
      ASSERT_EQ(colour, paletteColour(At(g, x, y))) << x << " " << y;
    }
  EXPECT_GE(used.size(), 8u);
  // A frame in index 15: the title sequence's flood fill from (1, 479) stops at once.
  EXPECT_EQ(At(g, 0, 0), 15);
  EXPECT_EQ(At(g, 1, 479), 15);
  EXPECT_EQ(At(g, 639, 240), 15);
}

}  // namespace
}  // namespace zr::test
