/*
 * Checks which licence sections the dialog lists, in what order and layout, and how it closes.
 * SetUp writes the engine's component list into the test world's content folder, and oeffnen then
 * starts the services and adds the dialog. The section list comes from a static call, so it is
 * read without a dialog pointer, while the dialog node itself is checked for size, direction and
 * input.
 */
#include "ui/menu/LizenzenDialog.h"

#include <gtest/gtest.h>

#include "HauptmenueFixture.h"
#include "engine/gui/Label.h"
#include "engine/io/Log.h"

namespace glimmaro::test {
namespace {

using engine::Value;
using engine::Vec2;

struct LizenzenTest : HauptmenueFixture {
    void SetUp() override {
        HauptmenueFixture::SetUp();
        // A skip raised in the base SetUp ends just that function, so it has to be asked for here
        // before the world is touched.
        if (IsSkipped())
            return;
        datei(
            LizenzenDialog::BESTANDTEILE,
            Value{{"bestandteile",
                   Value::array(
                       {Value{{"name", "SDL2"},
                              {"teile", Value::array({Value{{"inhaber", {"1997 Sam", "2020 Ryan"}},
                                                            {"lizenz", "Zlib"}}})}},
                        Value{{"name", "zlib"},
                              {"teile",
                               Value::array(
                                   {Value{{"inhaber", {"1995 Jean"}}, {"lizenz", "Zlib"}},
                                    Value{{"inhaber", Value::array()}, {"lizenz", "MIT"}}})}}})},
                  {"lizenzen", Value::array({Value{{"id", "Zlib"}, {"text", "zlib text"}},
                                             Value{{"id", "MIT"}, {"text", "mit text"}}})}});
    }
    void datei(const char* name, const Value& inhalt) {
        engine::write_text(welt->dir.path() / "content" / name, engine::to_json_text(inhalt));
    }
    // The three frames let the layout settle before a test reads sizes. The tree owns the dialog,
    // so the returned pointer is no longer good once the dialog has closed.
    LizenzenDialog* oeffnen(const std::string& sprache = "de") {
        dienste_starten(sprache);
        auto* d = tree->root()->add_child<LizenzenDialog>();
        frame(3);
        return d;
    }
    static std::vector<std::string> titel(const std::vector<LizenzenDialog::Abschnitt>& a) {
        std::vector<std::string> aus;
        for (const auto& x : a)
            aus.push_back(x.titel);
        return aus;
    }
};

TEST_F(LizenzenTest, TheEnginesSectionsComeFirstThenThePackagedFile) {
    // The second entry is a bare string instead of an object. It is dropped without taking its
    // neighbour along: five titles come out, four from the engine and then Bilder.
    datei(LizenzenDialog::DATEI,
          Value{{"abschnitte",
                 Value::array({Value{{"titel", "Bilder"}, {"text", "unsere"}}, Value("kaputt")})}});
    oeffnen();
    const auto a = LizenzenDialog::abschnitte();
    EXPECT_EQ(titel(a),
              (std::vector<std::string>{"Glimmaro Engine", "Glimmaro Engine: Bestandteile", "Zlib",
                                        "MIT", "Bilder"}));
    EXPECT_EQ(a[0].text, LizenzenDialog::ENGINE_LIZENZ);
    // Each component gives its name, then for each part its holders and its licence. The second
    // zlib part has no holders and adds just the MIT line. The space after \xA9 also ends the hex
    // escape, which takes in every hex digit that follows it.
    EXPECT_EQ(a[1].text,
              "SDL2\n  \xC2\xA9 1997 Sam\n  \xC2\xA9 2020 Ryan\n  Zlib\n\n"
              "zlib\n  \xC2\xA9 1995 Jean\n  Zlib\n  MIT");
    EXPECT_EQ(a[2].text, "zlib text");
    EXPECT_EQ(a.back().text, "unsere");
}

TEST_F(LizenzenTest, WithoutAUsableFileTheEnginesTextsEndTheList) {
    engine::LogCapture log;
    oeffnen();
    EXPECT_EQ(LizenzenDialog::abschnitte().back().titel, "MIT");
    // Valid JSON, but an array where an object with "abschnitte" is expected. The list must still
    // end with MIT.
    engine::write_text(welt->dir.path() / "content" / LizenzenDialog::DATEI, "[1, 2]");
    EXPECT_EQ(LizenzenDialog::abschnitte().back().titel, "MIT");
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "lizenzen.json"));
}

TEST_F(LizenzenTest, TextsStayLeftToRightInArabic) {
    auto* d = oeffnen("ar");
    auto* abschnitte = d->find_child("abschnitte");
    ASSERT_NE(abschnitte, nullptr);
    // Each section adds two children, and without the packaged file there are four sections: the
    // engine, its components, Zlib and MIT.
    ASSERT_EQ(abschnitte->child_count(), 2 * 4);
    int labels = 0;
    // A std::function, because a lambda held by auto cannot name itself in its own body.
    const std::function<void(engine::Node*)> pruefen = [&](engine::Node* n) {
        if (auto* label = dynamic_cast<engine::Label*>(n)) {
            ++labels;
            EXPECT_FALSE(label->is_layout_rtl());
            EXPECT_GE(label->size().x, LizenzenDialog::BREITE - 40);
        }
        for (engine::Node* kind : n->children())
            pruefen(kind);
    };
    pruefen(abschnitte);
    EXPECT_EQ(labels, 8);
}

TEST_F(LizenzenTest, TheListIsTheViewLessItsFrameButNeverBelowItsLeast) {
    // The frame takes 230, so 720 leaves 490. At 400 just 170 would be left, and the least height
    // of 260 holds.
    EXPECT_DOUBLE_EQ(LizenzenDialog::rollen_hoehe(720), 490);
    EXPECT_DOUBLE_EQ(LizenzenDialog::rollen_hoehe(400), 260);
    auto* d = oeffnen();
    EXPECT_DOUBLE_EQ(d->rolle()->custom_minimum_size().y, 1080 - 230);
    EXPECT_DOUBLE_EQ(d->rolle()->custom_minimum_size().x, LizenzenDialog::BREITE);
}

TEST_F(LizenzenTest, ThePressOnTheDimMustBeATap) {
    // The reference turns false once the dialog is gone, which a plain pointer could not show. The
    // 60 pixel drag must leave it open.
    engine::ObjectRef<LizenzenDialog> d(oeffnen());
    drag(Vec2{30, 300}, Vec2{30, 360});
    frame();
    ASSERT_TRUE(d);
    tap(Vec2{30, 300});
    frame();
    EXPECT_FALSE(d);
}

}  // namespace
}  // namespace glimmaro::test
