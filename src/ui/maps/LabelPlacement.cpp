/*
 * Looks for a place for each map label that keeps clear of fixed rectangles and of the other
 * labels. kandidaten lists the allowed places of a label in order of preference, and Suche picks
 * one per label by depth-first search with backtracking. verteilen runs that search for one gap
 * after another from SCHILD_LUFT and returns the first complete result. When none completes, it
 * fills in from the best partial placement and may let labels overlap, so there is still one place
 * per label, in input order.
 */
#include "ui/maps/LabelPlacement.h"

#include <algorithm>
#include <cmath>

namespace glimmaro {

using engine::Rect2;
using engine::Vec2;

namespace {

using Kandidaten = std::vector<std::vector<Vec2>>;

Rect2 rechteck(Vec2 ecke, const LabelPlacement::Schild& s) {
    return {ecke, s.groesse};
}

bool trifft_eines(Rect2 r, const std::vector<Rect2>& andere) {
    return std::any_of(andere.begin(), andere.end(),
                       [&](const Rect2& o) { return r.intersects(o); });
}

// One gap's depth-first search over the labels in order. `bestes` keeps the
// deepest partial placement seen, for the case that the tries run out.
struct Suche {
    const std::vector<LabelPlacement::Schild>& schilder;
    const Kandidaten& kandidaten;
    Vec2 luft;
    int grenze;
    int schritte = 0;
    // An index into each label's candidates. Entries before the current label are settled, and
    // `genommen` holds exactly their rectangles.
    std::vector<std::size_t> wahl;
    std::vector<std::size_t> bestes;

    // True when every label found a place; false when the search ran dry or out of tries.
    bool laufen() {
        const std::size_t n = schilder.size();
        std::vector<Rect2> genommen;
        wahl.assign(n, 0);
        std::size_t i = 0;
        while (i < n) {
            bool gesetzt = false;
            while (wahl[i] < kandidaten[i].size()) {
                // A try is one candidate tested. Running out leaves the counter one above the
                // limit, which is how verteilen tells it from a dry search.
                if (++schritte > grenze)
                    return false;
                const Rect2 r = rechteck(kandidaten[i][wahl[i]], schilder[i]);
                // Only the tested label is grown, so the gap between two labels counts once, not
                // twice.
                if (!trifft_eines(r.grow_sides(luft.x, luft.y, luft.x, luft.y), genommen)) {
                    genommen.push_back(r);
                    gesetzt = true;
                    break;
                }
                ++wahl[i];
            }
            if (gesetzt) {
                ++i;
                if (i > bestes.size())
                    bestes.assign(wahl.begin(), wahl.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            // Back to the previous label's next place.
            if (i == 0)
                return false;
            // This label starts over from its first candidate, since the previous one is about to
            // move and may make room for it.
            wahl[i] = 0;
            --i;
            genommen.pop_back();
            ++wahl[i];
        }
        return true;
    }
};

}  // namespace

double LabelPlacement::abstand(Rect2 a, Rect2 b) {
    const double dx = std::max({0.0, b.position.x - a.end().x, a.position.x - b.end().x});
    const double dy = std::max({0.0, b.position.y - a.end().y, a.position.y - b.end().y});
    return std::hypot(dx, dy);
}

// With its own badge 6 away, every other rectangle has to be at least 6 + SCHILD_ZUORDNUNG away.
// The own badge may be in the list and is skipped by comparing rectangles.
bool LabelPlacement::gehoert_zu(Rect2 schild, Rect2 eigen, const std::vector<Rect2>& fest) {
    const double eigener = abstand(schild, eigen);
    for (const Rect2& f : fest) {
        if (!f.has_area() || f == eigen)
            continue;
        if (abstand(schild, f) < eigener + SCHILD_ZUORDNUNG)
            return false;
    }
    return true;
}

std::vector<Vec2> LabelPlacement::kandidaten(const Schild& s, const Grenzen& g,
                                             const std::vector<Rect2>& fest) {
    const double gw = s.groesse.x;
    const double gh = s.groesse.y;
    const Vec2 c = s.mitte;
    const double unter = c.y + s.halbe_hoehe + UEBER_UNTER;
    const double ueber = c.y - s.halbe_hoehe - gh - UEBER_UNTER;
    const double mitte_x = c.x - gw / 2;
    const double schub = VERSATZ * gw;
    // The order is the preference: below, above, right, left, then below and above shifted
    // sideways. For a label of 80 x 20 and a badge centre of (100, 100) with half height 30, the
    // first place is x 60, y 130 + UEBER_UNTER. The half height also serves as the half width.
    const std::array<Vec2, 8> versuche = {{
        {mitte_x, unter},
        {mitte_x, ueber},
        {c.x + s.halbe_hoehe + SEITE, c.y - gh / 2},
        {c.x - s.halbe_hoehe - SEITE - gw, c.y - gh / 2},
        {mitte_x + schub, unter},
        {mitte_x - schub, unter},
        {mitte_x + schub, ueber},
        {mitte_x - schub, ueber},
    }};
    std::vector<Vec2> aus;
    for (std::size_t i = 0; i < versuche.size(); ++i) {
        // Sideways a label is pushed into the limits, while one too high or too low is dropped
        // below. The inner max keeps the clamp's range valid for a label wider than the area,
        // which then starts at the left limit.
        const Vec2 ecke{std::clamp(versuche[i].x, g.links, std::max(g.links, g.rechts - gw)),
                        versuche[i].y};
        const Rect2 r = rechteck(ecke, s);
        if (r.position.y < g.oben || r.end().y > g.unten)
            continue;
        if (trifft_eines(r.grow(FREI), fest))
            continue;
        // The first two places, below and above, are exempt; the others could be read as belonging
        // to a neighbour.
        if (i >= 2 && !gehoert_zu(r, s.abzeichen, fest))
            continue;
        aus.push_back(ecke);
    }
    return aus;
}

// Ignores fixed rectangles and other labels: below the badge, above it if that runs past the
// bottom, then pushed inside the limits.
Vec2 LabelPlacement::notplatz(const Schild& s, const Grenzen& g) {
    const double gw = s.groesse.x;
    const double gh = s.groesse.y;
    double y = s.mitte.y + s.halbe_hoehe + UEBER_UNTER;
    if (y + gh > g.unten)
        y = s.mitte.y - s.halbe_hoehe - gh - UEBER_UNTER;
    return {std::clamp(s.mitte.x - gw / 2, g.links, std::max(g.links, g.rechts - gw)),
            std::clamp(y, g.oben, std::max(g.oben, g.unten - gh))};
}

LabelPlacement::Ergebnis LabelPlacement::verteilen(const std::vector<Schild>& schilder,
                                                   const Grenzen& g, const std::vector<Rect2>& fest,
                                                   int schritte) {
    Kandidaten kand;
    kand.reserve(schilder.size());
    bool alle_haben_platz = true;
    for (const Schild& s : schilder) {
        kand.push_back(kandidaten(s, g, fest));
        alle_haben_platz = alle_haben_platz && !kand.back().empty();
    }

    Ergebnis e;
    // The deepest partial placement of a search that ran out of tries, and its gap.
    std::vector<std::size_t> bestes;
    Vec2 bestes_luft;
    // A label without any place means no gap can succeed: no search at all.
    for (std::size_t l = 0; alle_haben_platz && l < SCHILD_LUFT.size(); ++l) {
        Suche suche{schilder, kand, SCHILD_LUFT[l], schritte, 0, {}, {}};
        const bool fertig = suche.laufen();
        // Takes off the one count past the limit: with 500 tries allowed the counter stops at 501
        // and 500 are added. Each gap gets the full number of tries.
        e.schritte += std::min(suche.schritte, schritte);
        if (fertig) {
            e.luft = static_cast<int>(l);
            for (std::size_t i = 0; i < schilder.size(); ++i)
                e.plaetze.push_back(kand[i][suche.wahl[i]]);
            return e;
        }
        if (suche.schritte > schritte) {
            e.begrenzt = true;
            // Only a longer placement replaces the kept one, so on a tie the earlier gap stays.
            if (suche.bestes.size() > bestes.size()) {
                bestes = suche.bestes;
                bestes_luft = SCHILD_LUFT[l];
            }
        }
    }

    // The labels of the best partial placement keep their places; each other
    // label takes its first place clear of those already set, else its first
    // place, else the spot below or above its badge.
    std::vector<Rect2> genommen;
    for (std::size_t i = 0; i < schilder.size(); ++i) {
        Vec2 ecke;
        if (i < bestes.size()) {
            ecke = kand[i][bestes[i]];
        } else if (kand[i].empty()) {
            ecke = notplatz(schilder[i], g);
        } else {
            ecke = kand[i].front();
            // When no search ran out of tries there is no partial placement to build on, and each
            // label with candidates takes its first one, overlaps included.
            if (e.begrenzt) {
                for (const Vec2& k : kand[i]) {
                    const Rect2 r = rechteck(k, schilder[i]);
                    if (!trifft_eines(r.grow_sides(bestes_luft.x, bestes_luft.y, bestes_luft.x,
                                                   bestes_luft.y),
                                      genommen)) {
                        ecke = k;
                        break;
                    }
                }
            }
        }
        genommen.push_back(rechteck(ecke, schilder[i]));
        e.plaetze.push_back(ecke);
    }
    return e;
}

}  // namespace glimmaro
