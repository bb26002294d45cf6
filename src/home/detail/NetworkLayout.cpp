/*
 * Shows one row for each network state: a text, at most one of two icons, and a divider that is
 * hidden while waiting. `SetState` may come before the row's first frame, when the translations
 * are not loaded yet, so `OnFirstFrame` loads them and evaluates the stored state again.
 */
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
  // A key without a translation is shown itself, so the row does not stay blank.
  return text.empty() ? key : text;
}

void NetworkLayout::OnFirstFrame() {
  wifiString = TryTranslateOrReturnUntouched(wifiTranslateKey);
  dataString = TryTranslateOrReturnUntouched(dataTranslateKey);
  waitingWifiString = TryTranslateOrReturnUntouched(waitingWifiTranslateKey);
  waitingDataString = TryTranslateOrReturnUntouched(waitingDataTranslateKey);
  // The row starts hidden and has its first frame only once a state has shown it, still without
  // words: that state is shown again, now with them.
  if (state != NetworkState::DISABLED) EvaluateState();
}

void NetworkLayout::EvaluateState() const {
  Owner().SetActive(state != NetworkState::DISABLED);
  if (state == NetworkState::DISABLED) return;

  const std::string* text = ShownText();
  networkText->SetText(text ? *text : "");
  const bool waiting =
      state == NetworkState::WAITING_FOR_NETWORK || state == NetworkState::WAITING_FOR_WIFI;
  wifiIcon->SetActive(state == NetworkState::WIFI);
  // DISABLED has returned above, so what remains here is DATA alone.
  cellularDataIcon->SetActive(!waiting && state != NetworkState::WIFI);
  divider->SetActive(!waiting);
  // Comes last, since the text and the hidden parts change what the row has to arrange.
  if (auto* row = Owner().Get<RowLayout>()) row->Arrange();
}

const std::string* NetworkLayout::ShownText() const {
  switch (state) {
    case NetworkState::WIFI:
      return &wifiString;
    case NetworkState::DATA:
      return &dataString;
    case NetworkState::WAITING_FOR_WIFI:
      return &waitingWifiString;
    case NetworkState::WAITING_FOR_NETWORK:
      return &waitingDataString;
    default:
      return nullptr;
  }
}

}  // namespace tolm
