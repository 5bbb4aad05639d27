#pragma once

#include <string>
#include <vector>

namespace glimmaro {

// Names run into one line with the locale's list comma ("UI_LISTE_TRENNER":
// ", " in German and English, "، " in Arabic); ", " where no text is loaded.
std::string aufzaehlung(const std::vector<std::string>& teile);

}  // namespace glimmaro
