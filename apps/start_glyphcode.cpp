#include "apps/start_glyphcode.h"

#include "app/tools/glyphcode/form1.h"

namespace apps {

Glyphcode::Glyphcode() : app_(host_, dialogs_) { host_.attach(app_); }

void Glyphcode::start() {
  ui::guardEvent(app_, [&] { glyphcode::Start(app_); });
}

} // namespace apps
