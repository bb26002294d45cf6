#pragma once

#include <string>

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// One of the person's yes-or-no settings.
class SettingsOptionDefine : public Component {
 public:
  Event<bool> OnValueChange;

  virtual std::string GetAnalyticsName() const = 0;
  virtual std::string GetTitle() const = 0;
  virtual bool GetValue() const = 0;
  /// Only stores it; setting `Value` also tells the rows.
  virtual void SetValue(bool value) = 0;
  virtual bool ShouldShow() const = 0;

  /// The property `Value`. Its setter cannot be called `SetValue`, which is the store above.
  bool Value() const { return GetValue(); }
  /// Stores the value and tells the rows that show it.
  void Value(bool value);
  void SendAnalyticsButtonHit(bool value) const;
};

}  // namespace tolm
