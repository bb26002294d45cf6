#pragma once

#include <memory>

#include "catalogue/loader/KavrinContentLoaderAndroid.h"

namespace tolm::KavrinContentLoaderFactory {

/// The back end for this platform, reporting to `listener`.
inline std::unique_ptr<ContentLoadingInterface> create(InterfaceListener& listener) {
  auto backEnd = std::make_unique<KavrinContentLoaderAndroid>();
  backEnd->setListener(&listener);
  return backEnd;
}

}  // namespace tolm::KavrinContentLoaderFactory
