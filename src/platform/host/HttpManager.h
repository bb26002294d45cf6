#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tolm {

/// Fetches single files for the catalogue's sake; a `Service`.
class HttpManager {
 public:
  virtual ~HttpManager() = default;

  /// Blocks, so it belongs on a worker; it gives up at once when the app quits. Afterwards
  /// `target` is whole or does not exist. A failure is logged, not thrown.
  virtual void downloadFile(const std::string& url, const std::filesystem::path& target) = 0;

  /// The country that goes out with catalogue requests, if one does.
  virtual std::optional<std::string> countryCode() const = 0;
};

}  // namespace tolm
