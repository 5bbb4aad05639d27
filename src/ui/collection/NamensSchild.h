#pragma once

// The player's name on the profile's wooden plate, edited in place. What the
// player types is stored, trimmed, when the entry is confirmed or the field
// loses the focus; a name the player did not touch is never written back,
// so a longer name from the game service stays whole.

#include "engine/core/ObjectRef.h"
#include "engine/gui/PanelContainer.h"

namespace engine {
class LineEdit;
}  // namespace engine

namespace glimmaro {

class NamensSchild final : public engine::PanelContainer {
public:
    static constexpr const char* BILD = "profil_namensschild";
    static constexpr double RAND = 300;
    static constexpr double EINZUG = 40;
    static constexpr double OBEN = 16;
    static constexpr double HOEHE = 104;
    static constexpr int SCHRIFT = 36;
    static constexpr int SCHRIFT_LEER = 26;

    explicit NamensSchild(double breite);

    engine::LineEdit* feld() const { return feld_.get(); }
    // The stored "profil"."name"; empty when there is none.
    static std::string gespeichert();

private:
    void groesse_anpassen();
    void speichern();

    engine::ObjectRef<engine::LineEdit> feld_;
    // Set by the player's own edits only, cleared once they are stored.
    bool bearbeitet_ = false;
};

}  // namespace glimmaro
