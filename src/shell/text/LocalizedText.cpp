/*
 * Sets each label's text a single time from LanguageManager, so a language changed afterwards does
 * not reach labels that are already filled.
 */
#include "shell/text/LocalizedText.h"

#include "platform/ui/text/Text.h"
#include "shell/text/LanguageManager.h"

namespace tolm {

Routine LocalizedText::Run() {
  while (!LanguageManager::IsReady()) co_await NextFrame();
  if (!key.empty()) Owner().Require<Text>().SetText(LanguageManager::GetString(key));
}

void LanguageTextManager::OnFirstFrame() {
  if (Text* label = Owner().GetInChildren<Text>()) {
    label->SetText(LanguageManager::GetString(translateKey));
  }
}

}  // namespace tolm
