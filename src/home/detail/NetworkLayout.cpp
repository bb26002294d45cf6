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

  // Translated here rather than once on the first frame: a row that starts hidden gets its first
  // frame only when a state shows it, and would show it without a text.
  const std::string* key = TextKey();
  networkText->SetText(key ? TryTranslateOrReturnUntouched(*key) : "");
  const bool waiting =
      state == NetworkState::WAITING_FOR_NETWORK || state == NetworkState::WAITING_FOR_WIFI;
  wifiIcon->SetActive(state == NetworkState::WIFI);
  cellularDataIcon->SetActive(!waiting && state != NetworkState::WIFI);
  divider->SetActive(!waiting);
  if (auto* row = Owner().Get<RowLayout>()) row->Arrange();
}

const std::string* NetworkLayout::TextKey() const {
  switch (state) {
    case NetworkState::WIFI:
      return &wifiTranslateKey;
    case NetworkState::DATA:
      return &dataTranslateKey;
    case NetworkState::WAITING_FOR_WIFI:
      return &waitingWifiTranslateKey;
    case NetworkState::WAITING_FOR_NETWORK:
      return &waitingDataTranslateKey;
    default:
      return nullptr;
  }
}

}  // namespace tolm
