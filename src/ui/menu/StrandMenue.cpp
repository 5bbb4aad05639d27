/*
 * Puts two tappable things at the back of a menu: a beach page running as a bare backdrop and,
 * over it, a button with the vehicle's picture. A tap on either adds a full page to the same menu,
 * on top of both. The boat's rectangle depends on the drawn size of the backdrop, which is known
 * only after layout, so bauen creates the nodes first and a separate step places them, deferred
 * and again on resize.
 */
#include "ui/menu/StrandMenue.h"

#include <algorithm>

#include "core/AudioDirector.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/gui/StyleBoxEmpty.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "engine/render/TextureCache.h"
#include "ui/Bilder.h"
#include "ui/menu/Anstrich.h"
#include "ui/menu/HauptmenueWahl.h"
#include "ui/menu/StrandhausBildschirm.h"
#include "ui/menu/WerftBildschirm.h"

namespace glimmaro {

using engine::Vec2;

namespace {

void ton(const char* name) {
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton(name);
}

// The finished picture of the moored vehicle, when content names one that exists.
std::string boot_bild(const std::string& fahrzeug) {
    const auto* gs = Registry::get<GameState>();
    // An empty result stands for "no boat": no game state, no vehicle, or a picture name that
    // Bilder does not find.
    if (!gs || fahrzeug.empty())
        return {};
    const std::string name =
        engine::as_text(engine::member(gs->vehicle_data(fahrzeug), "bild_fertig"));
    return Bilder::inhalt_gibt_es(name, "Fahrzeug " + fahrzeug) ? name : std::string();
}

std::unique_ptr<engine::Button> boot_knopf(const std::string& fahrzeug, const std::string& bild) {
    auto knopf = std::make_unique<engine::Button>("", "boot");
    knopf->set_flat(true);
    knopf->set_focus_mode(engine::FocusMode::None);
    knopf->set_cursor_shape(engine::CursorShape::PointingHand);
    knopf->set_tooltip(engine::tr("UI_WERFT"));
    // The picture is taller than the button; clipping cuts off its lower fifth, the part below the
    // waterline.
    knopf->set_clip_contents(true);
    knopf->add_theme_stylebox_override("focus", std::make_shared<engine::StyleBoxEmpty>());
    auto* pic = knopf->add_child<engine::TextureRect>(Bilder::laden(bild), "bild");
    pic->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    pic->set_stretch_mode(engine::TextureRect::Stretch::Scale);
    pic->set_flip_h(true);
    // The picture fills the button, so it must let the tap through to it.
    pic->set_mouse_filter(engine::MouseFilter::Ignore);
    pic->set_material(Anstrich::material(fahrzeug, Anstrich::gewaehlt(fahrzeug)));
    return knopf;
}

}  // namespace

StrandMenue::Platz StrandMenue::platz(const StrandhausBildschirm& kulisse, Vec2 bild) {
    // Example: a backdrop of 2000 x 1000 with its corner at 0,0 and a picture of 400 x 200 give a
    // width of 170 and a full height of 85. The button is 170 x 68 and sits at 1275, 232, so that
    // its bottom edge lies on BOOT_ORT at 1360, 300.
    const double breite = kulisse._kulisse_masz().x * BOOT_BREITE;
    const double hoehe = breite * bild.y / std::max(bild.x, 1.0);
    const Vec2 wasser = kulisse._kulisse_punkt(BOOT_ORT);
    return {
        wasser - Vec2{breite / 2, SICHTBAR * hoehe}, {breite, SICHTBAR * hoehe}, {breite, hoehe}};
}

StrandMenue::Teile StrandMenue::bauen(engine::Control& menue, std::function<void()> zurueck) {
    Teile teile;
    auto neu = std::make_unique<StrandhausBildschirm>();
    // Set before add_child, because the page reads the flag while it builds itself on entering the
    // tree.
    neu->nur_kulisse = true;
    StrandhausBildschirm* kulisse = menue.add_child(std::move(neu));
    menue.move_child(kulisse, 0);
    teile.kulisse = engine::ObjectRef<StrandhausBildschirm>(kulisse);
    kulisse->angetippt.connect(kulisse, [&menue, zurueck] {
        ton("fenster_auf");
        auto seite = std::make_unique<StrandhausBildschirm>();
        seite->zurueck = zurueck;
        menue.add_child(std::move(seite));
    });

    const std::string fahrzeug = HauptmenueWahl::boot_am_strand();
    const std::string bild = boot_bild(fahrzeug);
    const auto pixel = bild.empty() ? std::nullopt : engine::TextureCache::picture_size(bild);
    // Without a pixel size no rectangle can be worked out, so the menu keeps the backdrop alone.
    if (!pixel)
        return teile;
    engine::Button* boot = menue.add_child(boot_knopf(fahrzeug, bild));
    menue.move_child(boot, 1);
    teile.boot = engine::ObjectRef<engine::Button>(boot);
    boot->pressed.connect(boot, [&menue, fahrzeug, zurueck] {
        ton("fenster_auf");
        auto werft = std::make_unique<WerftBildschirm>();
        werft->vehicle_id = fahrzeug;
        werft->zurueck = zurueck;
        menue.add_child(std::move(werft));
    });

    // Runs later than this function, so it holds references that can be tested and a copy of the
    // picture size.
    const auto setzen = [k = teile.kulisse, b = teile.boot, groesse = *pixel] {
        if (!k || !b)
            return;
        const Platz p = platz(*k, groesse);
        b->set_anchors_preset(engine::LayoutPreset::TopLeft);
        b->set_offsets(p.position.x, p.position.y, p.position.x + p.knopf.x,
                       p.position.y + p.knopf.y);
        if (auto* pic = dynamic_cast<engine::Control*>(b->find_child("bild", false))) {
            pic->set_anchors_preset(engine::LayoutPreset::TopLeft);
            pic->set_offsets(0, 0, p.bild.x, p.bild.y);
        }
    };
    // Once the frame has laid the backdrop out, and after every change of size.
    if (auto* tree = menue.get_tree())
        tree->call_deferred(boot, setzen);
    kulisse->resized.connect(boot, [setzen] { setzen(); });
    return teile;
}

}  // namespace glimmaro
