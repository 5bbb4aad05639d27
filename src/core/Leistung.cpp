/*
 * Chooses a graphics level from measured frame rate and applies it to the registered window. At
 * start, anwenden registers the window and applies the saved or forced level; messen_lassen may
 * then add a node that times frames. Once that node has enough of them, it hands the mean rate to
 * auswerten, which combines it with the saved best, picks a level, writes the file and applies the
 * level at once. The window pointer and the level are shared by these static functions without
 * locking.
 */
#include "core/Leistung.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/io/ConfigFile.h"
#include "engine/io/Files.h"
#include "progression/Ganzzahl.h"

namespace glimmaro {

namespace {

// The main window and the level in force. Leistung is a set of static
// operations over the one window of the run, so it keeps these two.
LeistungsFenster* g_fenster = nullptr;
int g_stufe = -1;
std::optional<std::filesystem::path> g_file;

// One decimal place: 59.96 becomes 599.6, then 600, then 60.0.
double round1(double v) {
    return std::round(v * 10.0) / 10.0;
}

// The file, or nullopt when it is missing, unreadable or of another version.
std::optional<engine::ConfigFile> read_valid_file() {
    engine::ConfigFile cfg;
    if (!engine::file_exists(Leistung::file()) || !cfg.load(Leistung::file()))
        return std::nullopt;
    const auto version = engine::as_int(cfg.get(Leistung::kSection, "version", 1), 1);
    if (version != Leistung::MESS_VERSION)
        return std::nullopt;
    return cfg;
}

// An unset variable and an empty one both come back as "", so callers test only for empty.
std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A text read as a whole number; one without digits counts as 0.
int whole_number(const std::string& text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

}  // namespace

void Leistung::set_file(const std::filesystem::path& path) {
    g_file = path;
}

std::filesystem::path Leistung::file() {
    return g_file ? *g_file : engine::user_path(kFile);
}

int Leistung::aktuelle_stufe() {
    return g_stufe;
}

// Clears the pointer only if it still names this window, so destroying another one leaves the
// registered window in place.
LeistungsFenster::~LeistungsFenster() {
    if (g_fenster == this)
        g_fenster = nullptr;
}

void Leistung::anwenden(LeistungsFenster& fenster) {
    g_fenster = &fenster;
    int stufe = -1;
    if (auto cfg = read_valid_file()) {
        stufe = engine::clamp_to_int(engine::as_int(cfg->get(kSection, "stufe", -1), -1));
    }
    // A non-empty variable overrides the saved level; with neither, the level stays -1.
    if (const std::string forced = env("GLIMMARO_LEISTUNG"); !forced.empty()) {
        stufe = whole_number(forced);
    }
    apply(stufe);
}

void Leistung::apply(int stufe) {
    // Stored before the window check, so aktuelle_stufe reports the level even without a window.
    g_stufe = stufe;
    if (!g_fenster)
        return;
    g_fenster->set_max_fps(HOECHSTENS_BILDER);
    // Levels below 2, including -1, leave this off; the frame cap is the same for every level.
    g_fenster->set_render_at_base_size(stufe >= 2);
}

void Leistung::messen_lassen(engine::Node& parent) {
    std::int64_t messungen = 0;
    // No valid file counts as 0 measurements, but a valid file lacking the key counts as 1.
    if (auto cfg = read_valid_file())
        messungen = engine::as_int(cfg->get(kSection, "messungen", 1), 1);
    if (messungen >= MESSUNGEN)
        return;
    const bool mobile = g_fenster && g_fenster->is_mobile();
    if (!mobile && env("GLIMMARO_LEISTUNG_MESSEN").empty())
        return;
    parent.add_child<Leistungsmessung>();
}

int Leistung::stufe_fuer(double bilder_je_sekunde, double bildschirm_hz, std::int64_t schirm_pixel,
                         std::int64_t spiel_pixel) {
    // A refresh rate of 1 or less, such as the 0.0 passed without a window, is treated as 60.
    const double ziel = bildschirm_hz > 1.0 ? bildschirm_hz : 60.0;
    // Above 61 Hz, reaching MINDEST_60 is not enough: the rate must also reach FLUESSIG times the
    // refresh rate.
    if (bilder_je_sekunde >= MINDEST_60 && (ziel <= 61.0 || bilder_je_sekunde >= FLUESSIG * ziel)) {
        return 0;
    }
    if (bilder_je_sekunde >= SPAR_UNTER)
        return 1;
    const auto grenze = static_cast<std::int64_t>(static_cast<double>(spiel_pixel) * PIXEL_FAKTOR);
    // Level 2 is kept for slow runs whose screen has clearly more pixels than the game view;
    // otherwise rendering at base size would save little.
    if (schirm_pixel > grenze)
        return 2;
    return 1;
}

void Leistung::auswerten(double bilder_je_sekunde) {
    const double hz = g_fenster ? g_fenster->refresh_rate() : 0.0;
    const engine::Vec2 window = g_fenster ? g_fenster->window_pixels() : engine::Vec2{};
    const engine::Vec2 view = g_fenster ? g_fenster->visible_view() : engine::Vec2{};

    double best = bilder_je_sekunde;
    std::int64_t count = 1;
    if (auto cfg = read_valid_file()) {
        // One slow run cannot lower the level: with 58 saved and 41 measured now, 58 decides and
        // is saved again, while letzte_messung records 41.
        best = std::max(best, engine::as_real(cfg->get(kSection, "bilder_je_sekunde", 0.0), 0.0));
        count = Ganzzahl::summe(engine::as_int(cfg->get(kSection, "messungen", 1), 1), 1);
    }
    const auto window_w = static_cast<std::int64_t>(window.x);
    const auto window_h = static_cast<std::int64_t>(window.y);
    const int stufe =
        stufe_fuer(best, hz, window_w * window_h, static_cast<std::int64_t>(view.x * view.y));

    char schirm[48];
    std::snprintf(schirm, sizeof schirm, "%lldx%lld", static_cast<long long>(window_w),
                  static_cast<long long>(window_h));
    engine::ConfigFile out;
    out.set(kSection, "version", MESS_VERSION);
    out.set(kSection, "messungen", count);
    out.set(kSection, "stufe", stufe);
    out.set(kSection, "bilder_je_sekunde", round1(best));
    out.set(kSection, "letzte_messung", round1(bilder_je_sekunde));
    out.set(kSection, "bildschirm_hz", round1(hz));
    out.set(kSection, "schirm", schirm);
    out.set(kSection, "grafik", g_fenster ? g_fenster->adapter_name() : "");
    out.save(file());  // a failed write is not reported: the level applies anyway

    apply(stufe);
}

Leistungsmessung::Leistungsmessung() : engine::Node("Leistungsmessung") {}

void Leistungsmessung::process(double delta) {
    if (done_)
        return;
    elapsed_ += delta;
    if (elapsed_ < Leistung::VORLAUF)
        return;
    // One long frame discards the whole sample, not just itself, so timing restarts from zero.
    // elapsed_ is kept, so the warm-up is not repeated.
    if (delta > Leistung::HAENGER) {
        frames_ = 0;
        measured_ = 0.0;
        return;
    }
    ++frames_;
    measured_ += delta;
    if (measured_ >= Leistung::DAUER) {
        // Keeps a further call from evaluating twice before the queued removal takes effect.
        done_ = true;
        // Mean rate over the sample: 300 frames in 6.0 seconds give 50.
        Leistung::auswerten(frames_ / measured_);
        queue_free();
    }
}

}  // namespace glimmaro
