/*
 * Joins strings with a separator looked up at each call.
 */
#include "core/Aufzaehlung.h"

#include "engine/io/Translations.h"

namespace glimmaro {

std::string aufzaehlung(const std::vector<std::string>& teile) {
    constexpr const char* kSchluessel = "UI_LISTE_TRENNER";
    const auto* texte = engine::Translations::active();
    const std::string komma =
        texte && texte->has_translation(kSchluessel) ? texte->tr(kSchluessel) : ", ";
    std::string aus;
    for (const std::string& teil : teile) {
        // Tests the result, not the position: "", "A", "B" gives "A, B" without a leading
        // separator.
        if (!aus.empty())
            aus += komma;
        aus += teil;
    }
    return aus;
}

}  // namespace glimmaro
