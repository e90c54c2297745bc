#pragma once
// Checks a window's controls against its design: order, captions and places in twips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace tools_test {

struct Place {
  ui::Control& control;
  std::string caption;   // labels and buttons; "" for text boxes
  int left, top, width, height;
};

inline std::string captionOf(const ui::Control& control) {
  if (auto* label = dynamic_cast<const ui::Label*>(&control)) return label->Caption();
  if (auto* button = dynamic_cast<const ui::CommandButton*>(&control)) return button->Caption();
  return "";
}

// The form holds exactly these controls, in this order.
inline void expectPlaces(const ui::Form& form, const std::vector<Place>& places) {
  ASSERT_EQ(form.Controls().size(), places.size());
  for (std::size_t i = 0; i < places.size(); ++i) {
    const Place& p = places[i];
    SCOPED_TRACE(p.control.Name());
    EXPECT_EQ(form.Controls()[i], &p.control);
    EXPECT_EQ(captionOf(p.control), p.caption);
    EXPECT_EQ(p.control.Left(), p.left);
    EXPECT_EQ(p.control.Top(), p.top);
    EXPECT_EQ(p.control.Width(), p.width);
    EXPECT_EQ(p.control.Height(), p.height);
  }
}

} // namespace tools_test
