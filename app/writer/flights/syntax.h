#pragma once
// The game's mission syntax: every line is a section name "[Name]" or a key line, none empty,
// none with a control character or an undefined byte (a tab is a blank); lines end in CR LF, the
// last one may have none, and the blanks and tabs around a line's words mean nothing. Every key
// stands in a section, and each line is of a kind its section holds (app/common/missionlines.h);
// the mission's head [MAIN], its wing list and each wing's section and route stand once, or
// again with the same lines (the game reads the first). The game stops at a mission that breaks
// it.
//
// And what the game looks up between the sections: the wing list's wings with their sections
// and routes, the player's wing, the wings and objects that waypoints and objectives name, and
// the chief or wing of each route. A name that points at nothing stops the game too.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "app/common/outcome.h"

namespace app {

// A mission text split once into its lines and their words, for every check asked of it: a
// created mission is checked for its routes, its syntax and its names one after the other.
class MissionText {
public:
  explicit MissionText(std::string text);
  ~MissionText();
  MissionText(MissionText&&) noexcept;
  MissionText& operator=(MissionText&&) noexcept;

  const std::string& text() const;

  // The checks give the first fault found with its line ("line N") as the record, or none. The
  // fault names no file: the caller says which mission it checked.
  //
  // The first fault of the game's syntax.
  std::optional<Fault> syntaxFault() const;
  // The first name that points at nothing: each [Wing] entry has its section and a route; the
  // player flies a listed wing; a waypoint's target is a listed wing whose route has the waypoint
  // it names, or an object of [Chiefs] or [NStationary]; an objective names a wing, such an
  // object or a bridge of the map ("Bridge" and its number); "[X_Road]" is the route of a chief
  // X of [Chiefs] and "[X_Way]" the route of a listed wing X.
  std::optional<Fault> referenceFault() const;
  // The names that the mission's waypoints and objectives look up.
  std::set<std::string> namesReferredTo() const;
  // The route sections ("X_Road", without brackets) whose chief X the mission's [Chiefs] does not
  // hold.
  std::set<std::string> routesWithoutChief() const;

  // Leaves the sections named (without brackets) out of the text, each with all its lines; the
  // checks then see the mission without them.
  void leaveOut(const std::set<std::string>& sections);

private:
  struct Read;
  std::unique_ptr<Read> read_;
};

// Whether a section header opens the wing list: "[Wing]", "[wing]" or "[WING]".
bool IsWingList(std::string_view header);

// The checks of MissionText on a text read once for one of them.
std::optional<Fault> MissionSyntaxFault(const std::string& text);
std::optional<Fault> MissionReferenceFault(const std::string& text);
std::set<std::string> NamesReferredTo(const std::string& text);
std::set<std::string> RoutesWithoutChief(const std::string& text);

} // namespace app
