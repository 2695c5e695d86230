// PNG output of screen frames through libpng, written atomically.
#include "platform/png_file.h"

#include <png.h>

#include <csetjmp>
#include <string>

#include "platform/files.h"

namespace zr {

namespace {

void AppendToString(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}

void NoFlush(png_structp) {}

// The PNG bytes of `frame` in `out`; false when libpng fails (out of memory).
bool EncodePng(const Frame& frame, std::string& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  // libpng reports errors by longjmp; nothing with a destructor is made across this point.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, &AppendToString, &NoFlush);
  png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    palette[i].red = static_cast<png_byte>(frame.colours[i] >> 16);
    palette[i].green = static_cast<png_byte>(frame.colours[i] >> 8);
    palette[i].blue = static_cast<png_byte>(frame.colours[i]);
  }
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  for (int y = 0; y < kScreenHeight; ++y) {
    png_write_row(png, frame.pixels.data() + static_cast<std::size_t>(y) * kScreenWidth);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

int WritePng(const std::string& path, const Frame& frame) {
  std::string bytes;
  if (!EncodePng(frame, bytes)) return kDosWriteFault;
  // Made whole in memory, then put in place atomically: a full disk or a missing folder leaves
  // no empty or cut file behind, and the error says which it was.
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty()) return kDosInvalidName;
  return ReplaceFileAtomically(folder, name, bytes);
}

}  // namespace zr
