#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tolm {

struct Configuration;
using ConfigurationPtr = std::shared_ptr<const Configuration>;

/// The content configuration. When it names exactly one film, the app starts by playing that.
struct Configuration {
  std::map<int, std::string> startTimes;  ///< By film id, as JSON text.
  bool filterExplicitContent = false;

  /// Null for an empty text and, with an error in the log, for one that cannot be read.
  static ConfigurationPtr Deserialize(std::string_view json);
};

}  // namespace tolm
