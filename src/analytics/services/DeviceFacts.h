#pragma once

#include <string>
#include <vector>

#include "platform/host/Mixpanel.h"

namespace tolm {

/// One fact about the app or the machine, with the name that each service knows it by.
struct DeviceFact {
  const char* mixpanelName;
  const char* firebaseName;
  Mixpanel::Value value;
};

/// The facts that go with every report, as the app and the machine give them; each service cuts
/// the texts to the length it takes.
std::vector<DeviceFact> DeviceFacts();

}  // namespace tolm
