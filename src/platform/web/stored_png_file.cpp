// The screen as an indexed PNG for the browser build, which has no libpng: the rows go in
// deflate's stored blocks, a valid PNG that is merely not compressed.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/png_file.h"

namespace zr {

namespace {

// Builds a PNG in memory and hands it to ReplaceFileAtomically in one piece. WritePng gathers the
// header, palette and pixel rows as strings; the rows are wrapped as a zlib stream, and each part
// goes out as a chunk with its length and CRC. The two checksums differ: CRC-32 guards each chunk,
// Adler-32 the raw rows inside the stream.
uint32_t Crc32(std::string_view bytes, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (char b : bytes) crc = table[(crc ^ static_cast<uint8_t>(b)) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void Put32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

// The length counts the data alone, while the CRC covers the type and the data, which is why those
// two are joined first.
void Chunk(std::string& out, std::string_view type, std::string_view data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  std::string body(type);
  body += data;
  out += body;
  Put32(out, Crc32(body));
}

// A zlib stream of stored blocks (at most 65535 bytes each) with its Adler-32.
std::string StoredZlib(std::string_view raw) {
  std::string out = "\x78\x01";
  std::size_t at = 0;
  // The body runs at least once, so empty input still gets the final block a stream must end with.
  do {
    const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
    // Only the block that reaches the end of the input carries the final flag.
    out += static_cast<char>(at + n == raw.size() ? 1 : 0);
    out += static_cast<char>(n & 0xFF);
    out += static_cast<char>(n >> 8);
    // The length is repeated as its complement, low byte first like the length itself.
    out += static_cast<char>(~n & 0xFF);
    out += static_cast<char>((~n >> 8) & 0xFF);
    out.append(raw.substr(at, n));
    at += n;
  } while (at < raw.size());
  uint32_t a = 1, b = 0;
  for (char c : raw) {
    // Reducing at every byte keeps both sums below 65521, so they fit the two 16-bit halves joined
    // below.
    a = (a + static_cast<uint8_t>(c)) % 65521;
    b = (b + a) % 65521;
  }
  Put32(out, (b << 16) | a);
  return out;
}

}  // namespace

int WritePng(const std::string& path, const Frame& frame) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  Put32(header, kScreenWidth);
  Put32(header, kScreenHeight);
  // The explicit length 5 keeps the zero bytes, at which a plain literal would end.
  header += std::string("\x08\x03\x00\x00\x00", 5);  // 8-bit palette, no interlace
  Chunk(png, "IHDR", header);
  std::string palette;
  for (uint32_t c : frame.colours) {
    palette += static_cast<char>(c >> 16);
    palette += static_cast<char>(c >> 8);
    palette += static_cast<char>(c);
  }
  Chunk(png, "PLTE", palette);
  std::string raw;
  // One filter byte and 640 pixels a row make 307680 bytes, which StoredZlib splits into five
  // blocks.
  raw.reserve(static_cast<std::size_t>(kScreenWidth + 1) * kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) {
    raw += '\0';  // no filter
    const auto* row = frame.pixels.data() + static_cast<std::size_t>(y) * kScreenWidth;
    raw.append(reinterpret_cast<const char*>(row), kScreenWidth);
  }
  Chunk(png, "IDAT", StoredZlib(raw));
  Chunk(png, "IEND", "");
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return ReplaceFileAtomically(folder, name, png);
}

}  // namespace zr
