// Every picture of the picture list (art/bilder.json, with the size each
// screen draws it at) is packaged where the game looks for it and decodes at
// that size; and nothing is packaged that neither the list nor a species of
// the content names.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/io/Value.h"
#include "engine/render/TextureCache.h"
#include "support/TestPaths.h"

namespace glimmaro {
namespace {

namespace fs = std::filesystem;
using engine::Value;

// One entry of the picture list. `small_w` and `small_h` mean something only when `has_small` is
// set.
struct Listed {
    std::string name;
    std::string folder;  // "ki" or "quingames"
    std::string format;
    // These stay 0 when the entry has no size of exactly two numbers, and the first test rejects
    // that.
    int w = 0, h = 0;
    bool has_small = false;
    int small_w = 0, small_h = 0;
};

std::vector<Listed> picture_list() {
    const auto text = engine::read_text(test::source_dir() / "art" / "bilder.json");
    // An unreadable file or broken JSON ends as an empty list instead of a crash. Loops over the
    // list would then check nothing, which is why the first test insists that it is not empty.
    const auto doc = engine::parse_json(text.value_or("")).value_or(Value());
    std::vector<Listed> out;
    for (const Value& e : engine::as_list(engine::member(doc, "bilder"))) {
        Listed l;
        l.name = engine::as_text(engine::member(e, "name"));
        // Entries may leave out folder and format; they then mean a PNG in "ki".
        l.folder = engine::as_text(engine::member(e, "ordner"), "ki");
        l.format = engine::as_text(engine::member(e, "format"), "png");
        const auto size = engine::as_list(engine::member(e, "groesse"));
        if (size.size() == 2) {
            l.w = engine::as_int(size[0]);
            l.h = engine::as_int(size[1]);
        }
        const auto small = engine::as_list(engine::member(e, "vorschau"));
        if (small.size() == 2) {
            l.has_small = true;
            l.small_w = engine::as_int(small[0]);
            l.small_h = engine::as_int(small[1]);
        }
        out.push_back(l);
    }
    return out;
}

// The species pictures come from their own tool, one per picture source.
std::set<std::string> species_pictures() {
    // A set, because several species can share a picture: an id "leih" with the source "ganz" adds
    // fisch_ganz, the same name that "ganz" adds itself.
    std::set<std::string> names;
    const auto folder = test::data_dir() / "content" / "fish";
    for (const auto& file : engine::list_files(folder)) {
        const auto fish = engine::parse_json(engine::read_text(folder / file).value_or(""));
        // Files that do not parse are skipped here; their picture then counts as unknown unless
        // something else names it.
        if (!fish)
            continue;
        const std::string source = engine::as_text(engine::member(*fish, "sprite_source"));
        names.insert("fisch_" +
                     (source.empty() ? engine::as_text(engine::member(*fish, "id")) : source));
    }
    return names;
}

void expect_decodes(const fs::path& path, int w, int h) {
    const auto image = engine::ImageCodec::load_file(path);
    // A failed assertion in a helper leaves only the helper, so the caller's loop goes on with the
    // next picture.
    ASSERT_TRUE(image.has_value()) << path;
    EXPECT_EQ(image->width(), w) << path;
    EXPECT_EQ(image->height(), h) << path;
}

// The packaged root is global state shared with other tests in the process. It points at the test
// data during each test and is put back afterwards, even after a failed assertion, because
// `TearDown` still runs.
class PackagedPictures : public ::testing::Test {
protected:
    void SetUp() override {
        old_root_ = engine::DataRoots::packaged();
        engine::DataRoots::set_packaged(test::data_dir());
    }
    void TearDown() override { engine::DataRoots::set_packaged(old_root_); }

private:
    fs::path old_root_;
};

TEST_F(PackagedPictures, ListIsReadableAndNamesAreSafe) {
    const auto list = picture_list();
    ASSERT_FALSE(list.empty());
    std::set<std::string> seen;
    for (const auto& l : list) {
        EXPECT_TRUE(engine::is_safe_name(l.name)) << l.name;
        // The folder is part of the key, so the same name may occur once in each folder.
        EXPECT_TRUE(seen.insert(l.folder + "/" + l.name).second) << "twice: " << l.name;
        EXPECT_GT(l.w, 0) << l.name;
        EXPECT_GT(l.h, 0) << l.name;
    }
}

TEST_F(PackagedPictures, EveryListedPictureIsFoundAsTheGameLooksAndDecodes) {
    for (const auto& l : picture_list()) {
        if (l.folder == "ki") {
            // Looked up through the cache by name alone, as the game does, so a file that merely
            // exists in a place the cache does not search still fails.
            const auto file = engine::TextureCache::packaged_file(l.name);
            ASSERT_TRUE(file.has_value()) << l.name;
            expect_decodes(*file, l.w, l.h);
            if (l.has_small) {
                // The second argument asks for the small copy, which has its own listed size.
                const auto small = engine::TextureCache::packaged_file(l.name, true);
                ASSERT_TRUE(small.has_value()) << "vorschau/" << l.name;
                expect_decodes(*small, l.small_w, l.small_h);
            }
            continue;
        }
        // Pictures in other folders are reached by their path, so here the listed format has to
        // match the file's extension.
        const auto file = test::data_dir() / "assets" / l.folder / (l.name + "." + l.format);
        ASSERT_TRUE(engine::file_exists(file)) << file;
        expect_decodes(file, l.w, l.h);
    }
}

// The reverse of the test above: it starts from the files on disk and finds leftovers that nothing
// names.
TEST_F(PackagedPictures, EveryPackagedPictureIsListed) {
    std::set<std::string> known = species_pictures();
    // Small copies of species pictures are allowed but not demanded; a listed picture may have one
    // only if the list gives its size.
    std::set<std::string> small = species_pictures();
    // Holds full file names, extension included, unlike the two sets above.
    std::set<std::string> maker;
    for (const auto& l : picture_list()) {
        if (l.folder == "ki") {
            known.insert(l.name);
            if (l.has_small)
                small.insert(l.name);
        } else {
            maker.insert(l.name + "." + l.format);
        }
    }
    const auto ki = test::data_dir() / "assets" / "ki";
    // Cuts at the last dot, so "riff.png" is looked up as "riff". A name without a dot never
    // matches and is reported.
    auto stem_in = [](const std::string& file, const std::set<std::string>& names) {
        const auto dot = file.rfind('.');
        return dot != std::string::npos && names.count(file.substr(0, dot)) > 0;
    };
    for (const auto& file : engine::list_files(ki))
        EXPECT_TRUE(stem_in(file, known)) << "not in the picture list: " << file;
    for (const auto& file : engine::list_files(ki / "vorschau"))
        EXPECT_TRUE(stem_in(file, small)) << "small copy not in the picture list: " << file;
    for (const auto& file : engine::list_files(test::data_dir() / "assets" / "quingames"))
        EXPECT_TRUE(maker.count(file) > 0) << "not in the picture list: quingames/" << file;
}

// The photo shows through the frame's hole and its caption sits on the
// plate: fotorahmen.json and the frame pictures must tell the same places.
TEST_F(PackagedPictures, FrameHolesAndPlatesAreWhereTheFramesSayTheyAre) {
    const auto text = engine::read_text(test::data_dir() / "content" / "fotorahmen.json");
    const auto frames = engine::parse_json(text.value_or("")).value_or(Value());
    ASSERT_TRUE(frames.is_object());
    // The exact count makes a lost entry fail here; adding or removing a frame means changing this
    // number too.
    EXPECT_EQ(frames.size(), 18u);
    for (const auto& [id, masse] : frames.items()) {
        const auto image = engine::TextureCache::read_image(id);
        ASSERT_TRUE(image.has_value()) << id;
        const double w = image->width(), h = image->height();
        // Places are fractions of the picture, so one file of measurements fits any resolution:
        // 0.5 on a width of 1000 reads column 500. They must stay below 1, since 1.0 would land
        // one pixel past the edge.
        auto alpha = [&](double fx, double fy) {
            return image->get_pixel(static_cast<int>(fx * w), static_cast<int>(fy * h)).a;
        };
        const auto loch = engine::as_list(engine::member(masse, "loch"));
        const auto tafel = engine::as_list(engine::member(masse, "tafel"));
        ASSERT_EQ(loch.size(), 4u) << id;
        ASSERT_EQ(tafel.size(), 4u) << id;
        // Both lists hold left, top, width and height. A hole of 0.1, 0.2, 0.8, 0.5 ends at r =
        // 0.9 and b = 0.7, with its middle at 0.5, 0.45.
        const double x = engine::as_real(loch[0]), y = engine::as_real(loch[1]);
        const double r = x + engine::as_real(loch[2]), b = y + engine::as_real(loch[3]);
        const double mx = (x + r) / 2, my = (y + b) / 2, d = 0.02;
        // The middle and a point just inside each edge must be fully transparent. With the left
        // edge at 0.1, the probe sits at 0.12.
        for (auto [fx, fy] :
             {std::pair{mx, my}, {x + d, my}, {r - d, my}, {mx, y + d}, {mx, b - d}})
            EXPECT_EQ(alpha(fx, fy), 0) << id << " hole at " << fx << ", " << fy;
        // The same step outward, to 0.08 in that example, must already hit the frame. Together the
        // two probes pin the edge to within 0.02 on either side.
        for (auto [fx, fy] : {std::pair{x - d, my}, {r + d, my}, {mx, y - d}})
            EXPECT_GT(alpha(fx, fy), 200) << id << " frame at " << fx << ", " << fy;
        // Only the middle of the plate is probed; it must be nearly opaque to carry the caption.
        const double tx = engine::as_real(tafel[0]) + engine::as_real(tafel[2]) / 2;
        const double ty = engine::as_real(tafel[1]) + engine::as_real(tafel[3]) / 2;
        EXPECT_GT(alpha(tx, ty), 200) << id << " plate";
    }
}

}  // namespace
}  // namespace glimmaro
