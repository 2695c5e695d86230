// PNG output of screen frames through libpng.
#include "platform/png_file.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>

#include "platform/files.h"

namespace zr {

int WritePng(const std::string& path, const Frame& frame) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return DosErrorFromErrno(errno);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return kDosWriteFault;
  }
  // libpng reports errors by longjmp; nothing with a destructor lives across this point.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return kDosWriteFault;
  }
  png_init_io(png, f);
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
  return std::fclose(f) == 0 ? kDosOk : kDosWriteFault;
}

}  // namespace zr
