#include "progression/FotoAlbum.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "engine/image/ImageCodec.h"
#include "engine/image/LanczosScaler.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace glimmaro {

namespace {

using engine::Value;

// The index is the game's own small file; anything far larger is broken.
constexpr std::uintmax_t MAX_INDEX_BYTES = 8u * 1024u * 1024u;

std::vector<std::uint8_t> kodieren(engine::Image bild) {
    if (bild.width() > FotoAlbum::MAX_BREITE)
        bild = engine::LanczosScaler::resize_to_width(bild, FotoAlbum::MAX_BREITE);
    if (bild.empty())
        return {};
    return engine::ImageCodec::encode_jpeg(bild, FotoAlbum::QUALITAET);
}

}  // namespace

FotoAlbum::FotoAlbum(int threads) : _pool(threads) {}

FotoAlbum::~FotoAlbum() {
    warten();
}

void FotoAlbum::tauchgang_beginnt() {
    warten();
    // Best photos chosen but never handed to a write must not block better ones.
    for (auto it = _offen.begin(); it != _offen.end();) {
        std::erase_if(it->second, [](const Offen& o) { return !o.uebergeben; });
        it = it->second.empty() ? _offen.erase(it) : std::next(it);
    }
    const auto ordner = engine::user_path(LETZTER);
    engine::make_dirs(ordner);
    for (const auto& name : engine::list_files(ordner))
        engine::remove_file(ordner / name);
}

std::string FotoAlbum::tauchgang_foto(int nummer) {
    const auto ordner = engine::user_path(LETZTER);
    engine::make_dirs(ordner);
    char name[32];
    std::snprintf(name, sizeof name, "%02d.jpg", nummer);
    return (ordner / name).string();
}

std::string FotoAlbum::art_pfad(const std::string& fish_id) {
    const auto pfad =
        engine::safe_child(engine::user_path(ARTEN), fish_id, ".jpg", "das Foto einer Art");
    return pfad ? pfad->string() : std::string();
}

bool FotoAlbum::hat_art(const std::string& fish_id) {
    const std::string pfad = art_pfad(fish_id);
    std::error_code ec;
    return !pfad.empty() && engine::file_exists(pfad) && std::filesystem::file_size(pfad, ec) > 0 &&
           !ec;
}

Value FotoAlbum::arten_info() {
    const auto text = engine::read_text_limited(engine::user_path(ARTEN_INFO), MAX_INDEX_BYTES);
    if (!text)
        return Value::object();
    auto index = engine::parse_json(*text);
    if (!index || !index->is_object())
        return Value::object();
    return std::move(*index);
}

std::optional<engine::Image> FotoAlbum::laden(const std::string& pfad) {
    if (pfad.empty())
        return std::nullopt;
    return engine::ImageCodec::load_file(pfad);
}

std::string FotoAlbum::beste_pruefen(const std::string& fish_id, double qualitaet,
                                     const std::string& note, std::int64_t punkte,
                                     const std::string& world_id) {
    const std::string pfad = art_pfad(fish_id);
    if (pfad.empty())
        return "";
    // A best chosen earlier in this dive whose picture is still on its way
    // counts like a stored one; an equal quality keeps the older photo.
    const auto offen = _offen.find(fish_id);
    if (offen != _offen.end() && !offen->second.empty() &&
        engine::as_real(offen->second.back().eintrag["qualitaet"]) >= qualitaet)
        return "";
    const Value index = arten_info();
    const Value& gespeichert = engine::member(index, fish_id);
    if (gespeichert.is_object() &&
        engine::as_real(engine::member(gespeichert, "qualitaet")) >= qualitaet && hat_art(fish_id))
        return "";
    Offen neu;
    neu.pfad = pfad;
    neu.eintrag = {
        {"qualitaet", qualitaet}, {"note", note}, {"punkte", punkte}, {"welt", world_id}};
    neu.nummer = _naechste_nummer++;
    _offen[fish_id].push_back(std::move(neu));
    return pfad;
}

void FotoAlbum::speichern(engine::Image bild, std::vector<std::string> pfade, Fertig fertig) {
    if (pfade.empty())
        return;
    std::vector<Buchung> buchungen;
    // Each path takes the oldest best photo chosen for it that has no write
    // yet: photos are handed over in the order they were taken.
    for (auto& [fish_id, liste] : _offen) {
        for (const auto& pfad : pfade) {
            for (auto& offen : liste) {
                if (offen.uebergeben || offen.pfad != pfad)
                    continue;
                buchungen.push_back({fish_id, pfad, offen.eintrag, offen.nummer});
                offen.uebergeben = true;
                break;
            }
        }
    }
    auto ergebnis = std::make_shared<Ergebnis>();
    auto arbeit = [bild = std::move(bild), pfade, ergebnis]() mutable {
        const auto bytes = kodieren(std::move(bild));
        for (const auto& pfad : pfade) {
            const bool ok = !bytes.empty() && engine::write_bytes_atomic(pfad, bytes);
            (ok ? ergebnis->gespeichert : ergebnis->fehlgeschlagen).push_back(pfad);
        }
    };
    auto erledigt = [this, buchungen = std::move(buchungen), ergebnis, fertig = std::move(fertig)] {
        _buchen(buchungen, *ergebnis);
        if (fertig)
            fertig(*ergebnis);
    };
    // One key per path: two photos for one species' file are written in
    // the order they were taken, so the later one ends up in the file.
    _pool.submit(std::move(arbeit), std::move(erledigt), pfade);
}

void FotoAlbum::_buchen(const std::vector<Buchung>& buchungen, Ergebnis& ergebnis) {
    for (const auto& b : buchungen) {
        auto liste = _offen.find(b.fish_id);
        if (liste != _offen.end()) {
            std::erase_if(liste->second, [&](const Offen& o) { return o.nummer == b.nummer; });
            if (liste->second.empty())
                _offen.erase(liste);
        }
        auto& ok = ergebnis.gespeichert;
        const auto stelle = std::find(ok.begin(), ok.end(), b.pfad);
        if (stelle == ok.end())
            continue;  // the picture did not land: the previous best stays in the index
        Value index = arten_info();
        index[b.fish_id] = b.eintrag;
        if (!_index_schreiben(index)) {
            ok.erase(stelle);
            ergebnis.fehlgeschlagen.push_back(b.pfad);
        }
    }
}

bool FotoAlbum::_index_schreiben(const Value& index) {
    if (engine::write_text_atomic(engine::user_path(ARTEN_INFO), engine::to_json_text(index, true)))
        return true;
    engine::log_warning("[Fotos] Index der besten Fotos nicht schreibbar");
    return false;
}

int FotoAlbum::poll() {
    return _pool.poll();
}

void FotoAlbum::warten() {
    _pool.flush_completed();
}

}  // namespace glimmaro
