#pragma once

// How the running platform's services are reached: which phone system the
// game runs on, whether this is a debug build, and the identifiers of the
// advertising service and the maker's web site. The identifiers are
// settings of the packaged file "content/dienste.cfg", empty by default and
// never literals in the code. Registered by the start-up; without one the
// desktop's values (no phone, nothing set) hold.

#include <filesystem>
#include <string>

namespace engine {
class Os;
}  // namespace engine

namespace glimmaro {

class DienstEinstellungen final {
public:
    static constexpr const char* kName = "DienstEinstellungen";
    static constexpr const char* kDatei = "content/dienste.cfg";
    static constexpr const char* IOS = "ios";
    static constexpr const char* ANDROID = "android";

    // "ios", "android", or empty on every other system.
    std::string system;
    bool debug = false;

    struct Werbung {
        std::string app_ios;
        std::string app_android;
        std::string einheit_ios;
        std::string einheit_android;
        // The advertising network's test units, the only ones a debug build uses.
        std::string test_einheit_ios;
        std::string test_einheit_android;
    };
    Werbung werbung;
    std::string website;

    bool ios() const { return system == IOS; }
    bool android() const { return system == ANDROID; }
    bool telefon() const { return ios() || android(); }

    // The system and build kind of `os`, the identifiers of `datei` (the
    // packaged file when empty; a missing file leaves them empty).
    static DienstEinstellungen lesen(const engine::Os& os, std::filesystem::path datei = {});
    // The registered settings, else the desktop's.
    static const DienstEinstellungen& aktuell();
};

}  // namespace glimmaro
