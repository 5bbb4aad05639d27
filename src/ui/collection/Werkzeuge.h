#pragma once

// The tool buttons of a collection tab, held until the collection takes
// them into its header: tab-style buttons in the inactive look that play
// the page-turning sound. The tab keeps the button to relabel it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
}  // namespace engine

namespace glimmaro {

class Werkzeuge final {
public:
    Werkzeuge();
    ~Werkzeuge();

    // A new tool `breite` px wide that runs `aktion` when pressed.
    engine::Button* neu(const std::string& text, const char* name, double breite,
                        std::function<void()> aktion);
    // Every tool made so far, once; later calls give none.
    std::vector<std::unique_ptr<engine::Button>> abgeben();

private:
    std::vector<std::unique_ptr<engine::Button>> knoepfe_;
};

}  // namespace glimmaro
