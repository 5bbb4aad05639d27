#include "ui/collection/BestenlisteBildschirm.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/io/Translations.h"
#include "support/TestPaths.h"

namespace glimmaro::test {
namespace {

struct ZahlTextTest : ::testing::Test {
    engine::Translations texte{data_dir() / "translations"};
    ZahlTextTest() { engine::Translations::set_active(&texte); }
    ~ZahlTextTest() override { engine::Translations::set_active(nullptr); }
};

TEST_F(ZahlTextTest, ShortNumbersAreCutAtEachBorderAndKeepTheirSign) {
    texte.set_locale("de");
    const std::vector<std::pair<std::int64_t, std::string>> faelle = {
        {0, "0"},
        {9'999, "9.999"},
        {10'000, "10 Tsd."},
        {12'999, "12 Tsd."},
        {999'999, "999 Tsd."},
        {1'000'000, "1 Mio."},
        {1'099'999, "1 Mio."},
        {1'250'000, "1,2 Mio."},
        {2'550'000, "2,5 Mio."},
        {999'999'999, "999,9 Mio."},
        {1'000'000'000, "1 Mrd."},
        {1'500'000'000, "1,5 Mrd."},
        {-12'345, "-12 Tsd."},
        {-7, "-7"},
        {std::numeric_limits<std::int64_t>::max(), "9.223.372.036,8 Mrd."},
        // Its magnitude has no 64-bit twin.
        {std::numeric_limits<std::int64_t>::min(), "-9.223.372.036,8 Mrd."},
    };
    for (const auto& [n, text] : faelle)
        EXPECT_EQ(BestenlisteBildschirm::kurz(n), text) << n;
    EXPECT_EQ(BestenlisteBildschirm::_zahl(1234), "1.234");
    EXPECT_EQ(BestenlisteBildschirm::_zahl(-1'234'567), "-1.234.567");
    EXPECT_EQ(BestenlisteBildschirm::_zahl(std::numeric_limits<std::int64_t>::min()),
              "-9.223.372.036.854.775.808");
}

TEST_F(ZahlTextTest, ValuesCarryTheirListsUnitAndTheDiverLevelItsLevel) {
    texte.set_locale("de");
    EXPECT_EQ(BestenlisteBildschirm::wert_text("saison", 27'000), "27 Tsd. Punkte");
    EXPECT_EQ(BestenlisteBildschirm::wert_text("auftraege", 12), "12 Aufträge");
    EXPECT_EQ(BestenlisteBildschirm::wert_text("taucherlevel", 0), "Level 1 · 0 %");
    EXPECT_EQ(BestenlisteBildschirm::level_text(0),
              BestenlisteBildschirm::wert_text("taucherlevel", 0));
    texte.set_locale("en");
    EXPECT_EQ(BestenlisteBildschirm::kurz(1'250'000), "1.2M");
    EXPECT_EQ(BestenlisteBildschirm::_zahl(1234), "1,234");
}

}  // namespace
}  // namespace glimmaro::test
