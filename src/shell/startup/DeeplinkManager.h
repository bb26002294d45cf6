#pragma once

#include <optional>
#include <string>

#include "platform/engine/core/OrderedMap.h"
#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Reads and reports the link with which the app was started, once in a run.
class DeeplinkManager : public Component {
 public:
  /// Whether the link has been followed.
  bool Consumed = false;

 private:
  static inline Ref<DeeplinkManager> instance;

 public:
  std::optional<std::string> Data;
  /// What the link is reported with.
  TextMap properties;

  static DeeplinkManager* GetInstance() { return instance.Get(); }

  bool StartedFromDeeplink() const { return Data.has_value(); }
  void SetDeeplinkConsumed(bool consumed) { Consumed = consumed; }

  /// The film that the link's last part names by id, string id or short name; -1 for none.
  int GetDataId() const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace tolm
