// Text of the graphics library: text settings, justification, the two fonts' metrics and their
// drawing.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/font8x8.h"
#include "platform/font_stroked.h"
#include "platform/graphics.h"

namespace zr {

namespace {

// Small font scale in pixels per font unit, per unit of size. Across: at size 4 every label fits
// the 6.2 pixels a character its box is sized for, once the tracking is taken off. Down:
// at size 4 the capitals are 6 pixels from top to baseline (7 rows), so that centred labels fit the
// 12-pixel boxes drawn for them with their descenders.
constexpr double kSmallScaleX = 0.0931;
constexpr double kSmallScaleY = 0.075;

int64_t Round(double v) {
  return std::llround(v);
}

int SmallCapitalRows(int size) {
  return static_cast<int>(Round((kStrokedBaseline - kStrokedCapitalTop) * kSmallScaleY * size)) + 1;
}

}  // namespace

void Graphics::SetTextStyle(Font font, TextDirection direction, int size) {
  text_.font = font;
  text_.direction = direction;
  text_.size = std::clamp(size, 1, 10);
}

void Graphics::SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical) {
  text_.horizontal = horizontal;
  text_.vertical = vertical;
}

void Graphics::SetTextSettings(const TextSettings& settings) {
  SetTextStyle(settings.font, settings.direction, settings.size);
  SetTextJustify(settings.horizontal, settings.vertical);
}

int Graphics::TextWidth(std::string_view text) const {
  int64_t width = 0;
  if (text_.font == Font::Default8x8) {
    width = static_cast<int64_t>(text.size()) * 8 * text_.size;
  } else {
    int64_t units = 0;
    for (char c : text) units += StrokedFontGlyph(static_cast<uint8_t>(c)).Advance();
    width = Round(static_cast<double>(units) * kSmallScaleX * text_.size);
  }
  return static_cast<int>(std::min<int64_t>(width, std::numeric_limits<int>::max()));
}

int Graphics::TextHeight(std::string_view) const {
  if (text_.font == Font::Default8x8) return 8 * text_.size;
  return SmallCapitalRows(text_.size);
}

void Graphics::OutTextXY(int x, int y, std::string_view text) {
  Touch();
  int64_t width = TextWidth(text);
  int64_t height = TextHeight(text);
  int64_t left = AbsX(x);
  int64_t top = AbsY(y);
  switch (text_.horizontal) {
    case HorizontalJustify::Left:
      break;
    case HorizontalJustify::Centre:
      left -= width / 2;
      break;
    case HorizontalJustify::Right:
      left -= width;
      break;
  }
  switch (text_.vertical) {
    case VerticalJustify::Top:
      break;
    case VerticalJustify::Centre:
      top -= height / 2;
      break;
    case VerticalJustify::Bottom:
      top -= height - 1;
      break;
  }
  if (text_.font == Font::Default8x8)
    DrawText8x8(left, top, text);
  else
    DrawTextSmall(left, top, text);
}

void Graphics::OutText(std::string_view text) {
  OutTextXY(GetX(), GetY(), text);
  if (text_.horizontal == HorizontalJustify::Left)
    cpX_ = std::min<int64_t>(cpX_ + TextWidth(text), std::numeric_limits<int>::max());
}

void Graphics::DrawText8x8(int64_t x, int64_t y, std::string_view text) {
  ClipRect clip = CurrentClip();
  int64_t n = text_.size;
  int64_t cellX = x;
  for (char c : text) {
    if (cellX > clip.right) break;
    if (cellX + 8 * n > clip.left) {
      const Glyph8x8& glyph = Font8x8Glyph(static_cast<uint8_t>(c));
      for (int64_t row = 0; row < 8; ++row)
        for (int64_t col = 0; col < 8; ++col)
          if ((glyph[static_cast<std::size_t>(row)] >> (7 - col)) & 1U)
            FillRect(clip, cellX + col * n, y + row * n, cellX + col * n + n - 1,
                     y + row * n + n - 1, colour_);
    }
    cellX += 8 * n;
  }
}

// Font units map to pixels from the glyph's origin on the pen: x = left + (pen + u) · sx,
// y = baseline + (v − kStrokedBaseline) · sy, rounded; the strokes are solid lines in the current
// colour, copied.
void Graphics::DrawTextSmall(int64_t x, int64_t y, std::string_view text) {
  ClipRect clip = CurrentClip();
  double sx = kSmallScaleX * text_.size;
  double sy = kSmallScaleY * text_.size;
  int64_t baseline = y + SmallCapitalRows(text_.size) - 1;
  WriteMode savedMode = writeMode_;
  writeMode_ = WriteMode::Copy;
  int64_t pen = 0;  // font units from the text's left edge
  for (char c : text) {
    const StrokedGlyph& glyph = StrokedFontGlyph(static_cast<uint8_t>(c));
    // The tracking comes off both sides of a glyph alike, so justified text stays centred.
    double originX = static_cast<double>(pen - glyph.left) - kStrokedTracking / 2.0;
    auto px = [&](double u) { return x + Round((originX + u) * sx); };
    auto py = [&](double v) { return baseline + Round((v - kStrokedBaseline) * sy); };
    // Glyphs wholly outside the clip are skipped; a few units of margin cover strokes that
    // reach past their bounds.
    constexpr int kMargin = 8;
    if (px(glyph.left - kMargin) > clip.right) break;
    if (px(glyph.right + kMargin) < clip.left) {
      pen += glyph.Advance();
      continue;
    }
    if (glyph.bitmap) {
      const Glyph8x8& bits = Font8x8Glyph(static_cast<uint8_t>(c));
      for (int row = 0; row < 8; ++row) {
        double top = kStrokedCapitalTop + row * kBitmapRowUnits;
        for (int col = 0; col < 8; ++col) {
          if (!((bits[static_cast<std::size_t>(row)] >> (7 - col)) & 1U)) continue;
          double l = col * kBitmapColumnUnits;
          FillRect(clip, px(l), py(top), std::max(px(l), px(l + kBitmapColumnUnits) - 1),
                   std::max(py(top), py(top + kBitmapRowUnits) - 1), colour_);
        }
      }
    } else {
      for (const auto& stroke : glyph.strokes) {
        if (stroke.size() == 1) {
          Plot(clip, px(stroke[0].x), py(stroke[0].y), colour_, WriteMode::Copy);
          continue;
        }
        for (std::size_t i = 1; i < stroke.size(); ++i)
          DrawLine(px(stroke[i - 1].x), py(stroke[i - 1].y), px(stroke[i].x), py(stroke[i].y),
                   kSolidPattern, 0, std::numeric_limits<int64_t>::max());
      }
    }
    pen += glyph.Advance();
  }
  writeMode_ = savedMode;
}

}  // namespace zr
