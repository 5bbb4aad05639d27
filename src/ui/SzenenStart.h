#pragma once

// Debug builds: "--szene=ID[:VALUE]" opens one screen at start in place of
// the usual first screen, with VALUE as its hand-over (a biome, a tab), so
// that any screen can be looked at or screenshot headless. Each screen adds
// its entry to the table in SzenenStart.cpp.

#include <string>
#include <vector>

namespace glimmaro {

class SceneRouter;

class SzenenStart final {
public:
    static constexpr const char* kOption = "szene";

    SzenenStart() = delete;

    // Opens the screen that `angabe` names ("world_map", "level_map:korallenriff").
    // An unknown id or an unsafe value is logged and opens nothing: false.
    static bool oeffnen(SceneRouter& router, const std::string& angabe);
    // The ids the table knows, in table order.
    static std::vector<std::string> kennungen();
};

}  // namespace glimmaro
