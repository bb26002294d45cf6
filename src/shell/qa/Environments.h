#pragma once

#include <optional>
#include <string>

#include "platform/host/Deployment.h"

namespace tolm {

/// The first of DEVELOPMENT, STAGING and RELEASE whose domain the address contains.
std::optional<CMSInterface> EnvironmentOf(const std::string& catalogueAddress);

/// Empty for an environment that the publisher has not set up.
Deployment::Environment HostsOf(CMSInterface environment);

}  // namespace tolm
