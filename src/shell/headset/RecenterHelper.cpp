#include "shell/headset/RecenterHelper.h"

#include "platform/engine/core/Service.h"
#include "platform/host/HeadsetRecenterHelper.h"

namespace tolm {

void RecenterHelper::OnFirstFrame() {
  Service<HeadsetRecenterHelper>::Get().setListener([queue = queueRecenter] { *queue = true; });
}

}  // namespace tolm
