/*
 * Feeds dive results and chosen times to Bewertung to check when asking for a review is due, then
 * runs the prompt as a node in a scene tree against a fake store. nach_tauchgang counts the dive
 * and answers whether to ask, while gefragt records an ask and writes the save. Both use the
 * "bewertung" record of the save, which the node also adds to once its wait is over and the
 * store's info has arrived. The first group of tests passes time as an argument, the second by
 * stepping the tree.
 */
#include "economy/Bewertung.h"

#include <gtest/gtest.h>

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneTree.h"
#include "support/FakeStoreReview.h"
#include "support/SpielWelt.h"

namespace glimmaro {
namespace {

using engine::Value;
using test::FakeStoreReview;
using test::SpielWelt;

constexpr double kTag = 86400.0;
// 2026-12-10 00:00 UTC.
constexpr double kMitternacht = 1796860800.0;

// Builds a dive result whose new species have distinct names: tauchgang(2, 2) has two stars and
// the list art_0, art_1.
Value tauchgang(int sterne, int neue = 0) {
    Value neu = Value::array();
    for (int i = 0; i < neue; ++i)
        neu.push_back("art_" + std::to_string(i));
    return Value{{"stars_lauf", sterne}, {"newly_discovered", neu}};
}

// The review switch is on from the start, so a refusal comes from another rule unless a test turns
// it off again.
struct BewertungTest : ::testing::Test {
    SpielWelt w;
    BewertungTest() { w.remote(Value{{"bewertung_an", 1}}); }
    // `n` ordinary dives at `t`.
    void zaehlen(int n, double t) {
        for (int i = 0; i < n; ++i)
            Bewertung::nach_tauchgang(tauchgang(1), t);
    }
};

TEST_F(BewertungTest, WholeDaysAndAGoodDive) {
    zaehlen(4, kMitternacht + 10);
    // This is the fifth dive and has three stars, but at 20:00 it still falls on the day of the
    // first one at 00:00:10, so it is too early.
    EXPECT_FALSE(Bewertung::nach_tauchgang(tauchgang(3), kMitternacht + 20 * 3600));
    EXPECT_EQ(w.daten()["bewertung"]["tauchgaenge"], 5);
    EXPECT_EQ(w.daten()["bewertung"]["erster"], kMitternacht + 10);
    // The next UTC day, a few hours later.
    const double morgen = kMitternacht + kTag + 60;
    struct Fall {
        int sterne, neue;
        bool faellig;
    };
    // Three stars or two new species are enough, each without the other; two stars with one new
    // species are not. The repeated true answers show that being due uses nothing up until gefragt
    // is called.
    for (const Fall f : {Fall{2, 1, false}, Fall{2, 2, true}, Fall{3, 0, true}, Fall{0, 5, true}})
        EXPECT_EQ(Bewertung::nach_tauchgang(tauchgang(f.sterne, f.neue), morgen), f.faellig)
            << f.sterne << " stars, " << f.neue << " new";
    // Counting dives changes the save data only in memory; the file is written by gefragt.
    EXPECT_FALSE(w.save_file_exists());
}

TEST_F(BewertungTest, ThirtyDaysApartAndThreeAYear) {
    zaehlen(5, kMitternacht);
    double t = kMitternacht + kTag;
    ASSERT_TRUE(Bewertung::nach_tauchgang(tauchgang(3), t));
    Bewertung::gefragt(t);
    EXPECT_TRUE(w.save_file_exists());
    EXPECT_FALSE(Bewertung::nach_tauchgang(tauchgang(3), t + 29 * kTag));
    t += 30 * kTag;
    ASSERT_TRUE(Bewertung::nach_tauchgang(tauchgang(3), t));
    Bewertung::gefragt(t);
    t += 30 * kTag;
    // The asks now lie 1, 31 and 61 days after kMitternacht.
    Bewertung::gefragt(t);
    // Three in the year: none until the oldest is a year old.
    const double aeltester = kMitternacht + kTag;
    // By now the latest ask is 305 days old, so the 30-day gap is long over and only the yearly
    // limit can refuse.
    EXPECT_FALSE(Bewertung::nach_tauchgang(tauchgang(3), aeltester + 365 * kTag - 1));
    EXPECT_TRUE(Bewertung::nach_tauchgang(tauchgang(3), aeltester + 365 * kTag));
}

TEST_F(BewertungTest, SwitchedOffItStillCountsEveryDive) {
    // Overrides the fixture's switch. Nine dives, nine days and a three-star result would
    // otherwise make it due.
    w.remote(Value{{"bewertung_an", 0}});
    zaehlen(8, kMitternacht);
    EXPECT_FALSE(Bewertung::nach_tauchgang(tauchgang(3, 3), kMitternacht + 9 * kTag));
    EXPECT_EQ(w.daten()["bewertung"]["tauchgaenge"], 9);
}

TEST_F(BewertungTest, ARecordOfAnotherKindCountsAsEmpty) {
    for (const Value& kaputt :
         {Value("ja"), Value::array({1, 2}),
          Value{{"erster", "gestern"}, {"tauchgaenge", -7}, {"gefragt", "oft"}},
          Value{{"gefragt", Value::array({"x", 5.0})}}}) {
        // Each broken value has to end as a fresh record with this dive as its first: a count of
        // -7 is read as 0 and becomes 1.
        w.daten()["bewertung"] = kaputt;
        EXPECT_FALSE(Bewertung::nach_tauchgang(tauchgang(3), kMitternacht));
        EXPECT_EQ(w.daten()["bewertung"]["tauchgaenge"], 1) << kaputt.dump();
        EXPECT_EQ(w.daten()["bewertung"]["erster"], kMitternacht) << kaputt.dump();
        EXPECT_TRUE(w.daten()["bewertung"]["gefragt"].is_array());
    }
}

struct PromptTest : BewertungTest {
    engine::SceneTree tree;
    FakeStoreReview* fake = nullptr;
    // The registry owns the fake; the plain pointer is only borrowed for settings and counters.
    // Tests call this before prompt(), and one leaves it out to have no review facility.
    void store() {
        fake = static_cast<FakeStoreReview*>(Registry::set<platform::StoreReview>(
            Bewertung::kDienst, std::make_unique<FakeStoreReview>()));
    }
    // The tree holds the node, which removes itself, so tests keep a reference that turns false
    // when the node is gone.
    engine::ObjectRef<Bewertung> prompt() {
        return engine::ObjectRef<Bewertung>(tree.root()->add_child<Bewertung>());
    }
    // Adding up 0.1 is inexact, so a call may take one step more than expected: ten additions stay
    // just below 1, and sekunden(1) makes 11 steps.
    void sekunden(double s) {
        for (double t = 0; t < s; t += 0.1)
            tree.step(0.1);
    }
    std::size_t gefragt() { return engine::as_list(w.daten()["bewertung"]["gefragt"]).size(); }
};

TEST_F(PromptTest, WithoutAReviewFacilityTheNodeGoesAtOnce) {
    EXPECT_FALSE(Bewertung::verfuegbar());
    auto p = prompt();
    tree.step(0.01);
    EXPECT_FALSE(p);
    EXPECT_FALSE(w.daten().contains("bewertung"));
}

TEST_F(PromptTest, AfterTheWaitInfoIsAskedRecordedAndTheFlowLaunched) {
    store();
    auto p = prompt();
    sekunden(1.5);
    // The two checks pin the wait between 1.5 and about 1.7 seconds.
    EXPECT_EQ(fake->info_requests, 0);
    sekunden(0.2);
    EXPECT_EQ(fake->info_requests, 1);
    EXPECT_EQ(fake->launches, 1);
    EXPECT_EQ(gefragt(), 1u);
    EXPECT_TRUE(w.save_file_exists());
    tree.step(0.01);
    EXPECT_FALSE(p);
}

TEST_F(PromptTest, FailuresOnlyRemoveTheNodeAndOnlyArrivedInfoCounts) {
    store();
    fake->info_answer = FakeStoreReview::Answer::Fail;
    auto p = prompt();
    sekunden(2);
    EXPECT_FALSE(p);
    EXPECT_EQ(gefragt(), 0u);
    EXPECT_EQ(fake->launches, 0);

    fake->info_answer = FakeStoreReview::Answer::Now;
    fake->launch_answer = FakeStoreReview::Answer::Fail;
    auto q = prompt();
    sekunden(2);
    EXPECT_FALSE(q);
    // The ask is recorded when the info arrives, so a launch that fails afterwards still counts
    // towards the limits.
    EXPECT_EQ(gefragt(), 1u);
}

TEST_F(PromptTest, LeavingTheScreenFirstAsksNothing) {
    store();
    auto p = prompt();
    sekunden(1);
    tree.root()->remove_child(p.get());
    sekunden(2);
    EXPECT_EQ(fake->info_requests, 0);

    // Info that arrives after the screen is gone is not recorded either.
    fake->info_answer = FakeStoreReview::Answer::Hold;
    auto q = prompt();
    sekunden(2);
    ASSERT_EQ(fake->info_requests, 1);
    tree.root()->remove_child(q.get());
    // The answer comes after its node was taken out of the tree, so the callback must neither
    // record nor launch anything.
    fake->answer_info(true);
    EXPECT_EQ(gefragt(), 0u);
    EXPECT_EQ(fake->launches, 0);
}

}  // namespace
}  // namespace glimmaro
