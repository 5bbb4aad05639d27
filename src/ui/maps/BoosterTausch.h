#pragma once

// The small window in which the player trades food up: many small food for
// one pro food, two pro food for one feast. It shows the stock and one row
// per trade and keeps nothing of its own: every build reads stock, prices
// and caps from the game state, which also checks each trade again when it
// is pressed. Lies one layer above a parent that is itself a window layer.

#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/core/Signal.h"
#include "ui/services/DienstFenster.h"

namespace engine {
class Button;
class Label;
class VBoxContainer;
}  // namespace engine

namespace glimmaro {

class BoosterTausch final : public DienstFenster {
public:
    static constexpr int EBENE = 60;
    static constexpr engine::Color PANEL{0.05f, 0.19f, 0.28f, 0.97f};

    BoosterTausch();

    // Once, just before the window goes.
    engine::Signal<> geschlossen;

    void schliessen();

    // --- what the window shows, for tests -----------------------------------
    // The trade button of a target kind ("pro", "super").
    engine::Button* knopf(const std::string& ziel) const;
    // The count line of a kind in the stock row.
    engine::Label* vorrat(const std::string& art) const;
    engine::Label* hinweis() const;

protected:
    void enter_tree() override;
    void bauen() override;

private:
    void _inhalt();
    void _vorrat(engine::VBoxContainer& spalte);
    void _tauschzeile(engine::VBoxContainer& spalte, const char* ziel);
    void _hinweis(engine::VBoxContainer& spalte);
    void _tauschen(const std::string& ziel);

    engine::ObjectRef<engine::VBoxContainer> inhalt_;
};

}  // namespace glimmaro
