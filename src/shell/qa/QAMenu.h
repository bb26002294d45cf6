#pragma once

#include "shell/flow/StateController.h"

namespace tolm {

/// The side menu of test builds.
class QAMenu : public Component {
 public:
  void Close() { StateController::instance->onSceneFinished(); }
};

}  // namespace tolm
