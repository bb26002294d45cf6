#pragma once

#include <map>
#include <string>

#include "platform/host/ContentManager.h"

namespace tolm {

/// The publisher's hosts and keys; a `Service`. Whatever is empty is not used.
struct Deployment {
  struct Environment {
    std::string domain;  ///< A catalogue whose address contains this belongs to the environment.
    std::string authHost;
  };

  std::map<CMSInterface, Environment> environments;
  std::string storeHost;
  std::string bugsnagApiKey;
};

}  // namespace tolm
