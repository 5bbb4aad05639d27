/*
 * Draws badge medals and runs the picture loading they share. On each draw a medal asks anfragen
 * for its pictures, which answers from the shared Speicher: there, still waiting, or not to be
 * had. While one is waiting, draw paints nothing and turns processing on, so the question is put
 * again next frame; once the answers are settled it paints the best form they allow. abfragen
 * moves finished loads out of the requested set into the cache, which makes room for further
 * requests. Results, failures included, are kept until the last medal is gone or the loader is
 * replaced.
 */
#include "ui/ErfolgOrden.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Font.h"
#include "progression/Erfolge.h"
#include "ui/Bilder.h"
#include "ui/UiTheme.h"

namespace glimmaro {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

// Blends each pixel towards its brightness by grau: 0 leaves the colour, 1 gives full grey. With a
// white v_color, pure red (1, 0, 0) becomes a grey of 0.299. Alpha is passed through, so a faded
// tint stays faded.
const char* const ErfolgOrden::GRAU = R"(uniform float grau;
void main() {
    vec4 c = texture(u_texture, v_uv) * v_color;
    float l = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    frag_color = vec4(mix(c.rgb, vec3(l), grau), c.a);
}
)";

namespace {

constexpr Color kGemaeldeGrau{0.75f, 0.8f, 0.85f, 0.6f};
constexpr Color kMedailleGrau{0.55f, 0.62f, 0.68f, 0.55f};
constexpr Color kSechseckRand{0.02f, 0.1f, 0.15f, 0.85f};
constexpr Color kHaken{0.06f, 0.16f, 0.22f, 1.0f};

// The picture cache itself, over the registered picture cache.
class CacheLader final : public ErfolgOrden::Lader {
public:
    bool gibt_es(const std::string& name, bool vorschau) const override {
        return Bilder::gibt_es(name, vorschau);
    }
    void starten(const std::string& name, bool vorschau) override {
        if (auto* c = Bilder::cache())
            c->request(name, vorschau);
    }
    Stand stand(const std::string& name, bool vorschau) override {
        auto* c = Bilder::cache();
        if (!c)
            return Stand::Fehler;
        switch (c->status(name, vorschau)) {
            case engine::TextureCache::Status::InProgress:
                return Stand::Laedt;
            case engine::TextureCache::Status::Loaded:
                return Stand::Geladen;
            default:
                // Any status but the two above ends the load as failed. Otherwise abfragen would
                // keep polling it and its place would never come free.
                return Stand::Fehler;
        }
    }
    std::shared_ptr<engine::Texture> bild(const std::string& name, bool vorschau) override {
        return Bilder::laden(name, vorschau);
    }
};

struct Schluessel {
    std::string name;
    bool gross = false;
    bool vorschau = false;  // the path actually loaded
    // vorschau is left out on purpose: a picture stored under {name, false, true} must also be
    // found by a caller who looks with vorschau false, as anfragen and im_speicher do.
    bool operator<(const Schluessel& o) const {
        return std::tie(name, gross) < std::tie(o.name, o.gross);
    }
};

// Shared by all medals, main thread only.
struct Speicher {
    std::unique_ptr<ErfolgOrden::Lader> lader = std::make_unique<CacheLader>();
    std::map<Schluessel, std::shared_ptr<engine::Texture>> bilder;  // null: missing or failed
    // What the disk said of a picture: whether its preview is the one loaded. Asked once per
    // name, since a tab of medals draws each one every frame while the pictures load.
    std::map<Schluessel, bool> nimmt_vorschau;
    // Loads started and not yet taken in. anfragen keeps this at GLEICHZEITIG entries at most.
    std::set<Schluessel> angefragt;
    std::set<Schluessel> wartend;
    int lebend = 0;
    std::shared_ptr<engine::Shader> grau_shader;
    bool shader_versucht = false;
};

Speicher& speicher() {
    static Speicher s;
    return s;
}

// Scales a picture to fit inside `in` with its proportions kept, and centres it. A 200 x 100
// picture in a 50 x 50 square gets k = 0.25, so it is 50 x 25 and sits 12.5 down. A picture
// without area would divide by zero and gets the whole rectangle instead.
Rect2 eingepasst(Vec2 bild, Rect2 in) {
    if (bild.x <= 0 || bild.y <= 0)
        return in;
    const double k = std::min(in.size.x / bild.x, in.size.y / bild.y);
    const Vec2 s = bild * k;
    return {in.position + (in.size - s) * 0.5, s};
}

// The first corner lies at (0, -r) from the centre, the others follow every 60 degrees.
std::vector<Vec2> sechseck_punkte(Vec2 mitte, double r) {
    std::vector<Vec2> p;
    for (int i = 0; i < 6; ++i) {
        const double w = (-90.0 + 60.0 * i) * std::numbers::pi / 180.0;
        p.push_back(mitte + Vec2{std::cos(w), std::sin(w)} * r);
    }
    return p;
}

}  // namespace

void ErfolgOrden::set_lader(std::unique_ptr<Lader> lader) {
    Speicher& s = speicher();
    // Null brings back the loader over the picture cache. What was cached, checked or requested
    // belongs to the old loader and is dropped with it; lebend stays, since the medals themselves
    // live on.
    s.lader = lader ? std::move(lader) : std::make_unique<CacheLader>();
    s.bilder.clear();
    s.nimmt_vorschau.clear();
    s.angefragt.clear();
    s.wartend.clear();
}

ErfolgOrden::ErfolgOrden() : engine::Control("ErfolgOrden"), farbe(hex_farbe(0xc17f4a)) {
    set_mouse_filter(engine::MouseFilter::Ignore);
    set_process(false);
    ++speicher().lebend;
}

ErfolgOrden::~ErfolgOrden() {
    Speicher& s = speicher();
    // The pictures stay shared only while any medal is alive.
    if (--s.lebend == 0) {
        // angefragt is left alone: those loads are still running and must count against the limit
        // until abfragen has seen them end.
        s.bilder.clear();
        s.nimmt_vorschau.clear();
    }
}

std::unique_ptr<ErfolgOrden> ErfolgOrden::fuer(const engine::Value& abzeichen, bool erreicht) {
    auto orden = std::make_unique<ErfolgOrden>();
    orden->geschafft = erreicht;
    // Only the hexagon is painted in this colour; the two picture forms show being unearned by a
    // tint.
    orden->farbe = erreicht ? Erfolge::farbe(abzeichen) : UiTheme::MUTED;
    orden->metall = Erfolge::metall(abzeichen);
    orden->motiv = Erfolge::motiv(abzeichen);
    orden->bild = Erfolge::bild(abzeichen);
    if (abzeichen.is_object() && abzeichen.contains("schild") && abzeichen["schild"].is_array()) {
        for (const auto& v : abzeichen["schild"])
            orden->schild.push_back(engine::as_real(v, 0.0));
        // The number on the shield is the badge's goal, except for the art "saison_phantome",
        // where it is the present count.
        std::int64_t zahl = engine::as_int(abzeichen.value("ziel", engine::Value(0)), 0);
        if (engine::as_text(abzeichen.value("art", engine::Value("")), "") == "saison_phantome")
            zahl = engine::as_int(Erfolge::stand(abzeichen).value("jetzt", engine::Value(0)), 0);
        orden->schild_zahl = std::to_string(zahl);
    }
    return orden;
}

ErfolgOrden::Anfrage ErfolgOrden::anfragen(const std::string& name, bool gross) {
    Speicher& s = speicher();
    Schluessel k{name, gross, false};
    if (auto it = s.bilder.find(k); it != s.bilder.end())
        return {it->second, it->second != nullptr, false};
    auto geprueft = s.nimmt_vorschau.find(k);
    if (geprueft == s.nimmt_vorschau.end()) {
        if (!engine::is_safe_name(name) || !s.lader->gibt_es(name, false)) {
            // Names come from the badges file; the refusal is kept, so said once.
            if (!engine::is_safe_name(name))
                engine::log_warning("[Abzeichen] Bildname abgelehnt: \"" + name.substr(0, 64) +
                                    "\"");
            // The null entry answers later calls at the top of this function, so neither the check
            // nor the warning is repeated.
            s.bilder[k] = nullptr;
            return {};
        }
        // Only the small size may use a preview, and without one it falls back to the full
        // picture. The full picture must exist in either case.
        geprueft = s.nimmt_vorschau.emplace(k, !gross && s.lader->gibt_es(name, true)).first;
    }
    k.vorschau = geprueft->second;
    if (s.angefragt.count(k) == 0) {
        // With all places taken nothing is started. The medal is told to wait and asks again on
        // its next draw, by which time a finished load may have made room.
        if (static_cast<int>(s.angefragt.size()) >= GLEICHZEITIG) {
            s.wartend.insert(k);
            return {nullptr, false, true};
        }
        s.wartend.erase(k);
        s.angefragt.insert(k);
        s.lader->starten(name, k.vorschau);
    }
    // Polling at once lets a load that is already finished be drawn in this same frame.
    abfragen();
    if (auto it = s.bilder.find(k); it != s.bilder.end())
        return {it->second, it->second != nullptr, false};
    return {nullptr, false, true};
}

void ErfolgOrden::abfragen() {
    Speicher& s = speicher();
    for (auto it = s.angefragt.begin(); it != s.angefragt.end();) {
        const Lader::Stand st = s.lader->stand(it->name, it->vorschau);
        if (st == Lader::Stand::Laedt) {
            ++it;
            continue;
        }
        // A failed load, or a loaded one that yields no texture, is stored as null and so not
        // requested again. The entry is written before the erase, because the key is read through
        // `it`.
        std::shared_ptr<engine::Texture> t =
            st == Lader::Stand::Geladen ? s.lader->bild(it->name, it->vorschau) : nullptr;
        // Kept only while a medal lives to show it.
        if (s.lebend > 0)
            s.bilder[*it] = st == Lader::Stand::Geladen && t ? t : nullptr;
        it = s.angefragt.erase(it);
    }
}

int ErfolgOrden::laufende_ladungen() {
    return static_cast<int>(speicher().angefragt.size());
}

int ErfolgOrden::lebende() {
    return speicher().lebend;
}

bool ErfolgOrden::im_speicher(const std::string& name, bool gross) {
    const Speicher& s = speicher();
    const auto it = s.bilder.find(Schluessel{name, gross, false});
    return it != s.bilder.end() && it->second != nullptr;
}

void ErfolgOrden::size_changed() {
    engine::Control::size_changed();
    queue_redraw();
}

void ErfolgOrden::process(double /*delta*/) {
    // Redraws every frame only while a picture is waiting.
    queue_redraw();
}

void ErfolgOrden::draw(engine::DrawList& list) {
    zeigt_ = Zeigt::Nichts;
    wartet_ = false;
    if (!bild.empty()) {
        const Anfrage a = anfragen(bild, gross);
        if (a.wartet) {
            wartet_ = true;
            set_process(true);
            return;
        }
        if (a.da) {
            set_process(false);
            gemaelde(list, a);
            return;
        }
    }
    // Reached when no painted picture is named or it cannot be had. Both parts are requested
    // before either answer is looked at, so they can load side by side.
    const Anfrage platte = anfragen("orden_" + metall, gross);
    const Anfrage motiv_bild = anfragen("orden_motiv_" + motiv, gross);
    if (platte.wartet || motiv_bild.wartet) {
        wartet_ = true;
        set_process(true);
        return;
    }
    set_process(false);
    // Takes off the grey material that gemaelde may have set in an earlier draw; the medal and the
    // hexagon show their unearned state through colours alone.
    grau_an(false);
    if (platte.da && motiv_bild.da)
        medaille(list, platte, motiv_bild);
    else
        sechseck(list);
}

void ErfolgOrden::grau_an(bool an) {
    if (!an) {
        set_material(nullptr);
        return;
    }
    Speicher& s = speicher();
    // Tried once for all medals. If the shader cannot be built, unearned pictures keep just their
    // tint, and the source is not compiled anew at every draw.
    if (!s.shader_versucht) {
        s.shader_versucht = true;
        s.grau_shader = engine::Shader::from_source(GRAU);
    }
    if (!s.grau_shader)
        return;
    if (!grau_) {
        grau_ = std::make_shared<engine::Material>();
        grau_->set_shader(s.grau_shader);
        grau_->set_float("grau", 1.0f);
    }
    set_material(grau_);
}

void ErfolgOrden::gemaelde(engine::DrawList& list, const Anfrage& a) {
    zeigt_ = Zeigt::Gemaelde;
    grau_an(!geschafft);
    const double k = std::min(size().x, size().y);
    const Rect2 feld{(size() - Vec2{k, k}) * 0.5, {k, k}};
    const Rect2 r = eingepasst(a.bild->size(), feld);
    list.draw_texture_rect(a.bild, r, geschafft ? Color{} : kGemaeldeGrau);
    // The first two entries of schild are the number's centre as fractions of the fitted picture,
    // so it keeps its spot at any size. Fewer than three entries mean no number.
    if (schild_zahl.empty() || schild.size() < 3)
        return;
    auto font = theme_font();
    if (!font)
        return;
    engine::LayoutOptions o;
    // The font grows with the picture: a height of 300 gives 22, and below 80 the minimum of 6
    // holds.
    o.size = std::max(static_cast<int>(0.075 * r.size.y), 6);
    const engine::TextLayout text = font->layout(schild_zahl, o);
    const engine::FontMetrics m = font->metrics(o.size);
    const Vec2 punkt = r.position + Vec2{schild[0] * r.size.x, schild[1] * r.size.y};
    engine::TextStyle stil;
    stil.color = geschafft ? UiTheme::DEEP : UiTheme::DEEP.with_alpha(0.55f);
    // Text is placed by its baseline, so it is shifted to centre on the point. With ascent 12 and
    // descent 4 the baseline lies 4 below, and the line reaches 8 both ways.
    list.draw_text(text, {punkt.x - text.width / 2, punkt.y + (m.ascent - m.descent) / 2}, stil);
}

void ErfolgOrden::medaille(engine::DrawList& list, const Anfrage& platte,
                           const Anfrage& motiv_bild) {
    zeigt_ = Zeigt::Medaille;
    const double k = std::min(size().x, size().y);
    const Rect2 feld{(size() - Vec2{k, k}) * 0.5, {k, k}};
    const Color ton = geschafft ? Color{} : kMedailleGrau;
    list.draw_texture_rect(platte.bild, eingepasst(platte.bild->size(), feld), ton);
    // The motif gets the middle 52 percent of the square, raised by 4 percent. For k = 100 it
    // starts at (24, 20) and is 52 wide and high.
    const Rect2 innen{feld.position + Vec2{0.24 * k, 0.24 * k - 0.04 * k},
                      feld.size - Vec2{0.48 * k, 0.48 * k}};
    list.draw_texture_rect(motiv_bild.bild, eingepasst(motiv_bild.bild->size(), innen), ton);
}

void ErfolgOrden::sechseck(engine::DrawList& list) {
    zeigt_ = Zeigt::Sechseck;
    const Vec2 c = size() * 0.5;
    const double r = 0.4 * std::min(size().x, size().y);
    if (r <= 0)
        return;
    if (geschafft) {
        // One ribbon tail per side, mirrored by s and painted first so that the hexagon covers the
        // upper ends. In a square of 100, r is 40 and the tips reach 50 below the centre, just the
        // lower edge.
        for (int s : {-1, 1}) {
            list.draw_polygon({c + Vec2{0.55 * s * r, 0.2 * r}, c + Vec2{1.05 * s * r, 1.25 * r},
                               c + Vec2{0.35 * s * r, 1.15 * r}},
                              farbe.darkened(0.35f));
        }
    }
    // Painted from large to small, so each layer leaves a ring of the one beneath. For r = 40 the
    // radii are 43, 40 and 26.4.
    list.draw_polygon(sechseck_punkte(c, r + 3), kSechseckRand);
    list.draw_polygon(sechseck_punkte(c, r), farbe);
    list.draw_polygon(sechseck_punkte(c, 0.66 * r),
                      geschafft ? farbe.lightened(0.3f) : farbe.darkened(0.25f));
    if (geschafft) {
        const double q = 0.42 * r;
        // The tick's stroke scales with the medal but stays at least 2 wide: r = 40 gives 5.6, r =
        // 10 would give 1.4 and is raised to 2.
        const double w = std::max(0.14 * r, 2.0);
        list.draw_polyline(
            {c + Vec2{-q, 0}, c + Vec2{-0.15 * q, 0.72 * q}, c + Vec2{0.9 * q, -0.7 * q}}, kHaken,
            w);
    }
}

}  // namespace glimmaro
