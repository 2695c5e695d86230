// Every form name fits inside its label in the small font.
#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "render/form_names.h"

namespace zr {
namespace {

TEST(FormLabel, EveryNameFitsInsideItsFrame) {
  Graphics g;
  g.InitGraph();
  g.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  for (int code = 1; code <= 52; ++code) {
    const std::string_view name = FormName(code);
    // The frame's sides stand at both ends of the label's width.
    EXPECT_LE(g.TextWidth(name), FormLabelWidth(name) - 1) << "form " << code << " " << name;
  }
}

}  // namespace
}  // namespace zr
