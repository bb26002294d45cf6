#include "shell/helpers/LogUtil.h"

#include <fmt/ranges.h>

namespace tolm {

void LogUtil::Write(Log::Level level, std::string_view tag, Parts parts,
                    const std::exception* cause) {
  if (!logEnabled) return;
  std::string line = fmt::format("{} : {}", tag, fmt::join(parts, " : "));
  if (cause) line += fmt::format("\n{}: {}", TypeName(typeid(*cause)), cause->what());
  Log::Write(level, line);
}

}  // namespace tolm
