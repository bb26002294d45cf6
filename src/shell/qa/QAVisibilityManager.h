#pragma once

namespace tolm {

/// Decides whether the QA controls exist.
class QAVisibilityManager {
 public:
  static bool isQABuild();
};

}  // namespace tolm
