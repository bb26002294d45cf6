#pragma once

#include "platform/engine/scene/Singleton.h"

namespace tolm {

/// The gate in front of analytics.
class CreskEventListener : public Component {
 public:
  static inline Ref<CreskEventListener> instance;
  static inline bool waitForUserConsent = false;
  static inline bool userConsentFinished = false;

  static bool Ready() { return static_cast<bool>(instance); }

  /// Answers whether it showed the dialog.
  bool MaybeShowUserConsentDialog() { return false; }

 private:
  void OnCreate() override { BecomeSingleton(instance, *this); }
};

}  // namespace tolm
