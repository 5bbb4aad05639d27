/*
 * Checks what reaches the analytics service and when. Fakes for the service's core and events
 * write into a shared Recorder, so a test can finish the start at a chosen moment and then look at
 * the consent and events that arrived. An event goes out only if the player has agreed and the
 * service has reported ready; the cleaning of values is tested on its own, without the fixture.
 */
#include "core/Auswertung.h"

#include <gtest/gtest.h>

#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "support/TestPaths.h"

using glimmaro::Auswertung;
using platform::AnalyticsValue;

namespace {

struct Recorder {
    std::vector<std::pair<std::string, platform::AnalyticsValues>> events;
    std::map<std::string, std::string> consent;
    bool collecting = false;
    // Filled by FakeCore::start(), so it may be called only after auswertung->start().
    std::function<void(bool)> finish_start;
};

// Keeps the callback instead of calling it, which leaves the service in its starting state until
// the test decides on success or failure.
class FakeCore final : public platform::AnalyticsCore {
public:
    explicit FakeCore(Recorder& r) : r_(r) {}
    void start(std::function<void(bool)> done) override { r_.finish_start = std::move(done); }

private:
    Recorder& r_;
};

class FakeEvents final : public platform::AnalyticsEvents {
public:
    explicit FakeEvents(Recorder& r) : r_(r) {}
    void start() override {}
    void set_consent(const std::map<std::string, std::string>& c) override { r_.consent = c; }
    void set_collection_enabled(bool on) override { r_.collecting = on; }
    void log_event(const std::string& name, const platform::AnalyticsValues& v) override {
        r_.events.emplace_back(name, v);
    }

private:
    Recorder& r_;
};

class AuswertungTest : public ::testing::Test {
protected:
    void SetUp() override {
        glimmaro::Registry::set(std::make_unique<glimmaro::SaveSystem>(dir.path() / "save.json"));
        glimmaro::Registry::get<glimmaro::SaveSystem>()->load_game();
        auswertung = std::make_unique<Auswertung>(platform::AnalyticsComponents{
            std::make_shared<FakeCore>(rec), std::make_shared<FakeEvents>(rec), nullptr});
    }
    void TearDown() override { glimmaro::Registry::reset(glimmaro::SaveSystem::kName); }

    glimmaro::test::TempDir dir;
    Recorder rec;
    // Declared after `rec` and so destroyed first; the fakes it holds refer to the recorder.
    std::unique_ptr<Auswertung> auswertung;
};

}  // namespace

// Whole numbers stay integers, true becomes 1, a list becomes its JSON text, and the 150 letters
// are cut to 100.
TEST(AuswertungClean, DropsPersonalValuesAndSimplifiesTheRest) {
    const auto cleaned = Auswertung::bereinigen(engine::Value::parse(
        R"({"name": "Ada", "punkte": 120, "phantom": true, "schnitt": 0.5,
            "welt": ")" +
        std::string(150, 'w') + R"(", "liste": [1, 2], "email": "x"})"));
    EXPECT_EQ(cleaned.count("name"), 0u);
    EXPECT_EQ(cleaned.count("email"), 0u);
    EXPECT_EQ(std::get<std::int64_t>(cleaned.at("punkte")), 120);
    EXPECT_EQ(std::get<std::int64_t>(cleaned.at("phantom")), 1);
    EXPECT_DOUBLE_EQ(std::get<double>(cleaned.at("schnitt")), 0.5);
    EXPECT_EQ(std::get<std::string>(cleaned.at("welt")), std::string(100, 'w'));
    EXPECT_EQ(std::get<std::string>(cleaned.at("liste")), "[1,2]");
}

TEST(AuswertungClean, CutsByCharactersNotBytes) {
    std::string umlauts;
    for (int i = 0; i < 120; ++i)
        umlauts += "\xc3\xa4";  // ä
    const auto cleaned = Auswertung::bereinigen({{"ort", umlauts}});
    // Each ä takes two bytes in UTF-8, so 100 characters are 200 bytes. A cut by bytes would leave
    // 50 of them.
    EXPECT_EQ(std::get<std::string>(cleaned.at("ort")).size(), 200u);
}

TEST_F(AuswertungTest, NothingLeavesBeforeConsentOrBeforeTheServiceIsReady) {
    auswertung->start();
    EXPECT_TRUE(auswertung->frage_offen());
    // The service is ready from here on, so the missing consent alone holds back the next event.
    rec.finish_start(true);
    auswertung->melden("bildschirm", {{"ziel", "profil"}});
    EXPECT_TRUE(rec.events.empty());

    auswertung->setze_erlaubt(false);
    EXPECT_FALSE(auswertung->frage_offen());
    auswertung->melden("bildschirm", {{"ziel", "profil"}});
    EXPECT_TRUE(rec.events.empty());
    EXPECT_EQ(rec.consent["analytics_storage"], "denied");

    auswertung->setze_erlaubt(true);
    EXPECT_EQ(rec.consent["analytics_storage"], "granted");
    // Agreeing covers the analytics storage alone; storage for ads stays denied.
    EXPECT_EQ(rec.consent["ad_storage"], "denied");
    EXPECT_TRUE(rec.collecting);
    auswertung->melden("bildschirm", {{"ziel", "profil"}});
    // Just the last of the three reports arrives, so the earlier ones were dropped and not kept
    // for later.
    ASSERT_EQ(rec.events.size(), 1u);
    EXPECT_EQ(rec.events[0].first, "bildschirm");
}

TEST_F(AuswertungTest, EventsBeforeReadinessAreNeverSentLater) {
    // Consent is given first here, which leaves readiness as the one condition not met.
    auswertung->setze_erlaubt(true);
    auswertung->start();
    auswertung->melden("tauchgang_start", {{"welt", "korallenriff_1"}});
    rec.finish_start(true);
    EXPECT_TRUE(rec.events.empty());
    EXPECT_TRUE(auswertung->bereit());
}

TEST_F(AuswertungTest, FailedStartKeepsItSilent) {
    auswertung->setze_erlaubt(true);
    auswertung->start();
    rec.finish_start(false);
    auswertung->melden("video", {{"stand", "angebot"}});
    EXPECT_FALSE(auswertung->bereit());
    EXPECT_TRUE(rec.events.empty());
}

// Without logging both components are null, a state that callers must expect on the desktop.
TEST(AuswertungDesktop, HasNoServiceUnlessLoggingIsAsked) {
    const auto none = platform::desktop_analytics(false);
    EXPECT_FALSE(none.core);
    EXPECT_FALSE(none.analytics);
    const auto logging = platform::desktop_analytics(true);
    EXPECT_TRUE(logging.core);
}
