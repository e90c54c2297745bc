#pragma once
// Who made the program and where to find him: the Help menu's web item, the About text.
namespace app::maker {

inline constexpr const char* kAuthor = "Velkarin";
inline constexpr const char* kWebAddress = "http://www.aldevrone.example/";
inline constexpr const char* kEmail = "velkarin@aldevrone.example";

} // namespace app::maker
