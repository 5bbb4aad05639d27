/*
 * Builds a window of two scrolling columns from one level's data and the player's save: on the
 * left a ladder of gold and prism rows, on the right the species as picture cells. bauen takes the
 * list of photographed species once into fotografiert_, then _leiter and _artenliste fill their
 * columns from it and from arten. Rows come from _leiterzeile, grids from _raster and cells from
 * _zelle. world must be set before the window is built; without it the window logs a warning and
 * closes again. Nothing is refreshed after building.
 */
#include "ui/maps/SterneInfo.h"

#include <algorithm>

#include "content/ContentDB.h"
#include "content/FishSpecies.h"
#include "content/Rarity.h"
#include "core/AudioDirector.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/GridContainer.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Label.h"
#include "engine/io/Log.h"
#include "engine/io/Translations.h"
#include "engine/text/Font.h"
#include "progression/StarCalculator.h"
#include "ui/TouchRolle.h"
#include "ui/UiTheme.h"
#include "ui/dive/CodexThumb.h"
#include "ui/maps/Sternreihe.h"

namespace glimmaro {

namespace {

using Liste = std::vector<std::shared_ptr<const FishSpecies>>;

// Columns that fit the species list: 16 are kept free of its width of 600, and each cell takes 132
// plus the gap of 12, so 584 / 144 is cut down to 4. The 12 must match the horizontal separation
// set in _raster, or the cells no longer fit the width.
constexpr int kSpalten =
    static_cast<int>((SterneInfo::ARTEN_BREITE - 16) / (SterneInfo::ZELLE.x + 12));

bool enthalten(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Lowers a wrapping name's size, not below `kleinste`, until its widest word
// fits `breite`: a long name then breaks between its words (or after a
// hyphen), never inside one. The label must be in the tree for its font.
void woerter_einpassen(engine::Label& label, double breite, int kleinste) {
    const auto font = label.theme_font();
    if (!font)
        return;
    // Splits the text into the pieces a line break may separate. A hyphen stays with the piece
    // before it, because it is drawn at the end of that line: "Rot-Barsch klein" gives "Rot-",
    // "Barsch" and "klein". Each piece must fit the width by itself.
    std::vector<std::string> woerter(1);
    for (const char c : label.text()) {
        if (c == ' ' || c == '\t' || c == '\n') {
            woerter.emplace_back();
            continue;
        }
        woerter.back() += c;
        if (c == '-')
            woerter.emplace_back();
    }
    auto passt = [&](int groesse) {
        return std::all_of(woerter.begin(), woerter.end(), [&](const std::string& wort) {
            return font->width(wort, groesse) <= breite;
        });
    };
    int groesse = label.theme_font_size("font_size");
    // Goes down one size at a time and stops at the first that fits, so the name stays as large as
    // it can. At `kleinste` it stops even if a word is still too wide, and a label that starts at
    // or below that size keeps its own.
    while (groesse > kleinste && !passt(groesse))
        --groesse;
    label.set_font_size(groesse);
}

// Matches by rarity, not by species id: the lists StarCalculator returns name the rarities a goal
// asks for.
bool enthalten(const StarCalculator::Ids& stufen, const FishSpecies& art) {
    return enthalten(stufen, art.rarity);
}

// Orders by rank first and by the translated name within one rank, so the order inside a rarity
// can change with the language. A rarity with a negative rank comes before the ranked ones.
void sortieren(Liste& arten) {
    std::stable_sort(arten.begin(), arten.end(), [](const auto& a, const auto& b) {
        const int ra = Rarity::rank(a->rarity), rb = Rarity::rank(b->rarity);
        return ra != rb ? ra < rb : a->display_name() < b->display_name();
    });
}

// The spawn-table species the content knows, each once, in table order.
Liste bekannte_arten(const WorldData& welt) {
    Liste aus;
    const auto* content = Registry::get<ContentDB>();
    if (!content)
        return aus;
    std::vector<std::string> gesehen;
    for (const std::string& id : welt.fish_ids()) {
        if (enthalten(gesehen, id))
            continue;
        // Noted before the lookup, so an id the content does not know is also looked up only once.
        gesehen.push_back(id);
        if (auto art = content->fish(id))
            aus.push_back(std::move(art));
    }
    return aus;
}

std::vector<std::string> fotografiert_in(const std::string& welt_id) {
    const auto* state = Registry::get<GameState>();
    return state ? state->species_photographed_in(welt_id) : std::vector<std::string>{};
}

engine::Label* zeile(engine::Control& eltern, const std::string& text, engine::Color farbe,
                     int groesse) {
    return eltern.add_child(UiTheme::paragraph(text, farbe, groesse));
}

}  // namespace

SterneInfo::SterneInfo() : DienstFenster("SterneInfo", EBENE) {}

// Splits the level's known species into missing and photographed, leaving out those whose rarity
// three stars do not need. The phantom is looked up apart from the spawn table and reported in
// fields of its own, so the caller decides where to show it. phantom_da stays false when the level
// has no phantom or the content does not know it.
SterneInfo::Arten SterneInfo::arten(const WorldData& welt) {
    Arten aus;
    const auto fotos = fotografiert_in(welt.id);
    const auto noetig = StarCalculator::stufen_fuer_drei(&welt);
    for (const auto& art : bekannte_arten(welt)) {
        if (!enthalten(noetig, *art))
            continue;
        (enthalten(fotos, art->id) ? aus.da : aus.fehlen).push_back(art);
    }
    sortieren(aus.fehlen);
    sortieren(aus.da);
    if (const auto* content = Registry::get<ContentDB>(); content && !welt.phantom_fish_id.empty())
        aus.phantom = content->fish(welt.phantom_fish_id);
    aus.phantom_da = aus.phantom && enthalten(fotos, aus.phantom->id);
    return aus;
}

// Leaves 170 of the view's height for everything around the lists, within limits: a view of 1080
// gives 910 and is cut to 560, one of 600 gives 430, and one of 400 would give 230 and is raised
// to 300.
double SterneInfo::listen_hoehe(double hoehe) {
    return std::clamp(hoehe - 170, 300.0, 560.0);
}

void SterneInfo::bauen() {
    const FensterRahmen t = rahmen(PANEL, 0.55f, 8);
    t.schleier->gui_input_received.connect(t.schleier, [this](const engine::InputEvent& e) {
        if (UiTheme::ist_tipp(e))
            schliessen();
    });
    if (!world) {
        engine::log_warning("SterneInfo: kein Level gesetzt.");
        schliessen();
        return;
    }
    // Must be filled before the columns are built: _leiter counts with it and _raster decides by
    // it which cells show a photographed species.
    fotografiert_ = fotografiert_in(world->id);

    const std::string name = engine::tr(world->name_key);
    t.spalte->add_child(UiTheme::fensterkopf(engine::tr("STERNE_INFO_TITEL", {{"level", name}}), 34,
                                             [this] { schliessen(); }));

    const engine::Gui* gui = engine::Gui::of(this);
    const double hoehe = listen_hoehe(gui ? gui->view_size().y : 1080.0);
    auto* listen = t.spalte->add_child<engine::HBoxContainer>("listen");
    listen->set_separation(22);
    // Makes one scrolling column and returns the box inside it. Both columns get the same height
    // but a width of their own, and whatever does not fit the height is reached by scrolling.
    auto liste = [&](const char* name, double breite) {
        auto* rolle = listen->add_child<TouchRolle>(std::string("rolle_") + name);
        rolle->set_custom_minimum_size({breite, hoehe});
        auto* spalte = rolle->add_child<engine::VBoxContainer>(name);
        spalte->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
        return spalte;
    };
    _leiter(*liste("leiter", LEITER_BREITE));
    _artenliste(*liste("arten", ARTEN_BREITE));
}

void SterneInfo::_leiter(engine::VBoxContainer& spalte) {
    leiter_ = &spalte;
    spalte.set_separation(6);
    auto* state = Registry::get<GameState>();
    const engine::Value stand = state ? state->world_progress(world->id) : engine::Value::object();
    const std::int64_t bestwert = engine::as_int(engine::member(stand, "best_points"));
    const int sterne = static_cast<int>(engine::as_int(engine::member(stand, "stars")));
    const int prisma = state ? state->prisma_stufe(world->id) : 0;
    const auto schwellen = StarCalculator::schwellen(world.get());

    // The gold row that carries the player's best score: the first star not yet earned, so 0 stars
    // give row 1 and 2 stars give row 3. With all 3 earned it stays on row 3, since there is no
    // fourth.
    const int naechster = std::min(sterne, 2) + 1;
    for (int n = 1; n <= 3; ++n) {
        const std::string notiz =
            n == naechster ? engine::tr("STERNE_INFO_BESTWERT", {{"punkte", bestwert}}) : "";
        _leiterzeile(spalte, n, false,
                     engine::tr("STERNE_INFO_PUNKTE", {{"punkte", schwellen[n - 1]}}), notiz,
                     sterne >= n);
    }

    const auto arten = bekannte_arten(*world);
    // The third prism row is about the phantom, so a level without one shows two rows. Only stages
    // 1 and 2 are counted in species, as "hat" of "von"; the text of stage 3 takes no numbers.
    const int stufen = world->phantom_fish_id.empty() ? 2 : 3;
    for (int n = 1; n <= stufen; ++n) {
        std::string text = engine::tr("STERNE_INFO_PRISMA_3");
        if (n < 3) {
            const auto satz = StarCalculator::stufen_fuer_prisma(n);
            std::int64_t von = 0, hat = 0;
            for (const auto& art : arten) {
                if (!enthalten(satz, *art))
                    continue;
                ++von;
                hat += enthalten(fotografiert_, art->id) ? 1 : 0;
            }
            text = engine::tr(n == 1 ? "STERNE_INFO_PRISMA_1" : "STERNE_INFO_PRISMA_2",
                              {{"hat", hat}, {"von", von}});
        }
        // The hint that gold star n comes first is shown only while it helps: not once prism stage
        // n is reached, and not once the player has n gold stars.
        const std::string notiz =
            prisma < n && sterne < n ? engine::tr("STERNE_INFO_ERST_GOLD", {{"n", n}}) : "";
        _leiterzeile(spalte, n, true, text, notiz, prisma >= n);
    }
}

void SterneInfo::_leiterzeile(engine::VBoxContainer& spalte, int sterne, bool prisma,
                              const std::string& text, const std::string& notiz, bool erreicht) {
    auto* reihe = spalte.add_child<engine::HBoxContainer>(
        std::string(prisma ? "prisma_" : "gold_") + std::to_string(sterne));
    reihe->set_separation(10);
    auto* bild = reihe->add_child<Sternreihe>(sterne, prisma);
    bild->set_custom_minimum_size(STERNBILD);
    bild->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);

    auto* texte = reihe->add_child<engine::VBoxContainer>("texte");
    texte->set_separation(2);
    texte->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    texte->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    zeile(*texte, text, UiTheme::FOAM, 22)->set_name("text");
    if (!notiz.empty())
        zeile(*texte, notiz, UiTheme::MUTED, 18)->set_name("notiz");

    // The label is added to every row, empty when the goal is not reached. Its fixed width of 40
    // keeps the text column equally wide in all rows, so the texts do not shift when a check mark
    // appears.
    auto* haken = reihe->add_child(UiTheme::body(erreicht ? "\xE2\x9C\x93" : "", HAKEN, 36));
    haken->set_name("haken");
    haken->set_custom_minimum_size({40, 0});
    haken->set_horizontal_alignment(engine::HAlign::Center);
    haken->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
}

void SterneInfo::_artenliste(engine::VBoxContainer& spalte) {
    arten_ = &spalte;
    spalte.set_separation(8);
    const Arten a = arten(*world);
    engine::Label* kopf = nullptr;
    // Only the species in fehlen decide this heading. The phantom is not counted, so the heading
    // can say that all are there while the grid below still shows the phantom's hidden cell.
    if (a.fehlen.empty()) {
        kopf = spalte.add_child(UiTheme::body(engine::tr("STERNE_INFO_ALLE_DA"), HAKEN, 26));
    } else {
        // One and two have texts of their own (Arabic says two with the dual).
        const std::size_t n = a.fehlen.size();
        const char* key = n == 1   ? "STERNE_INFO_FEHLT_1"
                          : n == 2 ? "STERNE_INFO_FEHLT_2"
                                   : "STERNE_INFO_FEHLT";
        kopf = spalte.add_child(UiTheme::body(
            engine::tr(key, {{"anzahl", static_cast<std::int64_t>(n)}}), UiTheme::BRASS, 26));
        // The hint depends on whether one of the missing species is of the rarity HAEUFIG; a
        // single one is enough for the first text.
        const bool haeufig = std::any_of(a.fehlen.begin(), a.fehlen.end(), [](const auto& art) {
            return art->rarity == Rarity::HAEUFIG;
        });
        zeile(spalte, engine::tr(haeufig ? "STERNE_INFO_TIPP" : "STERNE_INFO_TIPP_SELTEN"),
              UiTheme::MUTED, 20)
            ->set_name("tipp");
    }
    kopf->set_name("kopf");
    // The phantom goes into exactly one of the two grids: here while it is not photographed, in
    // the "da" grid afterwards. The return below therefore also asks for phantom_da, because a
    // photographed phantom alone is enough to need the second grid.
    _raster(spalte, "fehlen", a.fehlen, a.phantom_da ? nullptr : a.phantom);

    if (a.da.empty() && !a.phantom_da)
        return;
    auto* hat = spalte.add_child(UiTheme::body(
        engine::tr("STERNE_INFO_HAT", {{"anzahl", static_cast<std::int64_t>(a.da.size())}}),
        UiTheme::FOAM, 26));
    hat->set_name("hat");
    _raster(spalte, "da", a.da, a.phantom_da ? a.phantom : nullptr);
}

void SterneInfo::_raster(engine::VBoxContainer& spalte, const char* name, const Liste& arten,
                         const std::shared_ptr<const FishSpecies>& phantom) {
    // No grid is added for an empty list without a phantom, so no empty child takes up a gap in
    // the column.
    if (arten.empty() && !phantom)
        return;
    auto* raster = spalte.add_child<engine::GridContainer>(kSpalten, name);
    raster->set_h_separation(12);
    raster->set_v_separation(8);
    for (const auto& art : arten)
        _zelle(*raster, art, enthalten(fotografiert_, art->id), false);
    // The phantom comes last, and its name is hidden until it has been photographed. Ordinary
    // species show their name even while they are missing.
    if (phantom) {
        const bool da = enthalten(fotografiert_, phantom->id);
        _zelle(*raster, phantom, da, !da);
    }
}

void SterneInfo::_zelle(engine::Control& raster, const std::shared_ptr<const FishSpecies>& art,
                        bool fotografiert, bool verborgen) {
    auto* zelle = raster.add_child<engine::VBoxContainer>(art->id);
    zelle->set_separation(2);
    zelle->set_custom_minimum_size({ZELLE.x, 0});
    zelle->set_mouse_filter(engine::MouseFilter::Ignore);

    auto* bild = zelle->add_child<CodexThumb>();
    bild->species = art;
    bild->state = fotografiert ? CodexThumb::FOTO : CodexThumb::UNBEKANNT;
    bild->set_custom_minimum_size(ZELLE);
    if (!fotografiert)
        bild->set_modulate(UNBEKANNT_TON);

    auto* name =
        zelle->add_child(UiTheme::paragraph(verborgen ? "???" : art->display_name(),
                                            fotografiert ? UiTheme::FOAM : UiTheme::MUTED, 17));
    name->set_name("name");
    name->set_horizontal_alignment(engine::HAlign::Center);
    // Runs only after the label has been added, since the font is found through the tree, and
    // after its size is set, since shrinking starts from there.
    woerter_einpassen(*name, ZELLE.x, NAME_KLEINSTE);

    // A rarity without a rank gets the muted colour, so its colour text is never parsed.
    const bool bekannt = Rarity::rank(art->rarity) >= 0;
    auto* stufe = zelle->add_child(UiTheme::body(
        Rarity::label(art->rarity),
        bekannt ? engine::Color::from_hex(Rarity::color(art->rarity)) : UiTheme::MUTED, 15));
    stufe->set_name("seltenheit");
    stufe->set_horizontal_alignment(engine::HAlign::Center);
}

// The tap on the backdrop, the button in the header and the level that was not set all end here,
// so `geschlossen` is handed to the base class in one place.
void SterneInfo::schliessen() {
    zumachen(geschlossen);
}

}  // namespace glimmaro
