/*
 * Makes tab-style buttons, wires their press action and owns them until abgeben() moves the whole
 * batch out.
 */
#include "ui/collection/Werkzeuge.h"

#include <utility>

#include "engine/gui/Button.h"
#include "ui/UiTheme.h"

namespace glimmaro {

Werkzeuge::Werkzeuge() = default;
Werkzeuge::~Werkzeuge() = default;

engine::Button* Werkzeuge::neu(const std::string& text, const char* name, double breite,
                               std::function<void()> aktion) {
    auto knopf = UiTheme::reiter(text, false);
    knopf->set_name(name);
    knopf->set_custom_minimum_size({breite, 60});
    knopf->set_meta("ton", "blaettern");
    knopf->pressed.connect(knopf.get(), std::move(aktion));
    knoepfe_.push_back(std::move(knopf));
    // The button sits on the heap, so this pointer stays good when the vector grows and after
    // abgeben() has moved the ownership on.
    return knoepfe_.back().get();
}

std::vector<std::unique_ptr<engine::Button>> Werkzeuge::abgeben() {
    return std::exchange(knoepfe_, {});
}

}  // namespace glimmaro
