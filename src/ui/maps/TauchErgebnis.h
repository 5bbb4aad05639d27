#pragma once

// The screen after a dive: what the dive booked (stars, points, shells,
// prism shells, missions, diver level, season bonus, photos and new
// species), a video offer for food, and the ways on: the same level again,
// the next level (both straight into the dive), the level map or the main
// menu. It awards nothing itself; it counts the dive for the rating prompt
// and saves. Its only input is the router's last dive result.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/gui/Control.h"
#include "engine/io/Value.h"

namespace engine {
class Button;
class Texture;
class VBoxContainer;
}  // namespace engine

namespace glimmaro {

class ErgebnisSterne;
class SceneRouter;
class WorldData;

class TauchErgebnis final : public engine::Control {
public:
    // Places in the best-of row.
    static constexpr int BESTE_ANZAHL = 3;
    static constexpr double SCHMAL_UNTER = 1400;
    static constexpr double FUSS_HOEHE = 88;
    static constexpr int FUSS_SCHRIFT_MAX = 28;
    static constexpr int FUSS_SCHRIFT_MIN = 18;
    static constexpr double FOTO_HOEHE = 150;
    // A photo whose picture the album is still writing is looked for again
    // this often, for this long.
    static constexpr double NACHSEHEN_ABSTAND = 0.25;
    static constexpr double NACHSEHEN_BIS = 20.0;
    static constexpr double MUSCHEL_TON = 1.0;
    static constexpr double SPAETER = 1.6;
    static constexpr double EINBLENDEN = 0.4;

    TauchErgebnis();
    ~TauchErgebnis() override;

    // The scene root the router opens.
    static std::unique_ptr<engine::Node> erstellen(SceneRouter& router);

    // The weak point of a photo entry, translated.
    static std::string schwachpunkt(const engine::Value& entry);
    // Per species the entry with the most points (the first of equals),
    // most points first.
    static std::vector<engine::Value> beste(const engine::Value& photos);

    const engine::Value& record() const { return record_; }
    const std::string& naechstes_level() const { return naechstes_; }
    ErgebnisSterne* sterne() const { return sterne_.get(); }
    engine::Button* knopf(const std::string& name) const;
    // The photo panels, in the record's order.
    engine::Control* foto_panel(int nummer) const;
    bool zeigt_foto(int nummer) const;
    // Photos whose picture is still awaited.
    int wartet_auf() const { return static_cast<int>(wartend_.size()); }

protected:
    void enter_tree() override;
    void process(double delta) override;

private:
    struct Foto {
        int nummer = 0;
        std::string pfad;
        std::string beschriftung;
        engine::ObjectRef<engine::Control> panel;
        engine::ObjectRef<engine::VBoxContainer> inhalt;
        std::shared_ptr<engine::Texture> textur;
        bool da = false;
    };

    void bauen();
    void spalten(engine::Control& zeile);
    void mitte(engine::VBoxContainer& liste);
    void sternzeile(engine::VBoxContainer& liste);
    void levelzeile(engine::VBoxContainer& liste);
    void punktezeile(engine::VBoxContainer& liste);
    void futterzeile(engine::VBoxContainer& liste);
    void bestenreihe(engine::VBoxContainer& liste);
    void auftraege(engine::VBoxContainer& liste);
    void fotos(engine::VBoxContainer& liste);
    void foto_panel_bauen(engine::VBoxContainer& liste, const engine::Value& foto, int nummer);
    bool foto_zeigen(Foto& foto);
    void videoangebot(engine::VBoxContainer& spalte);
    void fuss(engine::Control& spalte);
    engine::Button* fussknopf(engine::Control& reihe, const char* name, const std::string& text,
                              int aussehen);
    void klaenge();
    void bewertung();

    void foto_oeffnen(const Foto& foto);
    void sterne_info();
    void gesperrt_zeigen();
    // Runs one way on; the footer's buttons are scene buttons, so every
    // later press does nothing.
    static void weiter(const std::function<void(SceneRouter&)>& weg);

    int text_groesse() const;
    double bild_breite() const;

    engine::Value record_ = engine::Value::object();
    std::shared_ptr<const WorldData> welt_;
    std::string naechstes_;
    bool gebaut_ = false;
    bool schmal_ = false;
    std::vector<Foto> fotos_;
    std::vector<int> wartend_;
    double nachsehen_ = 0.0;
    double gewartet_ = 0.0;
    engine::ObjectRef<ErgebnisSterne> sterne_;
    engine::ObjectRef<engine::Control> fuss_;
};

}  // namespace glimmaro
