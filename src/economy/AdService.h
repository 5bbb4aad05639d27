#pragma once

// The rules of the rewarded videos: whether a video may be offered at a
// place, the daily cap, how many videos earn one small food, and the credit
// of a finished video. Made per use (a video offer owns one as its child);
// every count lives in the save key "werbung", so all instances agree. The
// credit is booked here even when the asker is gone before the video ends;
// the signals only tell a still-living asker what happened.

#include <cstdint>
#include <set>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace glimmaro {

class AdService final : public engine::Node {
public:
    static constexpr const char* ORT_MENUE = "menue";
    static constexpr const char* ORT_AUSWERTUNG = "auswertung";
    static constexpr const char* ORT_VORBEREITUNG = "vorbereitung";
    static constexpr const char* FELD = "werbung";
    static constexpr std::int64_t VIDEOS_JE_TAG = 18;
    static constexpr std::int64_t VIDEOS_JE_BOOSTER = 1;
    static constexpr std::int64_t ANGEBOT_AB_TAUCHGANG = 2;

    AdService();

    // 1 when a small food was added, 0 when the video only counted.
    engine::Signal<std::int64_t> video_belohnt;
    // A video end reason code.
    engine::Signal<const std::string&> video_abgebrochen;

    static bool werbung_erlaubt();
    static bool angebot_moeglich(const std::string& ort = ORT_MENUE);
    // The "angebot" event, once per place and instance.
    void angebot_gesehen(const std::string& ort);
    static std::int64_t videos_je_booster();
    static bool ein_video();
    static std::int64_t videos_je_tag();
    static std::int64_t gesehen_heute();
    static std::int64_t verbleibend_heute();
    static std::int64_t fortschritt();

    // One video for the place; ends with exactly one of the two signals
    // while this instance lives.
    void zeige_video(const std::string& ort = ORT_MENUE);
    const std::string& ort() const { return ort_; }

    // The rewarded unit of the running platform; a debug build only ever
    // gets the test unit.
    static std::string belohnt_block_id();

    // Books one watched video for the place and saves; 1 when it completed
    // a small food that fitted into the storage.
    static std::int64_t gutschreiben(const std::string& ort);

private:
    std::string ort_ = ORT_MENUE;
    std::set<std::string> gemeldet_;
};

}  // namespace glimmaro
