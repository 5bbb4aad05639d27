/*
 * Turns the species content into a filtered, sorted list and shows it as a scrolling grid that
 * holds cards only near the visible rows. A change of filter or sort mode runs neu_bauen, which
 * drops the cards, forms list and summary again and ends in anordnen; scrolling and resizing go to
 * anordnen alone. anordnen makes and frees cards for the scroll position and defers one
 * hoehe_pruefen, which measures them and repeats the layout if the common height was off. Cards
 * are keyed by their index in the list, so they must be dropped whenever the list changes.
 */
#include "ui/collection/ArtenAnsicht.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/ContentDB.h"
#include "content/FishSpecies.h"
#include "content/Rarity.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/io/Translations.h"
#include "progression/PhotoGrade.h"
#include "ui/TouchRolle.h"
#include "ui/UiTheme.h"
#include "ui/collection/ArtenKarte.h"
#include "ui/collection/SpeciesDetail.h"
#include "ui/dive/CodexThumb.h"

namespace glimmaro {

using Art = std::shared_ptr<const FishSpecies>;

namespace {

constexpr const char* kRaute = "\xE2\x97\x88  ";    // "◈  "
constexpr const char* kPfeile = "\xE2\x87\x85  ";   // "⇅  "
constexpr const char* kTrenner = "   \xC2\xB7   ";  // "   ·   "

const GameState* spiel() {
    return Registry::get<GameState>();
}

bool fotografiert(const std::string& id) {
    const auto* gs = spiel();
    return gs && gs->has_photographed(id);
}

// Without a GameState a species ranks like one with the grade KEINE, so sorting by grade still
// works.
int noten_rang(const std::string& id) {
    const auto* gs = spiel();
    return PhotoGrade::rank(gs ? gs->best_grade(id) : PhotoGrade::KEINE);
}

}  // namespace

ArtenAnsicht::ArtenAnsicht() : engine::VBoxContainer("ArtenAnsicht") {
    set_separation(10);
    set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    set_mouse_filter(engine::MouseFilter::Ignore);

    // Both buttons are made here and not in enter_tree, so that werkzeuge() can hand them over
    // before this view is in the tree. The refs stay with the view for later text changes.
    biom_knopf_ = werkzeuge_.neu(biom_text(), "arten_biom", 250, [this] { biom_weiter(); });
    sortier_knopf_ =
        werkzeuge_.neu(sortier_text(), "arten_sortierung", 250, [this] { sortierung_weiter(); });
}

ArtenAnsicht::~ArtenAnsicht() = default;

std::vector<std::unique_ptr<engine::Button>> ArtenAnsicht::werkzeuge() {
    return werkzeuge_.abgeben();
}

// The static is made on first use and shared by every view, so a view opened later starts from a
// learned height instead of HOEHE_VORGABE.
std::map<std::string, double>& ArtenAnsicht::hoehen_memo() {
    static std::map<std::string, double> memo;
    return memo;
}

// Rounding to whole pixels lets tiny layout differences share one entry: 287.6 under the locale
// "de" gives "288|de". With no active translations nothing follows the bar.
std::string ArtenAnsicht::memo_schluessel(double spaltenbreite) {
    const auto* texte = engine::Translations::active();
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%lld|",
                  static_cast<long long>(std::llround(spaltenbreite)));
    return puffer + (texte ? texte->locale() : std::string());
}

// --- building ---------------------------------------------------------------------------

void ArtenAnsicht::enter_tree() {
    engine::VBoxContainer::enter_tree();
    // A node can enter the tree more than once; without this guard the children and the signal
    // connections would be doubled.
    if (gebaut_)
        return;
    gebaut_ = true;
    auto* zeile = add_child(UiTheme::body("", UiTheme::MUTED, 22));
    zeile->set_name("zusammenfassung");
    zeile->set_autowrap(true);
    zusammenfassung_ = zeile;

    auto* rolle = add_child<TouchRolle>("rolle");
    rolle->set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    rolle_ = rolle;
    auto* raster = rolle->add_child<engine::Control>("raster");
    raster->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    raster->set_mouse_filter(engine::MouseFilter::Ignore);
    raster_ = raster;

    // Scrolling moves the range of rows, a new scroller height changes how many fit, and a new
    // grid width changes the columns. All three are settled by the same layout run.
    rolle->scrolled.connect(this, [this](int, int) { anordnen(); });
    rolle->resized.connect(this, [this] { anordnen(); });
    raster->resized.connect(this, [this] { anordnen(); });
    neu_bauen();
}

void ArtenAnsicht::neu_bauen() {
    for (auto& [index, karte] : karten_) {
        // A ref is empty once its card is gone, so it is tested before use.
        if (karte)
            karte->queue_free();
    }
    karten_.clear();
    liste_bilden();
    zusammenfassung_setzen();
    // Reset only after the list is formed: a layout run set off by this scroll change would
    // already find the new list and no old cards.
    if (rolle_)
        rolle_->set_v_scroll(0);
    anordnen();
}

// Collects, filters and then sorts. Without a ContentDB the list stays empty, which the layout
// takes as a grid of no height.
void ArtenAnsicht::liste_bilden() {
    liste_.clear();
    const auto* db = Registry::get<ContentDB>();
    if (!db)
        return;
    for (const std::string& id : db->all_fish_ids()) {
        if (!biom_.empty()) {
            // A species can belong to several biomes and stays if the chosen one is among them.
            const auto biome = db->biome_von_art(id);
            if (std::find(biome.begin(), biome.end(), biom_) == biome.end())
                continue;
        }
        if (Art art = db->fish(id))
            liste_.push_back(std::move(art));
    }
    // Season species only once photographed, and never under a biome filter.
    if (biom_.empty()) {
        for (const std::string& id : db->saison_arten()) {
            Art art = db->fish(id);
            if (art && fotografiert(id))
                liste_.push_back(std::move(art));
        }
    }
    // Mode 3 keeps only what is still to be photographed. The season species added above drop out
    // again here, as they had to be photographed to get in.
    if (sortierung_ == 3)
        std::erase_if(liste_, [](const Art& a) { return fotografiert(a->id); });

    // Names and ranks are looked up once, not per comparison.
    struct Schluessel {
        int rang;
        std::string name;
        Art art;
    };
    std::vector<Schluessel> sortiert;
    for (Art& art : liste_) {
        // The smallest number comes first, so grades are negated: ranks 3 and 1 become -3 and -1,
        // and 3 leads. In mode 2 all get 0 and the name decides; modes 0 and 3 go by rarity.
        const int rang = sortierung_ == 1   ? -noten_rang(art->id)
                         : sortierung_ == 2 ? 0
                                            : Rarity::rank(art->rarity);
        // Braced values are evaluated from left to right, so the name is read before art is moved
        // away. With the move placed earlier, art would be an empty pointer here.
        sortiert.push_back({rang, art->display_name(), std::move(art)});
    }
    // std::sort does not keep the input order of equal elements. The id as last criterion gives
    // species with the same rank and name a fixed order.
    std::sort(sortiert.begin(), sortiert.end(), [](const Schluessel& a, const Schluessel& b) {
        if (a.rang != b.rang)
            return a.rang < b.rang;
        if (a.name != b.name)
            return a.name < b.name;
        return a.art->id < b.art->id;
    });
    liste_.clear();
    for (Schluessel& s : sortiert)
        liste_.push_back(std::move(s.art));
}

// Counts photographed and total species per rarity under the biome filter. The sort mode has no
// influence, so the numbers stay the same even when mode 3 hides the photographed ones.
void ArtenAnsicht::zusammenfassung_setzen() {
    if (!zusammenfassung_)
        return;
    const auto* db = Registry::get<ContentDB>();
    std::string text;
    for (const char* rarity : Rarity::ORDER) {
        int gesamt = 0, gefunden = 0;
        for (const std::string& id : db ? db->all_fish_ids() : std::vector<std::string>{}) {
            const Art art = db->fish(id);
            if (!art || art->rarity != rarity)
                continue;
            if (!biom_.empty()) {
                const auto biome = db->biome_von_art(id);
                if (std::find(biome.begin(), biome.end(), biom_) == biome.end())
                    continue;
            }
            ++gesamt;
            gefunden += fotografiert(id);
        }
        // A rarity without species under this filter is left out instead of showing 0/0.
        if (gesamt == 0)
            continue;
        char zahlen[48];
        std::snprintf(zahlen, sizeof zahlen, " %d/%d", gefunden, gesamt);
        text += (text.empty() ? "" : kTrenner) + Rarity::label(rarity) + zahlen;
    }
    zusammenfassung_->set_text(text);
}

// --- the virtual grid ------------------------------------------------------------------

void ArtenAnsicht::anordnen() {
    if (ordnet_ || !rolle_ || !raster_)
        return;
    const double oben = rolle_->v_scroll(), hoehe = rolle_->size().y;
    const double breite = raster_->size().x;
    // Before the first layout the sizes are zero. The resized signals bring the call back once
    // there is room.
    if (breite <= 0 || hoehe <= 0)
        return;
    ordnet_ = true;
    // Four columns have three gaps between them: a grid 1036 wide gives (1036 - 36) / 4 = 250 per
    // column.
    const double spalte = (breite - H_ABSTAND * (COLUMNS - 1)) / COLUMNS;
    // Zero means that no height is known yet. Later runs keep the current one until hoehe_pruefen
    // corrects it.
    if (karten_hoehe_ <= 0) {
        const auto& memo = hoehen_memo();
        const auto it = memo.find(memo_schluessel(spalte));
        karten_hoehe_ = it != memo.end() ? it->second : HOEHE_VORGABE;
    }
    const double schritt = karten_hoehe_ + V_ABSTAND;
    const int n = static_cast<int>(liste_.size());
    // Rounds up, so 9 species take (9 + 3) / 4 = 3 rows. At a card height of 300 the step is 312
    // and the grid 3 * 312 - 12 = 924 high, as the last row has no gap below. An empty list would
    // give -12, hence the lower limit of 0.
    const int zeilen = (n + COLUMNS - 1) / COLUMNS;
    raster_->set_custom_minimum_size({0, std::max(zeilen * schritt - V_ABSTAND, 0.0)});

    // With a step of 312, a scroll of 700 and a view 600 high, rows 2 to 4 are in sight, and the
    // extra row at each edge makes it 1 to 5. For an empty list the last row is -1, so neither
    // loop makes or keeps a card.
    const int erste = std::max(static_cast<int>(std::floor(oben / schritt)) - PUFFER, 0);
    const int letzte =
        std::min(static_cast<int>(std::floor((oben + hoehe) / schritt)) + PUFFER, zeilen - 1);
    for (auto it = karten_.begin(); it != karten_.end();) {
        const int zeile = it->first / COLUMNS;
        // Refs whose card has vanished are removed too, so that the loop below makes the card anew
        // if its row is still wanted.
        if (zeile < erste || zeile > letzte || !it->second) {
            if (it->second)
                it->second->queue_free();
            it = karten_.erase(it);
        } else {
            ++it;
        }
    }
    for (int zeile = erste; zeile <= letzte; ++zeile) {
        for (int s = 0; s < COLUMNS; ++s) {
            const int index = zeile * COLUMNS + s;
            if (index >= n)
                break;
            // Looking up a missing index inserts an empty ref, which the next lines fill. Cards
            // that already exist are only moved.
            auto& platz = karten_[index];
            if (!platz) {
                const Art& art = liste_[static_cast<std::size_t>(index)];
                // The state is read once, when the card is made. The tap handler holds its own
                // copies of species and state, so it does not depend on liste_, and the detail
                // opens in the state the card shows.
                const std::string zustand = ArtenKarte::zustand_von(art->id);
                platz = raster_->add_child<ArtenKarte>(
                    art, zustand, [this, art, zustand] { oeffnen(art, zustand); });
            }
            karte_platzieren(*platz, index, spalte);
        }
    }
    ordnet_ = false;

    engine::SceneTree* tree = get_tree();
    // Measuring waits until the new cards are in place. The flag lets one check serve many scroll
    // steps instead of queuing one for each.
    if (!pruefung_geplant_ && tree) {
        pruefung_geplant_ = true;
        tree->call_deferred(this, [this, spalte] { hoehe_pruefen(spalte); });
    }
}

// Index 6 is column 2 in row 1: with columns of 250 and cards of 300 it sits at x = 524, y = 312.
// From right to left in a grid 1036 wide, x becomes 1036 - 250 - 524 = 262.
void ArtenAnsicht::karte_platzieren(ArtenKarte& karte, int index, double spaltenbreite) {
    const int spalte = index % COLUMNS, zeile = index / COLUMNS;
    double x = spalte * (spaltenbreite + H_ABSTAND);
    // Reading starts on the right in a right-to-left language.
    if (is_layout_rtl())
        x = raster_->size().x - spaltenbreite - x;
    const double y = zeile * (karten_hoehe_ + V_ABSTAND);
    karte.set_offsets(x, y, x + spaltenbreite, y + karten_hoehe_);
}

// Gives all cards the height of the tallest one present, which lets anordnen work out any row from
// the scroll position alone. The flag is cleared first, so that the layout run below can plan the
// next check.
void ArtenAnsicht::hoehe_pruefen(double spaltenbreite) {
    pruefung_geplant_ = false;
    double hoechste = 0;
    for (const auto& [index, karte] : karten_) {
        if (karte && !karte->is_queued_for_deletion())
            hoechste = std::max(hoechste, karte->combined_minimum_size().y);
    }
    // The half pixel of tolerance keeps rounding differences from starting another layout run.
    if (hoechste > 0 && std::abs(hoechste - karten_hoehe_) > 0.5) {
        karten_hoehe_ = hoechste;
        hoehen_memo()[memo_schluessel(spaltenbreite)] = hoechste;
        anordnen();
        return;
    }
    // Once the height holds, cards are placed directly and not through anordnen, so no further
    // check is planned and the chain ends.
    for (const auto& [index, karte] : karten_) {
        if (karte)
            karte_platzieren(*karte, index, spaltenbreite);
    }
}

// --- tools and detail ------------------------------------------------------------------

std::string ArtenAnsicht::biom_text() const {
    if (biom_.empty())
        return kRaute + engine::tr("UI_FILTER_ALL_BIOMES");
    const auto* db = Registry::get<ContentDB>();
    return kRaute + (db ? db->biome_name(biom_) : biom_);
}

std::string ArtenAnsicht::sortier_text() const {
    return kPfeile + engine::tr(SORT_MODES[static_cast<std::size_t>(sortierung_)]);
}

void ArtenAnsicht::biom_weiter() {
    const auto* db = Registry::get<ContentDB>();
    const std::vector<std::string> biome = db ? db->biomes_in_order() : std::vector<std::string>{};
    const auto it = std::find(biome.begin(), biome.end(), biom_);
    // From all biomes to the first, then each next one, and after the last
    // (or from one no longer in the cycle) back to all.
    if (biom_.empty())
        biom_ = biome.empty() ? "" : biome.front();
    else
        biom_ = it == biome.end() || it + 1 == biome.end() ? "" : *(it + 1);
    // After werkzeuge() the button belongs to someone else and may be gone before this view.
    if (biom_knopf_)
        biom_knopf_->set_text(biom_text());
    neu_bauen();
}

void ArtenAnsicht::sortierung_weiter() {
    sortierung_ = (sortierung_ + 1) % static_cast<int>(SORT_MODES.size());
    if (sortier_knopf_)
        sortier_knopf_->set_text(sortier_text());
    neu_bauen();
}

// Returns the new detail, owned by the node it was added to, or null outside a tree, where the
// unused detail is destroyed on return.
SpeciesDetail* ArtenAnsicht::oeffnen(std::shared_ptr<const FishSpecies> art,
                                     const std::string& zustand) {
    auto detail = std::make_unique<SpeciesDetail>();
    detail->species = std::move(art);
    detail->state = zustand;
    engine::SceneTree* tree = get_tree();
    if (!tree)
        return nullptr;
    // Added to the current screen and not to this view, whose container would lay it out as one
    // more child.
    engine::Node* wurzel = tree->current_screen() ? tree->current_screen() : tree->root();
    return wurzel->add_child(std::move(detail));
}

// The indices come in ascending order, as the map is sorted by key.
std::vector<int> ArtenAnsicht::gemachte_karten() const {
    std::vector<int> out;
    for (const auto& [index, karte] : karten_) {
        if (karte)
            out.push_back(index);
    }
    return out;
}

ArtenKarte* ArtenAnsicht::karte(int index) const {
    const auto it = karten_.find(index);
    return it == karten_.end() ? nullptr : it->second.get();
}

}  // namespace glimmaro
