/*
 * Makes the converter whose start shows Glyphcode's window through glyphcode::Start.
 */
#include "apps/start_glyphcode.h"

#include "app/tools/glyphcode/form1.h"

namespace apps {

Glyphcode::Glyphcode() : Converter([](ui::Application& app) { glyphcode::Start(app); }) {}

} // namespace apps
