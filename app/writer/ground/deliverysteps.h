#pragma once
// The file steps of a delivery into the game's folder, each named, so that a failure reports
// what was being done and why it failed, and the delivery stops at that step. The files copied
// and deleted change together at commit(): until then the game's folder is as it was, and when
// one file cannot be replaced every file stays as it was.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/outcome.h"
#include "app/writer/creation.h"
#include "app/common/traps.h"
#include "platform/files/rewrite.h"

namespace app::delivery {

class Steps {
public:
  explicit Steps(const DeliveryContext& context) : context_(context), files_(std::make_unique<files::FileSet>()) {}

  // Runs the steps, or the fault of the one that failed: the step as its record ("copying "a" to
  // "b""), the cause as its reason (which names the file the system named). A run-time or file
  // system error stops the steps; anything else is no failure of the delivery and passes.
  Done run(const std::function<void()>& body);

  // Makes a folder of the game folder with every missing folder on the way.
  void makeFolder(const std::string& folder);
  // Deletes the plain files of a folder, but for those that the steps copy anew; its
  // sub-folders stay.
  void emptyFolder(const std::string& folder);
  // Copies a file over any file of the target's name; a target with the same bytes stays as it is.
  void copy(const std::string& from, const std::string& to);
  void remove(const std::string& file);
  // Puts every copy in its place and deletes what goes, all in one step (while a change
  // gathers, they join it).
  void commit();
  // A step that gives a value.
  template <class F>
  auto value(const std::string& what, F&& f) {
    std::optional<decltype(f())> made;
    TrappedWith([&] { made.emplace(f()); }, [&](const std::exception& error) { fail("reading " + what, error); });
    return std::move(*made);
  }
  // Whether the failure was a folder name in the umlaut spelling that could not be made where
  // the plain spelling can.
  bool failedOnSpelling() const { return spelling_; }
  // The failure box, which fails the creation: the headline, the step that failed and its cause.
  void reportFailure(const std::string& headline, const Fault& fault) const;
  // A step's fault as its box tells it: "The error came up while " the step, ":", and the cause
  // (the system's reason and the file) on a line of its own.
  static std::string told(const Fault& fault);

  // The cause of a failure as the user reads it.
  static std::string causeOf(const std::exception& error);

private:
  // Ends the steps with the fault of the one that failed, which run() gives.
  [[noreturn]] void fail(const std::string& doing, const std::exception& error);
  bool plainSpellingWorks(const std::string& folder) const;

  const DeliveryContext context_;   // a copy: a command may hand the program itself
  bool spelling_ = false;
  std::unique_ptr<files::FileSet> files_;
  std::vector<std::string> removals_;
};

} // namespace app::delivery
