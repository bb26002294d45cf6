#include "home/detail/NetworkLayout.h"

#include "platform/ui/layout/RowLayout.h"
#include "shell/text/LanguageManager.h"

namespace tolm {

void NetworkLayout::SetState(NetworkState value) {
  state = value;
  EvaluateState();
}

std::string NetworkLayout::TryTranslateOrReturnUntouched(const std::string& key) {
  const std::string text = LanguageManager::GetString(key);
  return text.empty() ? key : text;
}

void NetworkLayout::EvaluateState() const {
  Owner().SetActive(state != NetworkState::DISABLED);
  if (state == NetworkState::DISABLED) return;

  networkText->SetText(TryTranslateOrReturnUntouched(TextKey()));
  wifiIcon->SetActive(state == NetworkState::WIFI);
  cellularDataIcon->SetActive(state == NetworkState::DATA);
  divider->SetActive(state == NetworkState::WIFI || state == NetworkState::DATA);
  if (auto* row = Owner().Get<RowLayout>()) row->Arrange();
}

const std::string& NetworkLayout::TextKey() const {
  switch (state) {
    case NetworkState::WIFI:
      return wifiTranslateKey;
    case NetworkState::DATA:
      return dataTranslateKey;
    case NetworkState::WAITING_FOR_WIFI:
      return waitingWifiTranslateKey;
    default:
      return waitingDataTranslateKey;
  }
}

}  // namespace tolm
