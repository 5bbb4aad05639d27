#pragma once

// The two catalogues of the beach house, laid into a window frame of the
// page: the styles of a finished area and the decoration pieces of a
// place, each one row of tiles that scrolls sideways when it is wider than
// the window, and the part payment with "pro" food that both offer. Holds
// no state: ownership, placement, balance and stock are read when a
// catalogue is built and checked again when a button is pressed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/io/Value.h"
#include "ui/menu/StrandhausBildschirm.h"

namespace engine {
class Button;
class Control;
class VBoxContainer;
}  // namespace engine

namespace glimmaro {

class GameState;
class StrandFenster;

class StrandKatalog final {
public:
    static constexpr double STIL_BREITE = 240;
    static constexpr double DEKO_BREITE = 160;
    static constexpr double REIHEN_ABSTAND = 12;

    using Fertig = std::function<void()>;

    StrandKatalog() = delete;

    // Fill `fenster` for one area or place of `seite`.
    static void stile(StrandhausBildschirm& seite, StrandFenster& fenster,
                      const std::string& bereich_id, const engine::Value& auswahl);
    static void deko(StrandhausBildschirm& seite, StrandFenster& fenster,
                     const std::string& platz_id);

    // `fertig` closes the catalogue and redraws the page after a purchase or choice.
    static std::unique_ptr<engine::Control> _stil_kachel(const engine::Value& eintrag,
                                                         const std::string& bereich_id,
                                                         Fertig fertig);
    static std::unique_ptr<engine::Control> _katalog_kachel(const engine::Value& stueck,
                                                            const std::string& platz_id,
                                                            StrandhausBildschirm::Lage lage,
                                                            Fertig fertig);
    // The offer under a tile; `freischaltbar` is asked before anything is
    // paid, `danach` runs once the food and the rest have been taken.
    static void _mit_pro_anbieten(engine::VBoxContainer& saeule, std::int64_t preis, double breite,
                                  std::function<bool()> freischaltbar, Fertig danach);

private:
    // What a tile sells, asked of the game state: a style or a piece.
    struct Ware {
        bool (GameState::*besitzt)(const std::string&) const;
        bool (GameState::*freischaltbar)(const std::string&) const;
        bool (GameState::*freischalten)(const std::string&);
        std::string id;
    };

    static engine::Control& reihe(StrandFenster& fenster);
    // The tile's button buys what is not owned yet (in shells, or in part
    // with "pro" food through the offer under it when `verkaeuflich`) and
    // then runs `nutzen`.
    static void anbieten(engine::VBoxContainer& saeule, engine::Button& knopf, const Ware& ware,
                         std::int64_t preis, bool verkaeuflich, double breite, Fertig nutzen);
};

}  // namespace glimmaro
