#include "ui/collection/ProfilAnsicht.h"

#include <gtest/gtest.h>

#include "../BildschirmFixture.h"
#include "engine/io/Log.h"

namespace glimmaro::test {
namespace {

struct ProfilBildTest : BildschirmFixture {};

TEST_F(ProfilBildTest, AnUnsafeOrUnknownIdShowsTheStartPicture) {
    if (IsSkipped())
        return;
    scheibe("profil_bullauge", 16, {10, 20, 200, 255});
    scheibe("profil_kapitaen", 16, {200, 20, 10, 255});
    starten();
    const auto start = ProfilAnsicht::_bild("profil_bullauge");
    ASSERT_NE(start, nullptr);
    EXPECT_NE(ProfilAnsicht::_bild("profil_kapitaen"), start);
    engine::LogCapture log;
    for (const char* id : {"", "profil_seebaer", "../assets/ki/profil_kapitaen", "Profil_Kapitaen"})
        EXPECT_EQ(ProfilAnsicht::_bild(id), start) << id;
    // A refused name is logged; a missing picture is not a fault.
    EXPECT_TRUE(log.contains("../assets/ki/profil_kapitaen"));
}

}  // namespace
}  // namespace glimmaro::test
