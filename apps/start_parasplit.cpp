/*
 * Makes the converter whose start shows Parasplit's window through parasplit::Start.
 */
#include "apps/start_parasplit.h"

#include "app/tools/parasplit/frmpsp.h"

namespace apps {

Parasplit::Parasplit() : Converter([](ui::Application& app) { parasplit::Start(app); }) {}

} // namespace apps
