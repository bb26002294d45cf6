#pragma once

#include "platform/ui/text/Text.h"
#include "shell/text/LanguageManager.h"

// The message panel from before there were dialogs.

namespace tolm {

class MessagingUI : public Component {
 public:
  Ref<SceneObject> ErrorMessages;
  Ref<SceneObject> NoConnection;
  Ref<SceneObject> LowBandwidth;
  Ref<SceneObject> Loading;

  static void Msg_NoConnection() {}
  static void Msg_LowBandwidth() {}
  static void Msg_GenericError() {}
  static void Msg_Video404() {}
};

/// Gives the flat and the headset form of one message their text.
class MessagingUIText : public Component {
 public:
  LanguageManager::Key MessageKey{};
  Ref<Text> text2D;
  Ref<Text> text3D;

 private:
  void OnFirstFrame() override { Start(Run()); }
  Routine Run();
};

}  // namespace tolm
