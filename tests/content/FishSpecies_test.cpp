/*
 * Checks how `FishSpecies::from_dict` turns a JSON object into a full species record. Missing
 * fields are filled from fixed defaults or from the body, behaviour and rarity, while short arrays
 * fall back and are noted. The last test adds picture tables from a temporary folder, from which
 * size, visible part and scale are taken.
 */
#include "content/FishSpecies.h"

#include <gtest/gtest.h>

#include "content/Rarity.h"
#include "content/SpeciesPictures.h"
#include "engine/io/Files.h"
#include "support/TestPaths.h"

namespace glimmaro {
namespace {

using engine::Value;

// The JSON must be valid, since the parse result is dereferenced unchecked. The null pointer means
// that there are no picture tables.
FishSpecies species(const char* json) {
    return FishSpecies::from_dict(*engine::parse_json(json), nullptr);
}

TEST(FishSpecies, EmptyObjectIsACommonSlenderFish) {
    const FishSpecies s = species("{}");
    EXPECT_EQ(s.rarity, "haeufig");
    EXPECT_EQ(s.base_points, 10);
    EXPECT_EQ(s.schwimmart, "fisch");
    EXPECT_EQ(s.quirk, "gleichmaessig");
    EXPECT_EQ(s.pattern, "streifen");
    EXPECT_EQ(s.visibility_window, (std::array<double, 2>{0.0, 0.0}));
    EXPECT_DOUBLE_EQ(s.spawn_chance_per_dive, 1.0);
    EXPECT_EQ(s.hint_type, "kein");
    EXPECT_FALSE(s.hides);
    EXPECT_EQ(s.palette, (std::vector<std::string>{"#cccccc", "#888888", "#222222"}));
    EXPECT_EQ(s.depth_band, (std::array<std::int64_t, 2>{0, 100}));
    EXPECT_EQ(s.school_size, (std::array<std::int64_t, 2>{1, 1}));
    EXPECT_FALSE(s.hat_bild());
    // The fallback for a species without a picture; with one, the ratio comes from the picture's
    // size.
    EXPECT_DOUBLE_EQ(s.aspect(), 0.34);
    EXPECT_TRUE(s.is_always_present());
}

TEST(FishSpecies, DefaultsFollowBodyBehaviourAndRarity) {
    // One input with the four values expected from it; the JSON doubles as the failure message.
    struct Case {
        const char* json;
        const char* schwimmart;
        const char* quirk;
        const char* pattern;
        bool hides;
    };
    // The rows cover three rules. The body picks style, quirk and pattern, and an unknown body
    // swims like "fisch" but gets no pattern, unlike a missing body with its stripes. "versteckt"
    // makes a species hide except for the crab, which stays visible. Explicit `hides` and
    // `schwimmart` override what would be derived.
    const std::vector<Case> cases = {
        {R"({"body_archetype": "aalfoermig"})", "aal", "schlaengelnd", "keine", false},
        {R"({"body_archetype": "hochrueckig"})", "fisch", "huepfend", "streifen", false},
        {R"({"body_archetype": "hammerhai"})", "hai", "gleichmaessig", "keine", false},
        {R"({"body_archetype": "rochen"})", "rochen", "grundnah", "keine", false},
        {R"({"body_archetype": "qualle"})", "qualle", "traege", "keine", false},
        {R"({"body_archetype": "krebs", "behavior": "versteckt"})", "bodentier", "grundnah",
         "keine", false},
        {R"({"body_archetype": "gibtsnicht", "behavior": "versteckt"})", "fisch", "gleichmaessig",
         "keine", true},
        {R"({"behavior": "versteckt", "hides": false})", "fisch", "gleichmaessig", "streifen",
         false},
        {R"({"body_archetype": "krebs", "hides": true, "schwimmart": "aal"})", "aal", "grundnah",
         "keine", true},
    };
    for (const auto& c : cases) {
        const FishSpecies s = species(c.json);
        EXPECT_EQ(s.schwimmart, c.schwimmart) << c.json;
        EXPECT_EQ(s.quirk, c.quirk) << c.json;
        EXPECT_EQ(s.pattern, c.pattern) << c.json;
        EXPECT_EQ(s.hides, c.hides) << c.json;
    }

    // Rarity alone sets the window, chance and hint when the object does not name them.
    const FishSpecies rare = species(R"({"rarity": "selten"})");
    EXPECT_EQ(rare.visibility_window, (std::array<double, 2>{18.0, 30.0}));
    EXPECT_DOUBLE_EQ(rare.spawn_chance_per_dive, 0.35);
    EXPECT_EQ(rare.hint_type, "schattenriss");
    EXPECT_FALSE(rare.is_always_present());
    // A window that is given but too short becomes {0, 0}; it does not fall back to the 18 to 30
    // of its rarity.
    EXPECT_EQ(species(R"({"rarity": "selten", "visibility_window": [5]})").visibility_window,
              (std::array<double, 2>{0.0, 0.0}));
    // An unknown rarity spawns like a common species.
    EXPECT_DOUBLE_EQ(species(R"({"rarity": "mythisch"})").spawn_chance_per_dive, 1.0);
    // -1 marks a rarity that is not in the ranking, so it sorts below the known ones.
    EXPECT_EQ(Rarity::rank("mythisch"), -1);
    EXPECT_EQ(Rarity::rank("phantom"), 4);
    EXPECT_EQ(Rarity::color("mythisch"), Rarity::color("nichts"));
}

// The list of problems is an optional last argument. Only the one-element `depth_band` is noted,
// and the valid `school_size` beside it is still taken.
TEST(FishSpecies, ShortBandOrSchoolKeepsItsDefaultAndIsNoted) {
    std::vector<std::string> problems;
    const auto s = FishSpecies::from_dict(
        *engine::parse_json(R"({"id": "x", "depth_band": [20], "school_size": [3, 5]})"), nullptr,
        &problems);
    EXPECT_EQ(s.depth_band, (std::array<std::int64_t, 2>{0, 100}));
    EXPECT_EQ(s.school_size, (std::array<std::int64_t, 2>{3, 5}));
    EXPECT_EQ(problems.size(), 1u);
}

TEST(FishSpecies, PictureTablesGiveSizeVisiblePartAndScale) {
    test::TempDir dir;
    const auto pictures_dir = dir.path() / "ki";
    engine::make_dirs(pictures_dir);
    engine::write_text(pictures_dir / "fisch_ganz.png", "not decoded: the size table has it");
    engine::write_text(pictures_dir / "fisch_klein.png", "-");
    // P = 1252.8 x 626.4, so the margin-free field F is 1000 x 500.
    engine::write_text(
        dir.path() / "bildgroessen.json",
        R"({"fisch_ganz.png": [1252.8, 626.4], "fisch_klein.png": [1252.8, 626.4]})");
    // Each frame is x, y, width and height in pixels. The first one fills F exactly: 126.4 + 1000
    // + 126.4 = 1252.8 across and 63.2 + 500 + 63.2 = 626.4 down.
    engine::write_text(dir.path() / "bildrahmen.json",
                       R"({"fisch_ganz.png": [126.4, 63.2, 1000, 500],
                           "fisch_klein.png": [626.4, 313.2, 100, 50]})");
    engine::write_text(dir.path() / "bild_massstab.json", R"({"fisch_ganz.png": 1.5})");
    const auto tables = SpeciesPictures::load(dir.path(), pictures_dir);

    const auto whole = FishSpecies::from_dict(Value{{"id", "ganz"}}, &tables);
    ASSERT_TRUE(whole.hat_bild());
    // The fractions are cut off, so 1252.8 becomes 1252 and not 1253.
    EXPECT_EQ(whole.bild_groesse, (std::array<std::int64_t, 2>{1252, 626}));
    EXPECT_NEAR(whole.sicht_groesse[0], 1.0, 1e-3);
    EXPECT_NEAR(whole.sicht_groesse[1], 1.0, 1e-3);
    // The frame's middle, 126.4 + 500 = 626.4, is half the picture's width, so the offset is zero.
    EXPECT_NEAR(whole.sicht_mitte[0], 0.0, 1e-3);
    EXPECT_DOUBLE_EQ(whole.bild_massstab, 1.5);
    EXPECT_NEAR(whole.aspect(), 626.0 / 1252.0, 1e-9);

    const auto small = FishSpecies::from_dict(Value{{"id", "klein"}}, &tables);
    // 100 of 1000 and 50 of 500 both give 0.1, below the lower limit of 0.2.
    EXPECT_DOUBLE_EQ(small.sicht_groesse[0], 0.2);  // a tenth, clamped up
    EXPECT_DOUBLE_EQ(small.sicht_groesse[1], 0.2);
    // This picture has no entry in the scale table, which means a scale of 1.
    EXPECT_DOUBLE_EQ(small.bild_massstab, 1.0);

    // A species drawn with another's picture.
    const auto borrowed = FishSpecies::from_dict(
        Value{{"id", "leih"}, {"sprite_source", "ganz"}, {"sprite_tint", "#ff8800"}}, &tables);
    EXPECT_TRUE(borrowed.hat_bild());
    // The file name is built from `sprite_source` when there is one, otherwise from the species'
    // own id.
    EXPECT_EQ(borrowed.sprite_path.filename(), "fisch_ganz.png");
    EXPECT_EQ(borrowed.sprite_tint, "#ff8800");
    // Tables alone are not enough: there is no fisch_ohne.png, so the species has no picture.
    EXPECT_FALSE(FishSpecies::from_dict(Value{{"id", "ohne"}}, &tables).hat_bild());
}

}  // namespace
}  // namespace glimmaro
