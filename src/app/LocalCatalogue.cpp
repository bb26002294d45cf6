#include "app/LocalCatalogue.h"

#include "desktop/net/Address.h"

namespace tolm {

std::optional<std::filesystem::path> MissingLocalCatalogue(const std::string& where) {
  if (where.empty() || Address::IsWeb(where)) return std::nullopt;
  std::filesystem::path file = where.starts_with("file://") ? Address::ToPathOrWeb(where) : where;
  std::error_code ignored;
  if (is_directory(file, ignored)) file /= "catalogue.json";
  if (exists(file, ignored)) return std::nullopt;
  return file;
}

}  // namespace tolm
