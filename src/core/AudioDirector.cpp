/*
 * Turns names into sound files and plays them on two music players, one ambience player and a pool
 * of effect players. spiele_musik() picks the tracks and start_track() swaps the two music
 * players; from then on tick() carries the crossfade and starts the next playlist track, so it has
 * to run every frame. Effects and ambience share one file lookup, and button presses reach
 * spiele_ton() through the tree's node_added signal. Changed settings go into the save document
 * first, then apply_buses() reads them back and sets the mixer.
 */
#include "core/AudioDirector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/io/Files.h"
#include "engine/os/Rng.h"

namespace glimmaro {

namespace {

// Stands in for a strength the save does not hold; a stored one is clamped to 0 to 1 in
// strength().
constexpr double kDefaultStrength = 0.45;
// The next playlist track starts this long before the current one ends.
constexpr double kAdvanceBefore = AudioDirector::BLENDE + 0.2;
constexpr const char* kMetaConnected = "_ton_verbunden";

const engine::Value& audio_settings() {
    auto* save = Registry::get<SaveSystem>();
    if (!save)
        return engine::as_dict(engine::Value());
    return engine::as_dict(engine::member(save->data(), "audio"));
}

double strength(const char* key) {
    return std::clamp(engine::as_real(engine::member(audio_settings(), key), kDefaultStrength), 0.0,
                      1.0);
}

AudioDirector::Draw default_draw() {
    // std::function needs a copyable target, so the generator sits behind a shared pointer and
    // copies of the draw continue one sequence.
    auto rng = std::make_shared<engine::Rng>(engine::Rng::random_seed());
    return [rng](int n) { return static_cast<int>(rng->randi_range(0, n - 1)); };
}

}  // namespace

// An empty folder or draw picks the default. Ambience and effects share the "Effekte" bus, so one
// switch and one strength govern both.
AudioDirector::AudioDirector(engine::AudioMixer& mixer, bool stumm,
                             std::filesystem::path audio_folder, Draw draw)
    : mixer_(mixer),
      folder_(audio_folder.empty() ? engine::packaged_path("assets/audio") : audio_folder),
      draw_(draw ? std::move(draw) : default_draw()),
      stumm_(stumm) {
    for (auto& player : music_)
        player = std::make_unique<engine::AudioPlayer>(mixer_, "Musik");
    ambience_ = std::make_unique<engine::AudioPlayer>(mixer_, "Effekte");
    ambience_->set_loop(true);
    for (auto& player : effects_)
        player = std::make_unique<engine::AudioPlayer>(mixer_, "Effekte");
}

AudioDirector::~AudioDirector() {
    if (tree_)
        tree_->node_added.disconnect(node_added_);
}

void AudioDirector::start(engine::SceneTree* tree, PressSignal press_signal) {
    apply_buses();
    press_signal_ = std::move(press_signal);
    tree_ = tree;
    // Nodes already in the tree at this point get no press sound; only later arrivals are seen.
    if (tree_ && press_signal_) {
        node_added_ =
            tree_->node_added.connect([this](engine::Node* node) { on_node_added(node); });
    }
}

void AudioDirector::on_node_added(engine::Node* node) {
    // A node can enter the tree more than once; the mark keeps a second connection from playing
    // the sound twice.
    if (node->has_meta(kMetaConnected))
        return;
    engine::Signal<>* pressed = press_signal_(node);
    if (!pressed)
        return;
    node->set_meta(kMetaConnected, true);
    engine::ObjectRef<engine::Node> button(node);
    pressed->connect(node, [this, button]() {
        const engine::Node* b = button.get();
        if (!b)
            return;
        // The meta is read at the press, so it may change after connecting: none gives "knopf", an
        // empty text gives silence.
        if (!b->has_meta("ton")) {
            spiele_ton("knopf");
            return;
        }
        const std::string ton = engine::as_text(b->get_meta("ton"));
        if (!ton.empty())
            spiele_ton(ton);
    });
}

// --- settings ------------------------------------------------------------

bool AudioDirector::musik_an() const {
    return !stumm_ && engine::as_bool(engine::member(audio_settings(), "musik"), true);
}

bool AudioDirector::effekte_an() const {
    return !stumm_ && engine::as_bool(engine::member(audio_settings(), "effekte"), true);
}

double AudioDirector::musik_staerke() const {
    return strength("musik_staerke");
}
double AudioDirector::effekt_staerke() const {
    return strength("effekt_staerke");
}

void AudioDirector::setze_musik(bool an) {
    store_setting("musik", an);
}
void AudioDirector::setze_effekte(bool an) {
    store_setting("effekte", an);
}
void AudioDirector::setze_musik_staerke(double wert, bool speichern) {
    store_setting("musik_staerke", std::clamp(wert, 0.0, 1.0), speichern);
}
void AudioDirector::setze_effekt_staerke(double wert, bool speichern) {
    store_setting("effekt_staerke", std::clamp(wert, 0.0, 1.0), speichern);
}

void AudioDirector::store_setting(const char* key, const engine::Value& value, bool speichern) {
    // Changing a strength alone also ends the muted start. Cleared before apply_buses(), which
    // asks for it through musik_an() and effekte_an().
    stumm_ = false;
    if (auto* save = Registry::get<SaveSystem>()) {
        engine::Value& doc = save->data();
        if (!doc["audio"].is_object())
            doc["audio"] = engine::Value::object();
        doc["audio"][key] = value;
        if (speichern)
            save->save_game();
    }
    apply_buses();
}

float AudioDirector::bus_db(double staerke, float reserve_db) {
    // Strength 0.45 gives about -6.9 dB before the reserve. The floor of 0.001 keeps log10 away
    // from zero: strength 0 becomes -60 dB plus reserve.
    return static_cast<float>(20.0 * std::log10(std::max(staerke, 0.001))) + reserve_db;
}

void AudioDirector::apply_buses() {
    if (mixer_.has_bus("Musik")) {
        mixer_.set_bus_mute("Musik", !musik_an());
        mixer_.set_bus_volume_db("Musik", bus_db(musik_staerke(), MUSIK_RESERVE_DB));
    }
    if (mixer_.has_bus("Effekte")) {
        mixer_.set_bus_mute("Effekte", !effekte_an());
        mixer_.set_bus_volume_db("Effekte", bus_db(effekt_staerke(), EFFEKT_RESERVE_DB));
    }
}

// --- music ---------------------------------------------------------------

std::vector<std::filesystem::path> AudioDirector::track_list(const std::string& name) const {
    // Music names carry ids from content and remote values (the biome).
    const auto checked = engine::safe_child(folder_, "musik_" + name, ".ogg", "Musik");
    // The check on the single file's name also covers the same name in the numbered paths below.
    if (!checked)
        return {};
    const std::filesystem::path& single = *checked;
    if (engine::file_exists(single))
        return {single};
    std::vector<std::filesystem::path> list;
    // Numbers run from 1 without gaps: with _1 and _3 present, only _1 is found.
    for (int i = 1;; ++i) {
        auto next = folder_ / ("musik_" + name + "_" + std::to_string(i) + ".mp3");
        if (!engine::file_exists(next))
            break;
        list.push_back(std::move(next));
    }
    return list;
}

void AudioDirector::spiele_musik(const std::string& name) {
    if (name == music_name_)
        return;
    auto list = track_list(name);
    // An unknown name leaves the current music and its name as they are.
    if (list.empty())
        return;
    music_name_ = name;
    tracks_ = std::move(list);
    track_index_ = -1;
    start_track();
}

void AudioDirector::start_track() {
    const int n = static_cast<int>(tracks_.size());
    int index = 0;
    if (n >= 2) {
        index = draw_(n);
        // A repeat moves on by 1 to n - 1 places and so lands on another track: with n = 4, index
        // 2 and a second draw of 1, (2 + 1 + 1) % 4 = 0.
        if (index == track_index_)
            index = (index + 1 + draw_(n - 1)) % n;
    }
    track_index_ = index;

    active_music_ = 1 - active_music_;
    engine::AudioPlayer& next = *music_[active_music_];
    next.set_sound(cache_.get(tracks_[index], engine::AudioLoad::Stream));
    next.set_volume_db(STILLE_DB);
    next.play();
    fade_left_ = BLENDE;
}

void AudioDirector::tick(double delta) {
    // Comes first because the music part below can return early.
    fade_ambience(delta);
    engine::AudioPlayer& current = *music_[active_music_];
    engine::AudioPlayer& old = *music_[1 - active_music_];
    // Waits for the running fade, since start_track() reuses the player that is still fading out.
    // A length of 0 would otherwise count as finished at once.
    if (tracks_.size() >= 2 && fade_left_ <= 0.0 && current.is_playing() &&
        current.length() > 0.0 && current.position() >= current.length() - kAdvanceBefore) {
        // This swaps the players, so current and old no longer fit their names afterwards.
        start_track();
        return;
    }
    if (fade_left_ <= 0.0)
        return;
    fade_left_ = std::max(0.0, fade_left_ - delta);
    // Halfway, with 0.7 s left, t is 0.5 and both players stand at -20 dB.
    const float t = static_cast<float>(1.0 - fade_left_ / BLENDE);
    current.set_volume_db(STILLE_DB + (0.0f - STILLE_DB) * t);
    if (old.is_playing())
        old.set_volume_db(0.0f + (STILLE_DB - 0.0f) * t);
    if (fade_left_ <= 0.0)
        old.stop();
}

// --- effects and ambience ------------------------------------------------

float AudioDirector::effekt_versatz_db(const std::string& name) {
    static const std::map<std::string, float> offsets = {
        {"fenster_auf", -8.0f}, {"fenster_zu", -8.0f}, {"blaettern", -7.0f},
        {"abgelehnt", -5.0f},   {"kauf", -4.0f},       {"stern", -3.0f}};
    auto it = offsets.find(name);
    return it == offsets.end() ? 0.0f : it->second;
}

std::optional<std::filesystem::path> AudioDirector::effect_file(const std::string& name) {
    auto it = effect_files_.find(name);
    // A miss is remembered as well, so a missing file is searched for only once.
    if (it != effect_files_.end())
        return it->second;
    std::optional<std::filesystem::path> found;
    // When both files exist, the .wav wins.
    for (const char* ending : {".wav", ".ogg"}) {
        auto path = engine::safe_child(folder_, "ton_" + name, ending, "Ton");
        if (!path)
            break;
        if (engine::file_exists(*path)) {
            found = path;
            break;
        }
    }
    effect_files_[name] = found;
    return found;
}

void AudioDirector::spiele_ton(const std::string& name, float tonhoehe, float lautstaerke) {
    const auto file = effect_file(name);
    if (!file)
        return;
    engine::AudioPlayer* chosen = nullptr;
    for (auto& player : effects_) {
        if (!player->is_playing()) {
            chosen = player.get();
            break;
        }
    }
    if (!chosen) {
        // With all players busy, the sound furthest along is cut off; on a tie it is the earlier
        // player's.
        for (auto& player : effects_) {
            if (!chosen || player->position() > chosen->position())
                chosen = player.get();
        }
    }
    chosen->set_sound(cache_.get(*file));
    chosen->set_pitch(tonhoehe);
    chosen->set_volume_db(lautstaerke + effekt_versatz_db(name));
    chosen->play();
}

void AudioDirector::starte_atmo(const std::string& name, float lautstaerke) {
    // Asking again for the running loop changes nothing, not even its level.
    if (name == ambience_name_ && ambience_->is_playing())
        return;
    // For the name "meer" the file is ton_atmo_meer.wav or .ogg. A missing one stops the old loop
    // at once.
    const auto file = effect_file("atmo_" + name);
    if (!file) {
        stoppe_atmo();
        return;
    }
    ambience_name_ = name;
    // Ends a fade still running, which would otherwise lower and then stop the new loop.
    atmo_fade_left_ = 0.0;
    // Streamed like the music: decoded whole, a loop of water holds megabytes.
    ambience_->set_sound(cache_.get(*file, engine::AudioLoad::Stream));
    // The ambience is a loop for as long as it is asked for.
    ambience_->set_loop(true);
    ambience_->set_volume_db(lautstaerke);
    ambience_->play();
}

void AudioDirector::stoppe_atmo(double blende) {
    // Cleared at once, even when fading, so that the same name can be started again during the
    // fade.
    ambience_name_.clear();
    if (blende <= 0.0 || !ambience_->is_playing()) {
        atmo_fade_left_ = 0.0;
        ambience_->stop();
        return;
    }
    atmo_fade_left_ = atmo_fade_total_ = blende;
    atmo_fade_from_db_ = ambience_->volume_db();
}

void AudioDirector::fade_ambience(double delta) {
    if (atmo_fade_left_ <= 0.0)
        return;
    atmo_fade_left_ = std::max(0.0, atmo_fade_left_ - delta);
    const float t = static_cast<float>(1.0 - atmo_fade_left_ / atmo_fade_total_);
    // From -19 dB over 2 s, the level after 1 s is -19 + (-40 + 19) * 0.5 = -29.5 dB.
    ambience_->set_volume_db(atmo_fade_from_db_ + (STILLE_DB - atmo_fade_from_db_) * t);
    if (atmo_fade_left_ <= 0.0)
        ambience_->stop();
}

}  // namespace glimmaro
