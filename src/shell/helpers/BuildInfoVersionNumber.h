#pragma once

#include "platform/engine/core/Application.h"
#include "platform/ui/text/Text.h"

namespace tolm {

/// Shows the app's version in a label.
class BuildInfoVersionNumber : public Component {
 public:
  Ref<Text> versionName;

 private:
  void OnFirstFrame() override {
    if (versionName) versionName->SetText("V " + Application::Info().version);
  }
};

}  // namespace tolm
