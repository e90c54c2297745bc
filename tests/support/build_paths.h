#pragma once
// Where this build's folders lie. They are set when the build is configured, in the one generated
// source file of the support library (build_paths.cpp.in): a compile line that named them would
// differ from one checkout's build to the next, and the compiler cache could then serve no build
// of the same sources in another folder.
#include <filesystem>

namespace testing_support {

// The checkout: the sources, the shipped data/ and the golden files.
const std::filesystem::path& SourceFolder();
// The program folder the build assembles.
const std::filesystem::path& BuiltProgramFolder();
// The game's reference files where the build found them (see reference.h for the one in use).
const std::filesystem::path& ConfiguredReferenceFolder();
// Where the tests leave what a person may look at: window pictures, listings.
const std::filesystem::path& TestOutputFolder();

} // namespace testing_support
