/*
 * Checks the saved choice between the beach and the underwater menu, and which boat is picked for
 * the beach. The tests write the save data directly and then ask HauptmenueWahl, whose answers
 * must follow the current data with no reload in between.
 */
#include "ui/menu/HauptmenueWahl.h"

#include <gtest/gtest.h>

#include "engine/io/Value.h"
#include "support/SpielWelt.h"

namespace glimmaro::test {
namespace {

using engine::Value;

// The number of stages is the level at which the vehicle counts as complete: the kutter with its
// one stage is done at level 1.
Value fahrzeug(const std::string& id, int stufen) {
    Value liste = Value::array();
    for (int i = 0; i < stufen; ++i)
        liste.push_back(Value{{"cost_shells", 10}});
    return Value{{"id", id}, {"stages", liste}};
}

struct HauptmenueWahlTest : ::testing::Test {
    SpielWelt welt;

    void SetUp() override {
        welt.vehicles(
            Value::array({fahrzeug("ruderboot", 2), fahrzeug("kutter", 1), fahrzeug("uboot", 3)}));
        welt.load();
    }
    void haus(int stufe) { welt.daten()["strandhaus"] = Value{{"haus", stufe}}; }
};

TEST_F(HauptmenueWahlTest, TheBeachShowsOnlyWhileChosenAndTheHouseStandsAtStageThree) {
    haus(2);
    HauptmenueWahl::setzen(true);
    EXPECT_EQ(welt.daten()["hauptmenue"], "strand");
    EXPECT_TRUE(HauptmenueWahl::strand_gewaehlt());
    EXPECT_FALSE(HauptmenueWahl::strand_aktiv());
    // Building the third stage is enough: no new choice is needed.
    haus(3);
    EXPECT_TRUE(HauptmenueWahl::strand_aktiv());
    HauptmenueWahl::setzen(false);
    EXPECT_EQ(welt.daten()["hauptmenue"], "unterwasser");
    EXPECT_FALSE(HauptmenueWahl::strand_aktiv());
    EXPECT_TRUE(welt.save_file_exists());
}

TEST_F(HauptmenueWahlTest, AnythingButStrandIsTheUnderwaterChoice) {
    haus(5);
    for (const Value& v : {Value("Strand"), Value(1), Value::object(), Value("unterwasser")}) {
        welt.daten()["hauptmenue"] = v;
        EXPECT_FALSE(HauptmenueWahl::strand_gewaehlt()) << v.dump();
    }
    // A missing key reads as underwater too, although the house at stage 5 would allow the beach.
    welt.daten().erase("hauptmenue");
    EXPECT_FALSE(HauptmenueWahl::strand_aktiv());
}

TEST_F(HauptmenueWahlTest, TheBoatIsTheLastCompleteVehicleInContentOrder) {
    EXPECT_EQ(HauptmenueWahl::boot_am_strand(), "");
    // The submarine is finished first, the rowing boat later: content order counts.
    welt.daten()["equipment"] = Value{{"uboot_level", 3}};
    EXPECT_EQ(HauptmenueWahl::boot_am_strand(), "uboot");
    // The uboot has 2 of 3 stages and drops out; ruderboot (2 of 2) and kutter (1 of 1) are
    // complete, and the kutter comes later in the list.
    welt.daten()["equipment"] =
        Value{{"uboot_level", 2}, {"ruderboot_level", 2}, {"kutter_level", 1}};
    EXPECT_EQ(HauptmenueWahl::boot_am_strand(), "kutter");
}

}  // namespace
}  // namespace glimmaro::test
