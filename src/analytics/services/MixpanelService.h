#pragma once

#include "analytics/services/AdapterEventManager.h"
#include "analytics/settings/MixpanelSettings.h"

namespace tolm {

/// Tracks the events of the bus with Mixpanel.
class MixpanelService {
 public:
  static MixpanelService& instance();

  void Init();

  /// Warns of what is wrong with the tokens, and answers whether tracking can go ahead.
  static bool ValidToken(const MixpanelSettings& mixpanelSettings);
  /// The event's time, texts and whole numbers, and the state of the battery.
  static Mixpanel::Properties ParseAppParams(const EventParam& ep);
  static void ResetUserId();

 private:
  static void InitMixpanel();

  Ref<SceneObject> adapterObject;
};

/// What Mixpanel makes of each event of the bus.
class MixpanelEventManager : public AdapterEventManager {
 private:
  std::vector<BusHandler> Handlers() override;
};

}  // namespace tolm
