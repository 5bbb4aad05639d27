/*
 * Checks the quit question in a picture test, once in German and once in Arabic. One callback
 * builds the dialog under the root, the other measures the finished layout.
 */
#include "ui/BeendenFrage.h"

#include <gtest/gtest.h>

#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "services/DienstBild.h"

namespace glimmaro::test {
namespace {

using BeendenBilder = DienstBildTest;

TEST_F(BeendenBilder, QuitQuestionInGermanAndArabic) {
    for (const std::string sprache : {"de", "ar"}) {
        aufnehmen(
            "beenden_frage", sprache,
            [](engine::Node& wurzel) { wurzel.add_child<BeendenFrage>([] {}); },
            [&sprache](engine::Node& wurzel) {
                auto* f = dynamic_cast<BeendenFrage*>(wurzel.find_child("BeendenFrage"));
                ASSERT_NE(f, nullptr);
                const engine::Rect2 panel = f->panel()->global_rect();
                // The numbers belong to a 1920 x 1080 view, whose middle is at 960.
                EXPECT_NEAR(panel.center().x, 960, 1);
                EXPECT_GE(panel.position.y, 0);
                EXPECT_LE(panel.end().y, 1080);
                const auto mitte = [&](const char* name) {
                    return dynamic_cast<engine::Control*>(f->find_child(name))
                        ->global_rect()
                        .center()
                        .x;
                };
                // Staying comes first in reading order.
                EXPECT_EQ(mitte("bleiben") < mitte("beenden"), sprache == "de");
                auto* titel = dynamic_cast<engine::Label*>(f->find_child("titel"));
                // A UI_ prefix left in the title would mean it shows its key instead of a
                // translation.
                EXPECT_EQ(titel->text().find("UI_"), std::string::npos);
            });
    }
}

}  // namespace
}  // namespace glimmaro::test
