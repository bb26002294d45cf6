/*
 * Looks up an environment's hosts in the registered Deployment, and works backwards from an
 * address to its environment by searching for each domain.
 */
#include "shell/qa/Environments.h"

#include "platform/engine/core/Service.h"

namespace tolm {

std::optional<CMSInterface> EnvironmentOf(const std::string& catalogueAddress) {
  using enum CMSInterface;
  for (const CMSInterface environment : {DEVELOPMENT, STAGING, RELEASE}) {
    const std::string domain = HostsOf(environment).domain;
    // An empty string is found in every address, so an environment without a domain would
    // otherwise match them all.
    if (!domain.empty() && catalogueAddress.find(domain) != std::string::npos) return environment;
  }
  return std::nullopt;
}

Deployment::Environment HostsOf(CMSInterface environment) {
  const Deployment* deployment = Service<Deployment>::Find();
  if (!deployment || !deployment->environments.contains(environment)) return {};
  return deployment->environments.at(environment);
}

}  // namespace tolm
