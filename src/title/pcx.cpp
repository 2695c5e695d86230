// Decoding of the 16-colour planar PCX picture onto the screen, plane by plane as the adapter's
// map mask writes them: the planes a picture leaves out keep what the screen had.
#include "title/pcx.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "platform/files.h"
#include "platform/graphics.h"

namespace zr {

namespace {

constexpr std::size_t kHeaderBytes = 128;
constexpr std::size_t kBlockBytes = 512;

// The header fields the decoder uses (little-endian words).
struct PcxHeader {
  int bitsPerPixel = 0;  // per plane; byte 3
  int firstRow = 0;      // Ymin; word at 6
  int lastRow = 0;       // Ymax; word at 10
  int planes = 0;        // byte 65
  int bytesPerLine = 0;  // per plane line; word at 66
};

PcxHeader ParseHeader(const std::array<uint8_t, kHeaderBytes>& h) {
  auto word = [&](std::size_t at) { return h[at] | (h[at + 1] << 8); };
  return PcxHeader{h[3], word(6), word(10), h[65], word(66)};
}

// NOTE: zero planes or zero bytes a line are accepted: they write nothing outside the buffers.
bool Supported(const PcxHeader& h) {
  return h.bitsPerPixel <= 1 && h.planes <= kPcxMaxPlanes &&
         h.bytesPerLine <= kPcxMaxBytesPerLine && h.lastRow >= h.firstRow &&
         h.lastRow - h.firstRow + 1 <= kPcxMaxRows;
}

// The file's bytes after the header, read in blocks; after its end every byte reads as 0.
class BlockReader {
 public:
  explicit BlockReader(std::FILE* file) : file_(file) {}
  uint8_t Next() {
    if (pos_ == length_) {
      if (ended_) return 0;
      length_ = std::fread(block_.data(), 1, block_.size(), file_);
      pos_ = 0;
      if (length_ < block_.size()) ended_ = true;
      if (length_ == 0) return 0;
    }
    return block_[pos_++];
  }

 private:
  std::FILE* file_;
  std::array<uint8_t, kBlockBytes> block_{};
  std::size_t length_ = 0;  // bytes of the current block
  std::size_t pos_ = 0;     // next byte of the block
  bool ended_ = false;      // a short block was read: nothing more to come
};

// Run-length decoding, one byte a call: C0h | n announces n copies of the next byte.
class RunDecoder {
 public:
  explicit RunDecoder(BlockReader& reader) : reader_(reader) {}
  uint8_t Next() {
    if (runLeft_ > 1) {
      --runLeft_;
      return runByte_;
    }
    const uint8_t b = reader_.Next();
    if (b < 0xC0) {
      runLeft_ = 1;
      return b;
    }
    // NOTE: a run of length 0 still gives its byte once.
    runLeft_ = b & 0x3F;
    runByte_ = reader_.Next();
    return runByte_;
  }

 private:
  BlockReader& reader_;
  int runLeft_ = 0;      // bytes of the current run still to give, this one included
  uint8_t runByte_ = 0;  // the byte of the current run
};

// Writes the first `planes` line buffers into screen row `row`: each plane sets its bit of the
// 640 pixels, the other bits stay.
void PutRow(Graphics& g, int row, int planes,
            const std::array<std::array<uint8_t, kPcxMaxBytesPerLine>, kPcxMaxPlanes>& lines) {
  const int written = (1 << planes) - 1;
  for (int x = 0; x < kScreenWidth; ++x) {
    const auto byte = static_cast<std::size_t>(x / 8);
    const int bit = 7 - x % 8;
    int index = g.GetPixel(x, row) & ~written;
    for (int p = 0; p < planes; ++p)
      index |= ((lines[static_cast<std::size_t>(p)][byte] >> bit) & 1) << p;
    g.PutPixel(x, row, index);
  }
}

}  // namespace

int LoadPcxFrom(Graphics& g, std::FILE* file) {
  std::array<uint8_t, kHeaderBytes> raw{};
  if (std::fread(raw.data(), 1, raw.size(), file) != raw.size())
    return std::ferror(file) && errno != 0 ? DosErrorFromErrno(errno) : kDosReadFault;
  const PcxHeader h = ParseHeader(raw);
  if (!Supported(h)) return kPcxUnsupported;

  // The picture goes onto the whole screen whatever the viewport; the painter state comes back.
  const ViewSettings view = g.GetViewSettings();
  const int cpX = g.GetX(), cpY = g.GetY();
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::On);

  BlockReader reader(file);
  RunDecoder decoder(reader);
  // NOTE: a line shorter than 80 bytes shows the rest of the buffer as the earlier lines left it.
  std::array<std::array<uint8_t, kPcxMaxBytesPerLine>, kPcxMaxPlanes> lines{};
  const int rows = h.lastRow - h.firstRow + 1;
  for (int row = 0; row < rows; ++row) {
    for (int p = 0; p < h.planes; ++p)
      for (int i = 0; i < h.bytesPerLine; ++i)
        lines[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)] = decoder.Next();
    PutRow(g, row, h.planes, lines);
  }

  g.SetViewPort(view.x1, view.y1, view.x2, view.y2, view.clip);
  g.MoveTo(cpX, cpY);
  return 0;
}

int LoadPcx(Graphics& g, const std::string& folder, std::string_view name) {
  const std::string path = ResolveName(folder, name);
  // A regular file only: a FIFO or a device under the picture's name is refused.
  int error = kDosOk;
  const int fd = OpenRegularFile(path, error);
  if (fd < 0) return error;
  std::FILE* file = fdopen(fd, "rb");
  if (!file) {
    close(fd);
    return kDosTooManyOpenFiles;
  }
  const int result = LoadPcxFrom(g, file);
  std::fclose(file);
  return result;
}

}  // namespace zr
