// Screenshots of the main menu's screens in German and Arabic, on the
// packaged pictures, kept in the build's "screenshots" folder for looking at.

#include <gtest/gtest.h>

#include "HauptmenueFixture.h"
#include "ui/menu/LizenzenDialog.h"
#include "ui/menu/SettingsDialog.h"

namespace glimmaro::test {
namespace {

using engine::Value;

struct HauptmenueGalerie : HauptmenueFixture {
    void SetUp() override {
        HauptmenueFixture::SetUp();
        if (IsSkipped())
            return;
        echte_bilder();
        const auto von = data_dir() / "content";
        for (const char* datei : {"bestandteile.json", "lizenzen.json", "strandhaus.json"})
            std::filesystem::copy_file(von / datei, welt->dir.path() / "content" / datei);
    }
    engine::Control* grund() {
        auto* g = tree->root()->add_child<engine::Control>("grund");
        g->set_offsets_preset(engine::LayoutPreset::FullRect);
        UiTheme::background(*g);
        return g;
    }
};

TEST_F(HauptmenueGalerie, TheSettingsAndTheLicences) {
    for (const std::string sprache : {"de", "ar"}) {
        welt->daten()["strandhaus"] = Value{{"haus", 3}};
        welt->daten()["audio"] = Value{{"effekte", false}};
        dienste_starten(sprache);
        auto* dialog = grund()->add_child<SettingsDialog>();
        frame(4);
        aufnahme("einstellungen_" + sprache);

        auto* lizenzen = dialog->add_child<LizenzenDialog>();
        frame(4);
        aufnahme("lizenzen_" + sprache);
        EXPECT_NE(lizenzen->rolle(), nullptr);
    }
}

}  // namespace
}  // namespace glimmaro::test
