#pragma once

#include "desktop/content/CatalogueChoice.h"
#include "desktop/downloads/FileDownload.h"
#include "desktop/net/NetworkMonitor.h"

namespace tolm {

/// Provides the content and download plug-ins, the content and HTTP managers, the network listener
/// and the capability checker. The engine must have started. The monitor lives as long as it does.
NetworkMonitor& ProvideCatalogueServices(CatalogueSources sources, const NetworkAccessPtr& access,
                                         Patience patience = {});

}  // namespace tolm
