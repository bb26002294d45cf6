#include "platform/engine/io/HttpClient.h"

#include "platform/engine/core/Strings.h"

namespace tolm {

std::optional<std::string> HttpResponse::Header(const std::string& name) const {
  const auto found = headers.find(ToLower(name));
  if (found == headers.end()) return std::nullopt;
  return found->second;
}

}  // namespace tolm
