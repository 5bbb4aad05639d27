// Renders every species of the packaged content with the procedural fish art
// into "assets/ki/fisch_<id>.png" and its "vorschau/" copy, and writes the
// picture tables the species records read (sizes, drawing scales and the
// rectangle each creature covers). Run from the repository root:
//   build/debug/tools/species_pictures [repository root]
// The game never needs this tool; its output is committed.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "TriangleRaster.h"
#include "content/ContentDB.h"
#include "content/FishSpecies.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/LanczosScaler.h"
#include "engine/io/Files.h"
#include "engine/io/Value.h"
#include "engine/os/StableHash.h"
#include "gameplay/fish/FishArt.h"

namespace {

namespace fs = std::filesystem;
using glimmaro::FishArt;
using glimmaro::FishSpecies;

// Body length of the full picture in pixels; the preview is a third of it.
constexpr double kBodyPixels = 320.0;
constexpr int kPreviewDivisor = 3;

FishArt::Params params_of(const FishSpecies& s, double length) {
    FishArt::Params p;
    p.archetype = s.body_archetype;
    p.length = length;
    // The swimming mesh animates the picture; the pose itself stays neutral.
    p.phase = 0.0;
    const auto& pal = s.palette;
    p.body_color = engine::Color::from_hex(pal.empty() ? "#cccccc" : pal[0]);
    p.mark_color = engine::Color::from_hex(pal.size() > 1 ? pal[1] : p.body_color.to_hex());
    p.dark = engine::Color::from_hex(pal.size() > 2 ? pal[2] : "#20272e");
    p.alpha = 1.0;
    p.pattern = s.pattern;
    p.seed = engine::StableHash::hash32(s.id);
    return p;
}

struct Rendered {
    engine::Image picture;
    double scale = 1.0;  // drawn length over body length inside the picture
};

// The drawing reaches past the body box (tails, fins, tentacles); it is
// shrunk just enough to fit the picture's margin, and the species record
// scales it back up through its drawing scale.
Rendered render(const FishSpecies& s) {
    const double aspect = FishArt::aspect(s.body_archetype);
    const int pw = static_cast<int>(std::lround(kBodyPixels * FishSpecies::kPictureMargin));
    const int ph = std::max(
        8, static_cast<int>(std::lround(kBodyPixels * aspect * FishSpecies::kPictureMargin)));
    engine::DrawList probe;
    FishArt::draw_creature(probe, params_of(s, kBodyPixels));
    engine::Rect2 b = probe.bounds();
    double reach_x = std::max(std::fabs(b.position.x), std::fabs(b.end().x));
    double reach_y = std::max(std::fabs(b.position.y), std::fabs(b.end().y));
    double fit = std::min(
        {1.0, 0.98 * pw / 2 / std::max(reach_x, 1e-6), 0.98 * ph / 2 / std::max(reach_y, 1e-6)});
    engine::DrawList list;
    FishArt::draw_creature(list, params_of(s, kBodyPixels * fit));
    engine::Transform2D centre = engine::Transform2D::translation({pw / 2.0, ph / 2.0});
    return {glimmaro::tools::TriangleRaster::paint(list, pw, ph, centre), fit};
}

engine::Value covered_rect(const engine::Image& img) {
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (img.get_pixel(x, y).a > 8) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) {
        return engine::Value::array({0, 0, img.width(), img.height()});
    }
    return engine::Value::array({x0, y0, x1 - x0 + 1, y1 - y0 + 1});
}

bool write_png(const fs::path& path, const engine::Image& img) {
    return engine::write_bytes_atomic(path, engine::ImageCodec::encode_png(img));
}

}  // namespace

int main(int argc, char** argv) {
    fs::path root = argc > 1 ? fs::path(argv[1]) : fs::current_path();
    engine::DataRoots::set_packaged(root);
    glimmaro::ContentDB content;
    fs::path pictures = root / "assets" / "ki";
    fs::create_directories(pictures / "vorschau");
    engine::Value sizes = engine::Value::object();
    engine::Value scales = engine::Value::object();
    engine::Value frames = engine::Value::object();
    std::vector<std::string> ids = content.all_fish_ids();
    for (const std::string& id : content.saison_arten()) {
        ids.push_back(id);
    }
    int written = 0;
    for (const std::string& id : ids) {
        std::shared_ptr<const FishSpecies> s = content.fish(id);
        if (s && !s->sprite_source.empty()) {
            continue;  // drawn with the picture of the species it names
        }
        if (!s || !engine::is_safe_name(id)) {
            std::cerr << "skipped species '" << id << "'\n";
            continue;
        }
        Rendered r = render(*s);
        std::string file = "fisch_" + id + ".png";
        engine::Image preview = engine::LanczosScaler::resize(
            r.picture, std::max(1, r.picture.width() / kPreviewDivisor),
            std::max(1, r.picture.height() / kPreviewDivisor));
        if (!write_png(pictures / file, r.picture) ||
            !write_png(pictures / "vorschau" / file, preview)) {
            std::cerr << "could not write " << file << "\n";
            return 1;
        }
        sizes[file] = engine::Value::array({r.picture.width(), r.picture.height()});
        scales[file] = std::round(1.0 / r.scale * 1000.0) / 1000.0;
        frames[file] = covered_rect(r.picture);
        ++written;
    }
    fs::path content_dir = root / "content";
    bool ok = engine::write_text_atomic(content_dir / "bildgroessen.json",
                                        engine::to_json_text(sizes) + "\n") &&
              engine::write_text_atomic(content_dir / "bild_massstab.json",
                                        engine::to_json_text(scales) + "\n") &&
              engine::write_text_atomic(content_dir / "bildrahmen.json",
                                        engine::to_json_text(frames) + "\n");
    std::cout << written << " species pictures written\n";
    return ok ? 0 : 1;
}
