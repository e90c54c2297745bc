#pragma once
// The ground objects editor's words for the ground categories (app/common/groundcategories.h):
// the captions of its tabs and of the last tab's rows, and the row labels of the object kinds on
// the other tabs, as the window stores them.
#include <string>

namespace app {

// The caption of a category, a tab (0-7) or a row of the last tab (8-13): its name, each
// ampersand doubled so that the window shows it and marks no access key by it.
std::string GroundCategoryCaption(int category);
// The row label of an object kind of a category of tabs 0-7: the kind of slot k of each half.
const char* GroundKindLabel(int category, int kind);
// A caption as the window shows it: "&&" shows one ampersand.
std::string GroundCaptionShown(std::string caption);

} // namespace app
