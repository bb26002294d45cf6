/*
 * Builds the objects behind the catalogue and the downloads and registers them under the
 * interfaces by which the engine finds them. One choice of catalogue is shared by the content
 * plug-in, the HTTP manager and the network monitor, and one film library by the content plug-in
 * and the queue, so a change made through one is seen by the others. The order follows the
 * dependencies: the queue needs the library and the monitor, and the content plug-in needs the
 * queue.
 */
#include "desktop/content/CatalogueServices.h"

#include <unistd.h>

#include <thread>

#include "desktop/content/CataloguePlugin.h"
#include "desktop/content/SideloadPermission.h"
#include "desktop/downloads/legacy/RequestQueue.h"
#include "desktop/net/Address.h"
#include "desktop/net/WholeFile.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/io/Paths.h"
#include "platform/host/CapabilityChecker.h"
#include "platform/host/HttpManager.h"

namespace tolm {
namespace {

class MachineCapabilities : public CapabilityChecker {
 public:
  bool TestCanDownload() const override { return canWrite; }
  bool TestCanStream() const override { return true; }
  // `hardware_concurrency` returns 0 when the number is unknown, and that counts as slow too.
  bool isSlowDevice() const override { return std::thread::hardware_concurrency() <= 2; }

 private:
  // Tested once, when the object is made; a later change of the folder's mode goes unnoticed.
  const bool canWrite = access(Paths::Data().c_str(), W_OK) == 0;
};

class CurlHttpManager : public HttpManager {
 public:
  CurlHttpManager(std::shared_ptr<const ContentManager> choices, NetworkAccessPtr access)
      : choices(std::move(choices)), access(std::move(access)) {}

  void downloadFile(const std::string& url, const std::filesystem::path& target) override {
    HttpSession session(access);
    // The last argument is asked during the transfer, so that quitting need not wait for a long
    // file.
    FetchWholeFile(session, url, target, Expect::Anything, kNoLimitOnTheWhole,
                   Application::IsQuitting);
  }

  std::optional<std::string> countryCode() const override {
    const std::string country = choices->getCountryQAPref("");
    // An empty preference means that no country was chosen.
    return country.empty() ? std::nullopt : std::optional(country);
  }

 private:
  const std::shared_ptr<const ContentManager> choices;
  const NetworkAccessPtr access;
};

}  // namespace

NetworkMonitor& ProvideCatalogueServices(CatalogueSources sources, const NetworkAccessPtr& access,
                                         Patience patience) {
  const auto choice = std::make_shared<CatalogueChoice>(std::move(sources));
  // The lambda holds the choice itself and not an address, so each call judges the catalogue
  // chosen at that time.
  const auto network = std::make_shared<NetworkMonitor>(access, [choice] {
    // A catalogue on this machine needs no other network.
    const bool local = Address::IsOnThisMachine(choice->CatalogueAddress());
    return local ? NetworkMonitor::Link::Wifi : NetworkMonitor::ReadInterfaces();
  });
  const auto library = std::make_shared<FilmLibrary>();
  // The older catalogue's requests come through the same plug-in, so that a pause and the states
  // of the queue cover them too.
  const auto downloads = std::make_shared<RequestQueue>(library, access, network, patience);

  Service<ContentManager>::Provide(choice);
  Service<NetworkListeningInterface>::Provide(network);
  // Both interfaces get the same object, and so share one queue.
  Service<DownloadPlugin>::Provide(downloads);
  Service<DownloadRequestPlugin>::Provide(downloads);
  Provide<ContentPlugin, CataloguePlugin>(choice, library, downloads, access);
  Provide<HttpManager, CurlHttpManager>(choice, access);
  Provide<CapabilityChecker, MachineCapabilities>();
  Provide<PermissionsFragment, SideloadPermission>();
  return *network;
}

}  // namespace tolm
