/*
 * Builds the ground editor's captions and labels: a category caption copies the category's name
 * with each ampersand doubled, kind labels come from a fixed table, and GroundCaptionShown undoes
 * the doubling for display.
 */
#include "app/editors/ground/groundcaptions.h"

#include <array>
#include <vector>

#include "app/common/groundcategories.h"

namespace app {

std::string GroundCategoryCaption(int category) {
  std::string caption;
  // Copies the name one character at a time, so a name "A&B" gives "A&&B".
  for (const char* at = GroundCategories()[category].name; *at != '\0'; ++at) {
    caption += *at;
    if (*at == '&') caption += '&';
  }
  return caption;
}

const char* GroundKindLabel(int category, int kind) {
  // In the order of each category's slot codes.
  static const std::array<std::vector<const char*>, 8> labels{{
      {"Vehicles", "Vehicles w/ AA Guns", "Armoured Cars", "Convoy", "Convoy w/ AA Guns"},
      {"Light Tanks", "Medium Tanks", "Heavy Tanks", "Self-Prop. Artillery", "AA Battery Tanks"},
      {"Landing Vehicles", "Small Boats && Ships", "Submarines", "Medium Ships/Destr.", "Large Ships/Cruisers",
       "Battleships", "Carriers && Runways"},
      {"Trains", "Trains w/ AA Guns"},
      {"Fighters", "Ground-Attack", "Bombers", "Gliders", "Seaplanes", "Transport", "Reconnaissance"},
      {"Light Tanks", "Medium Tanks", "Heavy Tanks", "Self-Prop. Artillery", "AA Battery", "Field Artillery",
       "Armoured Cars", "Rocket Launcher"},
      {"Floating Person/Pilot", "Landing Vehicles", "Small Boats && Ships", "Submarines", "Medium Ships/Destr.",
       "Large Ships/Cruisers", "Battleships", "Carriers && Runways"},
      {"Train Wagons", "Vehicles", "Artillery", "AA Battery", "Armoured Cars", "Self-Prop. Artillery", "Ballons",
       "Tanks"},
  }};
  // at() throws std::out_of_range for a category outside 0-7 or a kind past its row; category 3,
  // for instance, accepts only kinds 0 and 1.
  return labels.at(static_cast<std::size_t>(category)).at(static_cast<std::size_t>(kind));
}

std::string GroundCaptionShown(std::string caption) {
  // The search resumes one past the kept ampersand, so "&&&&" becomes "&&" rather than "&".
  for (std::size_t at = caption.find("&&"); at != std::string::npos; at = caption.find("&&", at + 1)) caption.erase(at, 1);
  return caption;
}

} // namespace app
