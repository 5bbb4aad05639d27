/*
 * Builds species records from parsed JSON and answers questions about the finished record.
 * from_dict reads the fields in a fixed order, because later defaults depend on the archetype,
 * behaviour and rarity read before them, and the picture step needs the id. Missing values take
 * defaults, and some wrong shapes add a message to the optional problems list, so building goes
 * on. Pixels are not loaded here at first: sprite() and vorschau() load them on demand and share
 * them through the record's mutable weak caches.
 */
#include "content/FishSpecies.h"

#include <algorithm>

#include "content/Rarity.h"
#include "content/SpeciesPictures.h"
#include "engine/image/Image.h"
#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Translations.h"

namespace glimmaro {

using engine::as_int;
using engine::as_real;
using engine::as_text;
using engine::member;
using engine::Value;

namespace {

// Keeps the text entries in their order and drops the others without a message. The result is
// empty when no entry is text.
std::vector<std::string> texts_of(const Value& list) {
    std::vector<std::string> out;
    for (const auto& entry : engine::as_list(list)) {
        if (entry.is_string())
            out.push_back(entry.get<std::string>());
    }
    return out;
}

// The first two entries of a list of at least two numbers.
bool number_pair(const Value& v, double& a, double& b) {
    // The size test must come before the indexing. Longer lists pass too: [3, 7, 9] gives 3 and 7.
    // On false, a and b stay untouched.
    if (!v.is_array() || v.size() < 2 || !v[0].is_number() || !v[1].is_number())
        return false;
    a = as_real(v[0]);
    b = as_real(v[1]);
    return true;
}

void read_whole_pair(const Value& object, const char* key, std::array<std::int64_t, 2>& field,
                     const std::string& id, std::vector<std::string>* problems) {
    const Value& v = member(object, key);
    // A null value keeps the default without a message; only a present value of the wrong shape is
    // noted.
    if (v.is_null())
        return;
    double a = 0, b = 0;
    if (number_pair(v, a, b)) {
        // number_pair serves only as the shape check here. The field is filled from the JSON
        // values through as_int, not from the doubles a and b.
        field = {as_int(v[0]), as_int(v[1])};
    } else if (problems) {
        problems->push_back("Fischart " + id + ": \"" + key + "\" braucht zwei Zahlen");
    }
}

// Width and height from a PNG's header, without decoding the picture.
std::array<std::int64_t, 2> png_size(const std::filesystem::path& path) {
    const auto bytes = engine::read_bytes(path);
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes are the 8-byte signature, the first chunk's length and type (4 each), then width
    // and height (4 each). The size test also keeps the comparison and the reads below inside the
    // buffer.
    if (!bytes || bytes->size() < 24 || !std::equal(kSignature, kSignature + 8, bytes->begin())) {
        return {0, 0};
    }
    // PNG stores numbers with the highest byte first. Each byte is widened to 64 bits before the
    // shift, so a top byte of 0x80 or more stays positive. Bytes 00 00 02 80 give 2 * 256 + 128 =
    // 640.
    const auto big_endian = [&](std::size_t at) {
        return (std::int64_t{(*bytes)[at]} << 24) | (std::int64_t{(*bytes)[at + 1]} << 16) |
               (std::int64_t{(*bytes)[at + 2]} << 8) | std::int64_t{(*bytes)[at + 3]};
    };
    return {big_endian(16), big_endian(20)};
}

// The caller's shared_ptr is what keeps the picture alive. Once the last one is gone, lock()
// yields null and the next call loads the file again. A failed load leaves the cache as it was, so
// the next call tries again.
std::shared_ptr<const engine::Image> load_weakly(const std::filesystem::path& path,
                                                 std::weak_ptr<const engine::Image>& cache) {
    if (path.empty())
        return nullptr;
    if (auto held = cache.lock())
        return held;
    auto image = engine::ImageCodec::load_file(path);
    if (!image)
        return nullptr;
    auto shared = std::make_shared<const engine::Image>(std::move(*image));
    cache = shared;
    return shared;
}

// Needs s.id to be set. Each early return leaves sprite_path empty, so hat_bild() is false and the
// picture fields keep their defaults.
void take_picture(FishSpecies& s, const Value& object, const SpeciesPictures& pictures,
                  std::vector<std::string>* problems) {
    const std::string source = as_text(member(object, "sprite_source"), "");
    // A species can borrow another's picture: the id "a" with sprite_source "b" looks for
    // "fisch_b.png".
    const std::string name = source.empty() ? s.id : source;
    // The name becomes part of a file path, so it must pass this check before find() sees it. An
    // empty name that fails is dropped without a message.
    if (!engine::is_safe_name(name)) {
        if (problems && !name.empty()) {
            problems->push_back("Fischart " + s.id + ": unzulaessiger Bildname \"" + name + "\"");
        }
        return;
    }
    const std::string file = "fisch_" + name + ".png";
    const auto path = pictures.find(file);
    // A picture that is not in the folder is no problem to report; the species simply has none.
    if (!path)
        return;
    s.sprite_path = *path;

    double w = 0, h = 0;
    // The order of the tests matters: number_pair shows that the entry exists before sizes()[file]
    // indexes the table directly. Unlike number_pair, this wants exactly two numbers; otherwise
    // the size comes from the file's header.
    if (number_pair(member(pictures.sizes(), file), w, h) && pictures.sizes()[file].size() == 2) {
        s.bild_groesse = {static_cast<std::int64_t>(w), static_cast<std::int64_t>(h)};
    } else {
        s.bild_groesse = png_size(*path);
    }

    const Value& frame = member(pictures.frames(), file);
    const auto px = static_cast<double>(s.bild_groesse[0]);
    const auto py = static_cast<double>(s.bild_groesse[1]);
    const bool four_numbers =
        frame.is_array() && frame.size() == 4 &&
        std::all_of(frame.begin(), frame.end(), [](const Value& v) { return v.is_number(); });
    // An unreadable header gives a size of (0, 0), which would make the divisions below
    // meaningless. The visible part then stays the full, centred box.
    if (four_numbers && px > 0 && py > 0) {
        // The picture is larger than the body box by the margin, so dividing by it gives the box
        // in pixels: 1000 pixels make a box of about 798.2.
        const double fx = px / FishSpecies::kPictureMargin;
        const double fy = py / FishSpecies::kPictureMargin;
        const double rx = as_real(frame[0]), ry = as_real(frame[1]);
        const double rw = as_real(frame[2]), rh = as_real(frame[3]);
        // With that box, a frame 400 wide gives about 0.50. A frame as wide as the whole picture
        // gives 1.2528 and is cut to 1.0; one 100 wide gives about 0.125 and is raised to 0.2.
        s.sicht_groesse = {std::clamp(rw / fx, 0.2, 1.0), std::clamp(rh / fy, 0.2, 1.0)};
        // Frame centre minus picture centre, in box units and not clamped. For rx = 100 and rw =
        // 400 in 1000 pixels, (300 - 500) / 798.2 is about -0.25.
        s.sicht_mitte = {(rx + rw / 2 - px / 2) / fx, (ry + rh / 2 - py / 2) / fy};
    }
    s.bild_massstab = as_real(member(pictures.scales(), file), 1.0);
}

}  // namespace

FishSpecies FishSpecies::from_dict(const Value& object, const SpeciesPictures* pictures,
                                   std::vector<std::string>* problems) {
    FishSpecies s;
    s.id = as_text(member(object, "id"), "");
    s.name_key = as_text(member(object, "name_key"), "");
    s.rarity = as_text(member(object, "rarity"), Rarity::HAEUFIG);
    s.base_points = as_int(member(object, "base_points"), 10);
    s.behavior = as_text(member(object, "behavior"), "ruhig");
    s.body_archetype = as_text(member(object, "body_archetype"), "schlank");
    // Kept apart because the next line fills schwimmart either way, after which the value no
    // longer shows where it came from.
    s.has_own_schwimmart = member(object, "schwimmart").is_string();
    s.schwimmart = as_text(member(object, "schwimmart"), art_nach_bau(s.body_archetype));
    s.sprite_source = as_text(member(object, "sprite_source"), "");
    s.quirk = as_text(member(object, "quirk"), default_quirk(s.body_archetype));
    // An explicit value wins. Without one, a "versteckt" species hides unless its body is "krebs".
    s.hides = engine::as_bool(member(object, "hides"),
                              s.behavior == "versteckt" && s.body_archetype != "krebs");
    // A missing palette, or one without text entries, keeps the three default colours, so the
    // palette is not empty after this.
    if (auto palette = texts_of(member(object, "palette")); !palette.empty()) {
        s.palette = std::move(palette);
    }
    s.body_length = as_real(member(object, "body_length"), 40.0);
    s.swim_speed = as_real(member(object, "swim_speed"), 60.0);
    read_whole_pair(object, "depth_band", s.depth_band, s.id, problems);
    s.saison_art = as_text(member(object, "saison"), "");
    read_whole_pair(object, "school_size", s.school_size, s.id, problems);
    s.variants = texts_of(member(object, "variants"));
    s.pattern = as_text(member(object, "pattern"), default_pattern(s.body_archetype));

    // Needs s.rarity from above; an unknown rarity gets the "haeufig" row. The reference points
    // into a static table and stays valid.
    const Rarity::SpawnDefaults& spawn = Rarity::defaults(s.rarity);
    s.visibility_window = {spawn.window_least, spawn.window_most};
    if (const Value& window = member(object, "visibility_window"); !window.is_null()) {
        double a = 0, b = 0;
        const bool pair = window.is_array() && window.size() == 2 && number_pair(window, a, b);
        // A present window of the wrong shape means no window, not the rarity's default: "selten"
        // with [5] gets (0, 0), while leaving the key out gives (18, 30).
        s.visibility_window = pair ? std::array<double, 2>{a, b} : std::array<double, 2>{0, 0};
    }
    s.spawn_chance_per_dive =
        as_real(member(object, "spawn_chance_per_dive"), spawn.spawn_chance_per_dive);
    s.hint_type = as_text(member(object, "hint_type"), spawn.hint_type);

    if (pictures)
        take_picture(s, object, *pictures, problems);
    s.sprite_tint = as_text(member(object, "sprite_tint"), "#ffffff");
    return s;
}

std::filesystem::path FishSpecies::vorschau_path() const {
    if (sprite_path.empty())
        return {};
    // "bilder/fisch_a.png" becomes "bilder/vorschau/fisch_a.png". The disk is asked on each call.
    auto small = sprite_path.parent_path() / "vorschau" / sprite_path.filename();
    return engine::file_exists(small) ? small : sprite_path;
}

std::shared_ptr<const engine::Image> FishSpecies::sprite() const {
    return load_weakly(sprite_path, sprite_cache_);
}

std::shared_ptr<const engine::Image> FishSpecies::vorschau() const {
    // The preview has its own cache. Without a small copy it loads the full picture, separately
    // from the one sprite() holds.
    return load_weakly(vorschau_path(), vorschau_cache_);
}

double FishSpecies::aspect() const {
    // A picture whose size could not be read has width 0 and falls through to the archetype's
    // shape. A picture of 800 by 400 gives 0.5.
    if (hat_bild() && bild_groesse[0] > 0) {
        return static_cast<double>(bild_groesse[1]) / static_cast<double>(bild_groesse[0]);
    }
    return archetype_aspect(body_archetype);
}

bool FishSpecies::is_always_present() const {
    return Rarity::is_always_present(rarity);
}

double FishSpecies::roll_visibility_seconds(
    const std::function<double(double, double)>& uniform) const {
    // Returns before calling uniform, so a species without a window does not use up a draw from
    // the caller's generator.
    if (visibility_window[0] == 0.0 && visibility_window[1] == 0.0)
        return 0.0;
    return uniform(visibility_window[0], visibility_window[1]);
}

std::string FishSpecies::display_name() const {
    return engine::tr(name_key);
}

std::string FishSpecies::art_nach_bau(std::string_view a) {
    if (a == "aalfoermig")
        return "aal";
    if (a == "hai" || a == "hammerhai")
        return "hai";
    if (a == "rochen")
        return "rochen";
    if (a == "qualle")
        return "qualle";
    if (a == "krebs")
        return "bodentier";
    // Unknown archetypes end here too, so a new one needs its own branch in each of these tables
    // unless the fallback suits it.
    return "fisch";
}

std::string FishSpecies::default_quirk(std::string_view a) {
    if (a == "aalfoermig")
        return "schlaengelnd";
    if (a == "qualle")
        return "traege";
    if (a == "krebs" || a == "rochen")
        return "grundnah";
    if (a == "hochrueckig")
        return "huepfend";
    return "gleichmaessig";
}

std::string FishSpecies::default_pattern(std::string_view a) {
    // The || binds tighter than the ?:, so both archetypes get "streifen".
    return a == "hochrueckig" || a == "schlank" ? "streifen" : "keine";
}

// Height over width, as in aspect(), so only "qualle" at 1.35 is taller than wide.
double FishSpecies::archetype_aspect(std::string_view a) {
    if (a == "schlank")
        return 0.34;
    if (a == "hochrueckig")
        return 0.62;
    if (a == "aalfoermig")
        return 0.16;
    if (a == "rochen")
        return 0.75;
    if (a == "qualle")
        return 1.35;
    if (a == "krebs")
        return 0.6;
    if (a == "hai" || a == "hammerhai")
        return 0.32;
    return 0.35;
}

}  // namespace glimmaro
