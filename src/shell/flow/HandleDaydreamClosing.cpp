/*
 * Checks once a frame whether the Escape key has just gone down and, if so, calls `launch2D` on
 * the host activity.
 */
#include "shell/flow/HandleDaydreamClosing.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/input/Input.h"
#include "platform/host/HostActivity.h"

namespace tolm {

void HandleDaydreamClosing::OnFrame() {
  if (!Input::WentDown(Key::Escape)) return;
  Log::Info("HandleDaydreamClosing : Quit");
  Service<HostActivity>::Get().launch2D();
}

}  // namespace tolm
