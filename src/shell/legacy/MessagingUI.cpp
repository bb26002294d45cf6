/*
 * Waits until the language strings are ready, then writes one message to both texts.
 */
#include "shell/legacy/MessagingUI.h"

namespace tolm {

Routine MessagingUIText::Run() {
  while (!LanguageManager::IsReady()) co_await NextFrame();
  const std::string message = LanguageManager::GetString(ToString(MessageKey));
  text3D->SetText(message);
  text2D->SetText(message);
  co_await EndOfFrame();
}

}  // namespace tolm
