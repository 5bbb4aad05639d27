#pragma once

// The window that explains the star goals of one level: the points each
// gold star needs, what each prism stage needs, where the player stands on
// each, and which of the species the prism stages ask for are still missing
// and which are already photographed here. It only reads.

#include <memory>
#include <string>
#include <vector>

#include "content/WorldData.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Signal.h"
#include "ui/services/DienstFenster.h"

namespace engine {
class Control;
class VBoxContainer;
}  // namespace engine

namespace glimmaro {

class FishSpecies;

class SterneInfo final : public DienstFenster {
public:
    static constexpr int EBENE = 60;
    static constexpr engine::Color PANEL{0.05f, 0.19f, 0.28f, 0.97f};
    static constexpr engine::Color HAKEN{0x7e / 255.0f, 0xe0 / 255.0f, 0xa0 / 255.0f, 1.0f};
    static constexpr engine::Color UNBEKANNT_TON{0.3f, 0.42f, 0.5f, 1.0f};
    static constexpr double LEITER_BREITE = 520;
    static constexpr double ARTEN_BREITE = 600;
    static constexpr engine::Vec2 ZELLE{132, 84};
    // The smallest size a long name shrinks to before it may break inside a word.
    static constexpr int NAME_KLEINSTE = 12;
    static constexpr engine::Vec2 STERNBILD{140, 38};

    SterneInfo();

    // Set by the opener before adding the window.
    std::shared_ptr<const WorldData> world;
    engine::Signal<> geschlossen;

    void schliessen();

    // What the window reads when it is built: the species the prism stages
    // ask for, split by whether they were photographed in this level, each
    // sorted by rarity, then name; and the level's phantom.
    struct Arten {
        std::vector<std::shared_ptr<const FishSpecies>> fehlen;
        std::vector<std::shared_ptr<const FishSpecies>> da;
        std::shared_ptr<const FishSpecies> phantom;
        bool phantom_da = false;
    };
    static Arten arten(const WorldData& welt);
    // The height of both lists in a view `hoehe` high.
    static double listen_hoehe(double hoehe);

    // --- what the window shows, for tests -----------------------------------
    engine::VBoxContainer* leiter() const { return leiter_.get(); }
    engine::VBoxContainer* artenliste() const { return arten_.get(); }

protected:
    void bauen() override;

private:
    void _leiter(engine::VBoxContainer& spalte);
    void _leiterzeile(engine::VBoxContainer& spalte, int sterne, bool prisma,
                      const std::string& text, const std::string& notiz, bool erreicht);
    void _artenliste(engine::VBoxContainer& spalte);
    void _raster(engine::VBoxContainer& spalte, const char* name,
                 const std::vector<std::shared_ptr<const FishSpecies>>& arten,
                 const std::shared_ptr<const FishSpecies>& phantom);
    void _zelle(engine::Control& raster, const std::shared_ptr<const FishSpecies>& art,
                bool fotografiert, bool verborgen);

    engine::ObjectRef<engine::VBoxContainer> leiter_;
    engine::ObjectRef<engine::VBoxContainer> arten_;
    std::vector<std::string> fotografiert_;
};

}  // namespace glimmaro
