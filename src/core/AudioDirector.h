#pragma once

// Plays everything the game sounds: music with crossfades and playlists, one
// ambience loop, short effects by name, and the press sound of every button.
// Sets the two buses from the player's sound settings (save key "audio").
// Keeps running while the game is paused. Screens only name what to play.

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioCache.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Signal.h"
#include "engine/io/Value.h"

namespace engine {
class Node;
class SceneTree;
}  // namespace engine

namespace glimmaro {

class AudioDirector final {
public:
    static constexpr const char* kName = "AudioDirector";
    static constexpr double BLENDE = 1.4;
    static constexpr float STILLE_DB = -40.0f;
    static constexpr float MUSIK_RESERVE_DB = -4.0f;
    static constexpr float EFFEKT_RESERVE_DB = -3.0f;
    static constexpr float ATMO_DB = -19.0f;
    static constexpr int EFFEKT_SPIELER = 8;

    // Draws a whole number from 0 to n - 1.
    using Draw = std::function<int(int n)>;
    // The press signal of a pressable control, or null for any other node.
    using PressSignal = std::function<engine::Signal<>*(engine::Node*)>;

    // `stumm`: started with "--stumm"; music and effects count as off until a
    // sound setting changes. `audio_folder` defaults to packaged assets/audio.
    AudioDirector(engine::AudioMixer& mixer, bool stumm, std::filesystem::path audio_folder = {},
                  Draw draw = {});
    ~AudioDirector();
    AudioDirector(const AudioDirector&) = delete;
    AudioDirector& operator=(const AudioDirector&) = delete;

    // Reads the settings, applies the bus volumes, and from now on gives
    // every pressable control that enters `tree` its press sound.
    void start(engine::SceneTree* tree, PressSignal press_signal);
    // Every frame, also while paused.
    void tick(double delta);

    void spiele_musik(const std::string& name);
    void spiele_ton(const std::string& name, float tonhoehe = 1.0f, float lautstaerke = 0.0f);
    void starte_atmo(const std::string& name, float lautstaerke = ATMO_DB);
    // At once for 0 or less, else fading out over `blende` seconds.
    void stoppe_atmo(double blende = 0.0);

    bool musik_an() const;
    bool effekte_an() const;
    double musik_staerke() const;
    double effekt_staerke() const;
    void setze_musik(bool an);
    void setze_effekte(bool an);
    // `speichern` false: heard at once, written with the next save (a slider
    // that is still being dragged).
    void setze_musik_staerke(double wert, bool speichern = true);
    void setze_effekt_staerke(double wert, bool speichern = true);

    // The bus levels the settings give: muted, or 20 log10(strength) plus headroom.
    static float bus_db(double staerke, float reserve_db);
    static float effekt_versatz_db(const std::string& name);

    // For tests and the debug overlay.
    const std::string& musik_name() const { return music_name_; }
    const std::vector<std::filesystem::path>& titel() const { return tracks_; }
    int titel_index() const { return track_index_; }
    double blende_rest() const { return fade_left_; }
    const engine::AudioPlayer& musik_spieler(int i) const { return *music_[i]; }
    const engine::AudioPlayer& effekt_spieler(int i) const { return *effects_[i]; }
    const engine::AudioPlayer& atmo_spieler() const { return *ambience_; }
    const std::string& atmo_name() const { return ambience_name_; }

private:
    void apply_buses();
    void store_setting(const char* key, const engine::Value& value, bool speichern = true);
    void start_track();
    void fade_ambience(double delta);
    std::vector<std::filesystem::path> track_list(const std::string& name) const;
    std::optional<std::filesystem::path> effect_file(const std::string& name);
    void on_node_added(engine::Node* node);

    engine::AudioMixer& mixer_;
    engine::AudioCache cache_;
    std::filesystem::path folder_;
    Draw draw_;
    PressSignal press_signal_;
    bool stumm_;

    std::array<std::unique_ptr<engine::AudioPlayer>, 2> music_;
    int active_music_ = 0;
    std::unique_ptr<engine::AudioPlayer> ambience_;
    std::array<std::unique_ptr<engine::AudioPlayer>, EFFEKT_SPIELER> effects_;

    std::string music_name_;
    std::vector<std::filesystem::path> tracks_;
    int track_index_ = -1;
    double fade_left_ = 0.0;
    // The ambience fading out: seconds left of how many, from which level.
    double atmo_fade_left_ = 0.0;
    double atmo_fade_total_ = 0.0;
    float atmo_fade_from_db_ = 0.0f;
    std::string ambience_name_;
    std::map<std::string, std::optional<std::filesystem::path>> effect_files_;
    engine::ConnectionId node_added_ = 0;
    engine::SceneTree* tree_ = nullptr;
};

}  // namespace glimmaro
