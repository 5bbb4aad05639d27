#pragma once

#include <string>

#include "progression/AuftragInhalt.h"

namespace glimmaro::test {

// The mission content slice of tests/fixtures/progression/<name>.
AuftragInhalt inhalt_fixture(const std::string& name = "inhalt.json");

}  // namespace glimmaro::test
