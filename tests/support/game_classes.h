#pragma once
// The object classes the game loads, from the shared reference: the class lists (ground.tsv,
// aircraft.tsv) and the [Chiefs] and [Buildings] names of the reference missions. A [Chiefs]
// column name counts when its object is listed: Ships.X for ships.Ship$X, the single car
// Vehicles.X for vehicles.cars.Car$X and the single tank Armor.1-X for vehicles.tanks.Tank$X, as
// the reference missions pair Vehicles.GAZ67, Vehicles.OpelKadett and Armor.4-PzVIE with their
// objects.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace testing_support {

class GameClasses {
public:
  // False when the reference folder is not there.
  bool read(const std::filesystem::path& reference) {
    for (const char* list : {"ground.tsv", "aircraft.tsv"}) {
      std::ifstream classes(reference / "game-classes" / list);
      if (!classes) return false;
      std::string line;
      std::getline(classes, line);   // header
      while (std::getline(classes, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) known.insert(line.substr(0, line.find('\t')));
      }
    }
    for (const auto& entry : std::filesystem::directory_iterator(reference / "missions")) {
      if (entry.path().extension() != ".mis") continue;
      std::ifstream mission(entry.path());
      std::string line, section;
      while (std::getline(mission, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '[') {
          section = line;
          continue;
        }
        std::stringstream words(line);
        std::string label, name;
        words >> label >> name;
        if ((section == "[Chiefs]" || section == "[Buildings]") && !name.empty()) known.insert(name);
      }
    }
    return true;
  }

  bool knownClass(const std::string& name) const {
    if (known.count(name)) return true;
    auto after = [&](const std::string& prefix) { return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : ""; };
    if (auto ship = after("Ships."); !ship.empty()) return known.count("ships.Ship$" + ship) != 0;
    if (auto car = after("Vehicles."); !car.empty()) return known.count("vehicles.cars.Car$" + car) != 0;
    if (auto tank = after("Armor.1-"); !tank.empty()) return known.count("vehicles.tanks.Tank$" + tank) != 0;
    return false;
  }

  std::set<std::string> known;
};

} // namespace testing_support
