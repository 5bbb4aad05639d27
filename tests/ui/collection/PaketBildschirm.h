#pragma once

// A whole screen on the packaged content and pictures, in a chosen
// language: the kit's 1920 x 1080 view with the router, a save the test
// fills, and the leaderboard facade in its stand-alone mode or on a
// scripted game service.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "../BildschirmFixture.h"
#include "core/Bestenliste.h"
#include "core/Registry.h"
#include "engine/gui/Label.h"
#include "support/FakeGameServices.h"
#include "ui/ErfolgOrden.h"

namespace glimmaro::test {

struct PaketBildschirm : BildschirmFixture {
    std::shared_ptr<FakeGameServices> dienst;
    Bestenliste* bestenliste = nullptr;

    void SetUp() override {
        BildschirmFixture::SetUp();
        if (IsSkipped())
            return;
        std::filesystem::remove_all(packaged.path() / "assets/ki");
        std::filesystem::create_directory_symlink(data_dir() / "assets/ki",
                                                  packaged.path() / "assets/ki");
        const auto inhalt = welt->dir.path() / "content";
        std::filesystem::copy(data_dir() / "content", inhalt,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }

    void TearDown() override {
        // Its timers live on the tree.
        Registry::reset(Bestenliste::kName);
        BildschirmFixture::TearDown();
    }

    // After `starten`: the facade. Without a service it runs its stand-alone
    // lists, signed in when `angemeldet`; on a scripted `service` the test
    // signs in itself.
    Bestenliste& leaderboard(bool angemeldet,
                             std::optional<platform::GameService> service = std::nullopt) {
        Bestenliste::Options o;
        o.env = [angemeldet](const std::string& name) -> std::optional<std::string> {
            if (name == Bestenliste::kAttrappeVariable && angemeldet)
                return "1";
            return std::nullopt;
        };
        o.now = [this] { return welt->clock.unix_time(); };
        o.testmodus = [] { return false; };
        o.bild_freischalten = [this](const std::string& bild) {
            welt->state->profilbild_freischalten(bild);
        };
        if (service) {
            dienst = std::make_shared<FakeGameServices>(*service);
            o.dienst = dienst;
        }
        bestenliste = Registry::set(std::make_unique<Bestenliste>(std::move(o)));
        bestenliste->start(*tree);
        if (angemeldet && !service)
            bestenliste->anmelden();
        return *bestenliste;
    }
    // Signed in on the scripted service, whose answers then come as `danach`.
    Bestenliste& angemeldet_bei(platform::GameService service, FakeGameServices::Answer danach) {
        leaderboard(false, service);
        dienst->sign_in_result = platform::SignInReport{
            true, service == platform::GameService::GameCenter
                      ? std::optional(platform::ServicePlayer{"Ida", "p-ida"})
                      : std::nullopt};
        dienst->player = platform::ServicePlayer{"Ida", "p-ida"};
        bestenliste->anmelden();
        dienst->answers = danach;
        return *bestenliste;
    }

    // Frames with the pictures loaded in the background taken in, as the
    // game loop does.
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            tree->step(1.0 / 60.0);
            if (auto* cache = Bilder::cache())
                cache->poll();
            ErfolgOrden::abfragen();
        }
    }
    // Until the medals' pictures are in: a medal asks for them when it is
    // first drawn, two at a time.
    void medaillen_laden() {
        for (int ruhig = 0, i = 0; ruhig < 3 && i < 60; ++i) {
            canvas->render_to_image(*tree->root(), 1920, 1080, {0, 0, 0, 1});
            frame();
            ruhig = ErfolgOrden::laufende_ladungen() == 0 ? ruhig + 1 : 0;
        }
    }

    static std::string text(const engine::Label* l) { return l ? l->text() : "<none>"; }
};

}  // namespace glimmaro::test
