#pragma once

// Picks the device's performance level: applies a stored or forced level at
// start, and in the first dives on a phone measures the frame rate, keeps the
// best result in "geraet.cfg" and applies the level it derives. Only the
// scaling mode depends on the level.

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Vec2.h"

namespace glimmaro {

// The main window as the performance level reads and sets it.
class LeistungsFenster {
public:
    // The performance level lets go of a window that goes.
    virtual ~LeistungsFenster();
    virtual void set_max_fps(int fps) = 0;
    // True: render at the base size and scale the finished picture.
    virtual void set_render_at_base_size(bool on) = 0;
    virtual double refresh_rate() const = 0;
    virtual engine::Vec2 window_pixels() const = 0;
    virtual engine::Vec2 visible_view() const = 0;
    virtual std::string adapter_name() const = 0;
    virtual bool is_mobile() const = 0;
};

class Leistung final {
public:
    static constexpr const char* kFile = "geraet.cfg";
    static constexpr const char* kSection = "leistung";
    static constexpr std::int64_t MESS_VERSION = 2;
    static constexpr double VORLAUF = 3.0;
    static constexpr double DAUER = 4.0;
    static constexpr double HAENGER = 0.25;
    static constexpr std::int64_t MESSUNGEN = 3;
    static constexpr double MINDEST_60 = 54.0;
    static constexpr double FLUESSIG = 0.75;
    static constexpr double SPAR_UNTER = 40.0;
    static constexpr double PIXEL_FAKTOR = 1.25;
    static constexpr int HOECHSTENS_BILDER = 60;

    // Applies the stored or forced level; remembers the window for later
    // measurements.
    static void anwenden(LeistungsFenster& fenster);
    // Adds the measuring node under `parent` when a measurement is due.
    static void messen_lassen(engine::Node& parent);
    static int stufe_fuer(double bilder_je_sekunde, double bildschirm_hz, std::int64_t schirm_pixel,
                          std::int64_t spiel_pixel);

    // The level in force now (-1 when none is known).
    static int aktuelle_stufe();
    // Where the file lives; tests point it elsewhere.
    static void set_file(const std::filesystem::path& path);
    static std::filesystem::path file();

    // Called by the measuring node with the measured frame rate.
    static void auswerten(double bilder_je_sekunde);

private:
    static void apply(int stufe);
};

// Counts frames for a few seconds after a warm-up, then hands the rate to
// Leistung and frees itself.
class Leistungsmessung final : public engine::Node {
public:
    Leistungsmessung();

protected:
    void process(double delta) override;

private:
    double elapsed_ = 0.0;
    double measured_ = 0.0;
    int frames_ = 0;
    bool done_ = false;
};

}  // namespace glimmaro
