#include "ui/collection/ProfilAnsicht.h"

#include "core/GameState.h"
#include "ui/Bilder.h"

namespace glimmaro {

namespace {

std::string pfad(const std::string& id) {
    std::string p = ProfilAnsicht::BILD;
    return p.replace(p.find("%s"), 2, id);
}

}  // namespace

ProfilAnsicht::ProfilAnsicht() : engine::Control("ProfilAnsicht") {}

ProfilAnsicht::~ProfilAnsicht() = default;

int ProfilAnsicht::metall_rang(const std::string& metall) {
    if (metall == "phantom")
        return 4;
    if (metall == "gold")
        return 3;
    if (metall == "silber")
        return 2;
    return metall == "bronze" ? 1 : 0;
}

std::shared_ptr<engine::Texture> ProfilAnsicht::_bild(const std::string& id) {
    if (Bilder::inhaltsname(id, "Profil") && Bilder::pfad_gibt_es(pfad(id)))
        return Bilder::pfad_laden(pfad(id));
    return Bilder::pfad_laden(pfad(GameState::PROFILBILD_START));
}

}  // namespace glimmaro
