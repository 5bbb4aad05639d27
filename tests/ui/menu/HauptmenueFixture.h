#pragma once

// The screens of the main menu as the game runs them: the small game of
// BildschirmFixture with the services the menu and its windows talk to
// (sound, analytics with consent given, the stand-alone leaderboards, the
// advertising wrapper of a desktop), optionally on the packaged pictures.

#include <filesystem>
#include <memory>
#include <string>

#include "../BildschirmFixture.h"
#include "content/ContentDB.h"
#include "core/AudioDirector.h"
#include "core/Auswertung.h"
#include "core/Bestenliste.h"
#include "core/GameState.h"
#include "economy/WerbeSdk.h"
#include "engine/audio/AudioMixer.h"
#include "support/FakeAnalytics.h"

namespace glimmaro::test {

struct HauptmenueFixture : BildschirmFixture {
    engine::AudioMixer mixer;
    FakeAnalytics analytics;
    AudioDirector* audio = nullptr;
    Bestenliste* bestenliste = nullptr;

    void SetUp() override {
        BildschirmFixture::SetUp();
        if (IsSkipped())
            return;
        // The analytics question is answered unless a test takes the answer away.
        welt->daten()[Auswertung::FELD] = true;
    }
    void TearDown() override {
        // The director listens to the tree, which goes first.
        Registry::reset(AudioDirector::kName);
        Registry::reset(WerbeSdk::kName);
        BildschirmFixture::TearDown();
    }

    // Before `starten`: the packaged pictures in place of an empty folder.
    void echte_bilder() {
        std::filesystem::remove_all(packaged.path() / "assets/ki");
        for (const char* teil : {"assets/ki", "assets/quingames", "assets/audio"})
            std::filesystem::create_directory_symlink(data_dir() / teil, packaged.path() / teil);
    }

    // After `dienste_starten`: the packaged content and species pictures in
    // place of the test's own (the save stays).
    void paket_inhalt() {
        ContentDB::Options o;
        o.content_dir = data_dir() / "content";
        o.picture_dir = data_dir() / "assets/ki";
        welt->content = Registry::set(std::make_unique<ContentDB>(nullptr, std::move(o)));
        welt->state = Registry::set(std::make_unique<GameState>(&welt->clock));
    }

    // After the content is written: the interface and the services.
    void dienste_starten(const std::string& sprache = "de") {
        Registry::reset(AudioDirector::kName);
        boot.reset();
        tree.reset();
        starten(sprache);
        Registry::set(std::make_unique<Auswertung>(analytics.components()))->start();
        audio = Registry::set(std::make_unique<AudioDirector>(mixer, false));
        audio->start(tree.get(), nullptr);
        Bestenliste::Options o;
        o.env = [](const std::string&) { return std::optional<std::string>(); };
        o.now = [this] { return welt->clock.unix_time(); };
        bestenliste = Registry::set(std::make_unique<Bestenliste>(std::move(o)));
        Registry::set(
            std::make_unique<WerbeSdk>(WerbeSdk::Umgebung{nullptr, tree.get(), &mixer, ""}));
    }
};

}  // namespace glimmaro::test
