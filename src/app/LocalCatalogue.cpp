#include "app/LocalCatalogue.h"

#include <filesystem>

#include "desktop/net/Address.h"
#include "platform/engine/io/Files.h"

namespace tolm {

std::optional<std::string> WhyNoLocalCatalogue(const std::string& where) {
  if (where.empty() || Address::IsWeb(where)) return std::nullopt;
  std::filesystem::path file = where.starts_with("file://") ? Address::ToPathOrWeb(where) : where;
  std::error_code ignored;
  if (is_directory(file, ignored)) file /= "catalogue.json";
  return WhyNotAFile(file);
}

}  // namespace tolm
