#pragma once

#include <string>

#include "demo/scenery/Scenery.h"

namespace tolm::demo {

/// White lettering, in Pango's markup, on a flat square that fills a quarter turn around `facing`.
void AddSign(Scenery& scenery, vec3 facing, vec3 up, const std::string& markup);

}  // namespace tolm::demo
