#pragma once

#include <string>

#include "platform/ui/text/Text.h"

namespace tolm {

/// The row that tells how a queued download will travel, or what it waits for.
class NetworkLayout : public Component {
 public:
  enum class NetworkState { DISABLED, WAITING_FOR_NETWORK, WIFI, DATA, WAITING_FOR_WIFI };

  Ref<SceneObject> cellularDataIcon;
  Ref<SceneObject> wifiIcon;
  Ref<Text> networkText;
  Ref<SceneObject> divider;
  std::string wifiTranslateKey = "WIFI_DOWNLOADING";
  std::string dataTranslateKey = "DATA_DOWNLOADING";
  std::string waitingWifiTranslateKey = "WAITING_FOR_WIFI";
  std::string waitingDataTranslateKey = "WAITING_FOR_NETWORK";
  /// The four texts of the keys, translated on the row's first frame.
  std::string wifiString, dataString, waitingWifiString, waitingDataString;

  NetworkState State() const { return state; }
  void SetState(NetworkState value);

  static std::string TryTranslateOrReturnUntouched(const std::string& key);

 private:
  void OnFirstFrame() override;
  void EvaluateState() const;
  /// Null for a state that has no text.
  const std::string* ShownText() const;

  NetworkState state = NetworkState::DISABLED;
};

}  // namespace tolm
