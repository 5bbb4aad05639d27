/*
 * Checks how names are joined into one text: the separator comes from the active translations, or
 * is a comma and a space when none are active.
 */
#include "core/Aufzaehlung.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Translations.h"
#include "support/TestPaths.h"

namespace glimmaro {
namespace {

TEST(Aufzaehlung, NamesRunTogetherWithTheLocalesListComma) {
    engine::Translations::set_active(nullptr);
    EXPECT_EQ(aufzaehlung({}), "");
    EXPECT_EQ(aufzaehlung({"Clownfisch"}), "Clownfisch");
    EXPECT_EQ(aufzaehlung({"Clownfisch", "Seekuh", "Hai"}), "Clownfisch, Seekuh, Hai");

    test::TempDir dir;
    ASSERT_TRUE(engine::write_text_atomic(dir.path() / "ar.po",
                                          "msgid \"UI_LISTE_TRENNER\"\nmsgstr \"، \"\n"));
    engine::Translations texte(dir.path());
    ASSERT_TRUE(texte.set_locale("ar"));
    engine::Translations::set_active(&texte);
    EXPECT_EQ(aufzaehlung({"سمكة المهرج", "قرش"}), "سمكة المهرج، قرش");
    // The active pointer refers to the local `texte`, so it must be cleared before that object
    // goes away.
    engine::Translations::set_active(nullptr);
}

}  // namespace
}  // namespace glimmaro
