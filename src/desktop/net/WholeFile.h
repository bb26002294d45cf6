#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "desktop/net/HttpSession.h"

namespace tolm {

enum class Expect { Anything, Picture };

/// For a file that may come slowly but must come all the same: a stall still ends it.
inline constexpr float kNoLimitOnTheWhole = 0;

/// Fetches a small file in one attempt of at most `mostSeconds` (0 for no limit on the whole), and
/// puts it at `target` whole, or not at all. A stall ends it in any case. A failure gives false and
/// a warning, unless `stop` brought it about.
bool FetchWholeFile(HttpSession& session, const std::string& url,
                    const std::filesystem::path& target, Expect expect, float mostSeconds,
                    const std::function<bool()>& stop);

}  // namespace tolm
