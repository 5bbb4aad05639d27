/*
 * Lays out a plinth and three square buttons on its plateaus, each holding a badge or the picture
 * and plus sign of an empty place. masse() works out sizes and positions from the screen and its
 * margins alone, and bauen() turns them into child elements. The first entry into the tree builds
 * for the parent's size; later a change of size empties the element and builds again. A press runs
 * one of the two callbacks, if it is set at that moment.
 */
#include "ui/menu/Sandbank.h"

#include <algorithm>

#include "core/Registry.h"
#include "core/SafeArea.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/StyleBoxEmpty.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "progression/Erfolge.h"
#include "ui/Bilder.h"
#include "ui/ErfolgOrden.h"
#include "ui/UiTheme.h"

namespace glimmaro {

using engine::Value;
using engine::Vec2;

namespace {

constexpr double kSchmal = 120;
constexpr double kSchmalGroesse = 130;
constexpr double kSchmalHebung = 120;
constexpr double kLuecke = 20;
constexpr double kPlatzRand = 0.12;

// Anchored to the top left, so that the offsets are plain coordinates within the parent.
void legen(engine::Control& c, Vec2 ecke, Vec2 groesse) {
    c.set_anchors_preset(engine::LayoutPreset::TopLeft);
    c.set_offsets(ecke.x, ecke.y, ecke.x + groesse.x, ecke.y + groesse.y);
}

}  // namespace

// Example without margins, 1920 x 1080: 1160 are free, s is capped at 170 and a badge measures
// 149.6. The plinth becomes 640 wide, as (149.6 + 20) / 0.265, and about 263 high, so neighbouring
// plateaus lie 169.6 apart: one badge plus the gap.
Sandbank::Masse Sandbank::masse(Vec2 ansicht, double links, double rechts, double unten) {
    Masse m;
    const double frei = ansicht.x - UNTEN_BELEGT - links - rechts;
    double s = std::clamp((frei - 36) / 3, 0.0, LIEBLING_GROESSE);
    // At a width of 1000 without margins s would be 68, so this branch takes 130 instead and a
    // badge measures 114.4.
    if (s < kSchmal) {
        // A narrow screen: smaller badges, lifted over the bottom buttons.
        s = std::min(kSchmalGroesse, (ansicht.x - 80) / 3.5);
        m.hebung = kSchmalHebung;
    }
    m.groesse = s * SANDBANK_MASS;
    const double p = (m.groesse + kLuecke) / SOCKEL_ABSTAND;
    m.sockel = {p, p * SOCKEL_VERHAELTNIS};
    // The middle plateau, not the picture's middle, sits on the screen's centre line. Only 0.76 of
    // the plinth's height counts upwards from the bottom margin; the two lifts then raise the
    // whole of it.
    m.sockel_ecke = {ansicht.x / 2 - p * SOCKEL_PLATEAUS[1],
                     ansicht.y - unten - 0.76 * m.sockel.y - m.hebung - SANDBANK_HOEHER};
    return m;
}

Sandbank::Sandbank() : engine::Control("sandbank") {
    set_offsets_preset(engine::LayoutPreset::FullRect);
    set_mouse_filter(engine::MouseFilter::Ignore);
}

engine::Control* Sandbank::platz(int i) const {
    return dynamic_cast<engine::Control*>(find_child("platz_" + std::to_string(i), false));
}

void Sandbank::enter_tree() {
    engine::Control::enter_tree();
    if (gebaut_)
        return;
    // Set before building, so that entering the tree again neither builds a second set nor
    // connects the resize handler twice.
    gebaut_ = true;
    bauen(parent_area().size);
    // A window of another shape keeps the plinth at the bottom of the screen.
    resized.connect(this, [this] {
        if (size() == gebaut_fuer_)
            return;
        // bauen() only adds children, so the old plinth and places have to go first.
        UiTheme::leeren(*this);
        bauen(size());
    });
}

void Sandbank::bauen(Vec2 ansicht) {
    // The resize handler compares with this size and skips a rebuild when nothing has changed.
    gebaut_fuer_ = ansicht;
    const auto* safe = Registry::get<SafeArea>();
    // Of the four margins the left, right and bottom ones are used, at 0, 2 and 3. Without a
    // SafeArea they are all zero.
    const auto r = safe ? safe->rand() : std::array<double, 4>{0, 0, 0, 0};
    const Masse m = masse(ansicht, r[0], r[2], r[3]);

    // Without the picture the plinth is left out, but the places keep the positions worked out for
    // it.
    if (Bilder::gibt_es(SOCKEL)) {
        auto* sockel = add_child<engine::TextureRect>(Bilder::laden(SOCKEL), "sockel");
        sockel->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
        sockel->set_stretch_mode(engine::TextureRect::Stretch::Scale);
        sockel->set_self_modulate(SANDBANK_TOENUNG);
        sockel->set_mouse_filter(engine::MouseFilter::Ignore);
        legen(*sockel, m.sockel_ecke, m.sockel);
    }

    const Value abzeichen = Erfolge::sandbank();
    const auto& liste = engine::as_list(abzeichen);
    const double s = m.groesse;
    for (int i = 0; i < 3; ++i) {
        auto knopf = std::make_unique<engine::Button>("", "platz_" + std::to_string(i));
        knopf->set_flat(true);
        knopf->set_focus_mode(engine::FocusMode::None);
        for (const char* zustand : {"normal", "hover", "pressed", "focus", "disabled"})
            knopf->add_theme_stylebox_override(zustand, std::make_shared<engine::StyleBoxEmpty>());
        // The point on which a badge stands: the button is centred over it and its lower edge
        // touches it.
        const Vec2 fuss{m.sockel_ecke.x + m.sockel.x * SOCKEL_PLATEAUS[i],
                        m.sockel_ecke.y + SOCKEL_STANDHOEHE * m.sockel.y};
        engine::Button* b = add_child(std::move(knopf));
        legen(*b, {fuss.x - s / 2, fuss.y - s}, {s, s});
        if (static_cast<std::size_t>(i) < liste.size()) {
            // The press handler outlives this call, so it captures its own Value instead of a
            // reference into the list.
            const Value stueck = liste[static_cast<std::size_t>(i)];
            auto orden = ErfolgOrden::fuer(stueck, true);
            orden->set_offsets_preset(engine::LayoutPreset::FullRect);
            b->add_child(std::move(orden));
            b->set_tooltip(Erfolge::name(stueck));
            b->pressed.connect(b, [this, stueck] {
                if (abzeichen_oeffnen)
                    abzeichen_oeffnen(stueck);
            });
        } else {
            leerer_platz(*b, s);
            b->set_tooltip(engine::tr("UI_PROFILE_FAVORITES_EMPTY"));
            b->pressed.connect(b, [this] {
                if (sammlung_oeffnen)
                    sammlung_oeffnen();
            });
        }
    }
}

void Sandbank::leerer_platz(engine::Control& knopf, double s) {
    if (Bilder::gibt_es(LEERER_PLATZ)) {
        // The small picture is chosen only if the place is small enough and such a picture exists.
        const bool klein = s <= UiTheme::SYMBOL_KLEIN_BIS && Bilder::gibt_es(LEERER_PLATZ, true);
        auto* bild =
            knopf.add_child<engine::TextureRect>(Bilder::laden(LEERER_PLATZ, klein), "leer");
        bild->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
        bild->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
        bild->set_mouse_filter(engine::MouseFilter::Ignore);
        bild->set_offsets_preset(engine::LayoutPreset::FullRect, kPlatzRand * s);
    }
    // For a place of 149.6 the plus gets a font size of 44, as the fraction is cut off.
    const int schrift = static_cast<int>(0.3 * s);
    auto* plus = knopf.add_child(UiTheme::body("+", PLUS, schrift));
    plus->set_name("plus");
    plus->set_outline(6, PLUS_RAND);
    plus->set_horizontal_alignment(engine::HAlign::Center);
    plus->set_vertical_alignment(engine::VAlign::Center);
    plus->set_mouse_filter(engine::MouseFilter::Ignore);
    plus->set_offsets_preset(engine::LayoutPreset::FullRect);
}

}  // namespace glimmaro
