// The plug-in as its callers see it. The worker is in CataloguePluginWorker.cpp.

#include "desktop/content/CataloguePlugin.h"

#include <fmt/format.h>

#include <utility>

#include "desktop/films/Sha256.h"
#include "desktop/net/Address.h"

namespace tolm {

// The worker is the last member, so its thread starts when the members it uses are built, and is
// stopped and joined before they are destroyed.
CataloguePlugin::CataloguePlugin(std::shared_ptr<const CatalogueChoice> choice,
                                 std::shared_ptr<FilmLibrary> library,
                                 std::shared_ptr<DownloadQueue> downloads, NetworkAccessPtr access)
    : choice(std::move(choice)),
      library(std::move(library)),
      downloads(std::move(downloads)),
      access(access),
      thumbnails(access),
      worker(std::bind_front(&CataloguePlugin::Work, this)) {
  this->downloads->SetOnFilmStored([this] { Order(&Orders::deliver); });
}

// The queue is shared and may outlive this object, so the callback that holds `this` is withdrawn
// first.
CataloguePlugin::~CataloguePlugin() { downloads->SetOnFilmStored({}); }

void CataloguePlugin::addListener(DeserializeCallback& listener) {
  std::lock_guard lock(listenersMutex);
  listeners.push_back(&listener);
}

void CataloguePlugin::removeListener(DeserializeCallback& listener) {
  // Callbacks run under this mutex, so this waits for one in progress, and a listener must not
  // remove itself from within its own callback.
  std::lock_guard lock(listenersMutex);
  std::erase(listeners, &listener);
}

void CataloguePlugin::setPlatform(const std::string& name) {
  std::lock_guard lock(mutex);
  platform = name;
}

bool CataloguePlugin::setContentLoadingType(const std::string& type) {
  const bool known =
      type == "ONLINE" || type == "STAGING" || type == "SIDELOADED" || type == "LOCAL_ONLY";
  std::lock_guard lock(mutex);
  // An unknown type leaves the former one in place. A new one changes getLoadingURL at once, but
  // reaches the worker with the next reloadAllContent.
  if (known) wantedType = type;
  return known;
}

std::string CataloguePlugin::getContentLoadingTypeAsString() const {
  std::lock_guard lock(mutex);
  // Tells what was last delivered, not what is wanted; it is "NONE" at first.
  return deliveredType;
}

std::string CataloguePlugin::getLoadingURL() const {
  std::lock_guard lock(mutex);
  return choice->CatalogueAddress(wantedType == "STAGING");
}

void CataloguePlugin::reloadAllContent(bool force) {
  // Called before the lock below, because getLoadingURL takes the same mutex, which is not
  // recursive.
  Source wanted{.address = getLoadingURL()};
  wanted.request = choice->WithParameters(wanted.address);
  if (qa && Address::IsWeb(wanted.address)) {
    // The flag goes into the request but not the address. Since sources are compared with their
    // requests, switching it makes even an unforced reload of a web catalogue fetch again.
    wanted.request = Address::WithParameter(wanted.request, "qa", "true");
  }
  std::lock_guard lock(mutex);
  wanted.type = wantedType;
  // Unforced, what was fetched from the same place will do, even if it is still on its way.
  if (std::exchange(source, wanted) != wanted || force) orders.fetch = orders.readSideloaded = true;
  // Ordered even when nothing is fetched, so that each reload is answered.
  orders.deliver = true;
  wake.notify_all();
}

void CataloguePlugin::refreshLocalContent() {
  std::lock_guard lock(mutex);
  // Reads the sideloaded films again but leaves the catalogue as it was last fetched.
  orders.readSideloaded = orders.deliver = true;
  wake.notify_all();
}

void CataloguePlugin::fetchConfigurationData() { Order(&Orders::configuration); }

void CataloguePlugin::deleteContent(int id) {
  // Comes before the order, so that the worker cannot take up the delivery before the deletion has
  // been requested.
  downloads->Delete(id);
  Order(&Orders::deliver);
}

void CataloguePlugin::Order(bool Orders::*order) {
  std::lock_guard lock(mutex);
  // Orders are flags, not a queue: the same one given twice before the worker takes it is carried
  // out once.
  orders.*order = true;
  wake.notify_all();
}

std::string CataloguePlugin::getCategoriesSerialized() const {
  std::lock_guard lock(mutex);
  return deliveredCategories;
}

std::string CataloguePlugin::getContentDisplayData(int id) const {
  std::lock_guard lock(mutex);
  // An id that was not in the last delivery gives an empty text.
  return deliveredRecords.contains(id) ? deliveredRecords.at(id) : "";
}

std::string CataloguePlugin::getLocalVideoVersionInfo(int id) const {
  const Editions film = library->Find(id);
  if (!film.IsOnDevice()) return "";
  std::vector<int> versions;
  for (const MediaFile& file : film.Played()->Files()) versions.push_back(file.version);
  // The versions stand in the order of Files(), such as "2,1,1" for three files.
  return fmt::to_string(fmt::join(versions, ","));
}

std::string CataloguePlugin::getVideo(int, int id) const {
  const Editions editions = library->Find(id);
  const FilmPtr film = editions.Played();
  // The shelf's copy comes before the film's own address, so a stored film plays from disk.
  if (editions.PlaysFromShelf()) return library->CurrentShelf().PathOf(*film, film->video);
  return film ? Address::ToPathOrWeb(film->video.url) : "";
}

std::string CataloguePlugin::getVideoFormat(int, int id) const {
  const FilmPtr film = library->Find(id).Played();
  return film ? film->layout : "";
}

std::string CataloguePlugin::getEmbeddedAudioType(int, int id) const {
  const FilmPtr film = library->Find(id).Played();
  return film ? film->audio : "";
}

bool CataloguePlugin::hasAudio(int, int id) const {
  const FilmPtr film = library->Find(id).Played();
  return film && !film->tracks.empty();
}

std::vector<std::string> CataloguePlugin::getAudio(int, int id) const {
  const Editions editions = library->Find(id);
  const FilmPtr film = editions.Played();
  if (!film) return {};
  const Shelf shelf = library->CurrentShelf();
  std::vector<std::string> tracks;
  for (const MediaFile& track : film->tracks) {
    if (editions.PlaysFromShelf()) {
      // Both the path and the choice of edition come from the one lookup above, so all tracks
      // belong to the same film.
      tracks.push_back(shelf.PathOf(*film, track));
    } else if (!editions.sideloaded && Address::IsWeb(track.url)) {
      // The player asks for these first and then waits for them to arrive.
      tracks.push_back(shelf.StreamPathOf(*film, track));
    } else {
      // A sideloaded film's tracks come here even when they are on the web, and are then not given
      // a stream path.
      tracks.push_back(Address::ToPathOrWeb(track.url));
    }
  }
  return tracks;
}

std::optional<std::string> CataloguePlugin::Get360StaticImagesForContent(int id) const {
  const Editions editions = library->Find(id);
  if (editions.PlaysFromShelf() && !editions.stored->stills.empty()) {
    // The first stored still is enough, provided its file is there. If it is missing or cannot be
    // checked, the shown edition's stills are used instead.
    const auto kept = library->CurrentShelf().PathOf(*editions.stored, editions.stored->stills[0]);
    if (std::error_code ignored; exists(kept, ignored)) return kept;
  }
  const FilmPtr film = editions.Shown();
  if (!film || film->stills.empty()) return std::nullopt;

  std::vector<std::string> stills;
  for (const MediaFile& still : film->stills) {
    stills.push_back(Address::ToPathOrWeb(still.url));
    // The preview caches a still by its address. A fragment, which no server sees, gives each
    // version an address of its own.
    if (Address::IsWeb(still.url)) {
      // Both address and version are hashed, so going from version 1 to 2 at the same address
      // changes the fragment and the cached still is not reused.
      stills.back() += "#/still-" + HashedName(fmt::format("{} {}", still.url, still.version));
    }
  }
  // Several stills make one text, parted by "|".
  return fmt::to_string(fmt::join(stills, "|"));
}

}  // namespace tolm
