#pragma once

#include <vector>

#include "home/settings/SettingsOptionDefine.h"

namespace tolm {

/// Holds the settings for the life of the app, each on a child of its object.
class SettingsManager : public Component {
 public:
  static inline Ref<SettingsManager> Instance;

  std::vector<ObjectTemplate> SettingsScripts;

  /// The settings that the panel lists, in order.
  std::vector<SettingsOptionDefine*> ShownOptions() const;

 private:
  void OnCreate() override;
};

}  // namespace tolm
