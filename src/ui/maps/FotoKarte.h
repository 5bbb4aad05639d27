#pragma once

// A framed photo: the frame picture over the whole card, the photo showing
// through its hole (reaching a little under the frame), the species name on
// the frame's plate and, when the player has a name, "photo by" below it.
// Takes no input. Also draws a card off screen as a picture for sharing.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/gui/Control.h"
#include "engine/image/Image.h"

namespace engine {
class Label;
class Texture;
class TextureRect;
}  // namespace engine

namespace glimmaro {

class FotoKarte final : public engine::Control {
public:
    // How far the photo reaches under the frame around the hole, as a
    // share of the card.
    static constexpr double UEBERSTAND = 0.012;
    static constexpr double OHNE_BILD_VERHAELTNIS = 1.5;
    static constexpr double SCHRIFT_ALLEIN = 0.42;
    static constexpr double SCHRIFT_MIT_NAME = 0.34;
    static constexpr double TAFEL_BREITE_NUTZBAR = 0.86;
    static constexpr int SCHRIFT_MIN = 10;
    static constexpr int SCHRIFT_MAX = 64;
    static constexpr int NAME_SCHRIFT_MIN = 9;
    static constexpr int BILD_BREITE = 1600;

    FotoKarte();

    std::shared_ptr<engine::Texture> foto;
    std::string rahmen_id;
    std::string beschriftung;

    // Takes the fields as they are now and lays the card out again.
    void auffrischen();
    // Width / height of the frame picture; 1.5 without one.
    double seitenverhaeltnis() const;

    engine::Label* beschriftung_zeile() const { return caption_.get(); }
    engine::Label* name_zeile() const { return owner_.get(); }
    engine::TextureRect* foto_bild() const { return foto_bild_.get(); }
    engine::TextureRect* rahmen_bild() const { return rahmen_bild_.get(); }
    engine::Control* foto_halter() const { return foto_halter_.get(); }

    // Draws a card of `breite` pixels wide (the frame's proportions) on the
    // share gradient, off screen under `eltern`, and hands the picture to
    // `fertig` two frames later; an empty picture when nothing could be
    // drawn. Nothing is handed over when `eltern` goes first.
    using Fertig = std::function<void(engine::Image)>;
    static void bild_rechnen(engine::Node& eltern, std::shared_ptr<engine::Texture> foto,
                             const std::string& rahmen_id, const std::string& beschriftung,
                             Fertig fertig, int breite = BILD_BREITE);

protected:
    void size_changed() override;

private:
    void anordnen();
    // The largest size from `start` down to `minimum` at which `text` fits
    // `breite`.
    static int passende_groesse(engine::Label& zeile, const std::string& text, int start,
                                int minimum, double breite);

    std::shared_ptr<engine::Texture> rahmen_textur_;
    engine::ObjectRef<engine::Control> foto_halter_;
    engine::ObjectRef<engine::TextureRect> foto_bild_;
    engine::ObjectRef<engine::TextureRect> rahmen_bild_;
    engine::ObjectRef<engine::Label> caption_;
    engine::ObjectRef<engine::Label> owner_;
};

}  // namespace glimmaro
