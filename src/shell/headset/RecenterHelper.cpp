#include "shell/headset/RecenterHelper.h"

#include "platform/engine/core/Service.h"

namespace tolm {

void RecenterHelper::OnFirstFrame() {
  listener = std::make_shared<Listener>();
  listener->recentered = [this] { OnRecenter(); };
  helper = Service<HeadsetRecenterHelperFactory>::Get().create(listener);
}

}  // namespace tolm
