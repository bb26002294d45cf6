// The plug-in's worker: it fetches the catalogue and delivers it as the app's feed.

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <system_error>
#include <utility>

#include "desktop/content/CataloguePlugin.h"
#include "desktop/net/Address.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/io/Paths.h"

namespace tolm {
namespace {

// The shift makes 16 × 1,048,576 = 16,777,216 bytes, the longest catalogue that a request accepts.
constexpr std::size_t kMaxCatalogueBytes = 16 << 20;
constexpr float kStallSeconds = 10;
constexpr float kTimeoutSeconds = 120;
constexpr std::size_t kFirstScreenful = 12;
constexpr std::chrono::milliseconds kThumbnailWait(1500);

// Makes a JSON string literal, quotes included. A path may hold bytes that are not UTF-8; with
// `replace` they become U+FFFD, where the default handler would throw and cost the whole feed.
std::string Quoted(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// Parses only when the text or its base address has changed. The new document is assigned before
// `text` and `base`, so if parsing throws, all three still describe the last catalogue that could
// be read.
const CatalogueDocument& CataloguePlugin::KnownDocument::Read(std::string newText,
                                                              const std::string& newBase) {
  if (newText == text && newBase == base) return document;
  document = CatalogueDocument::Read(newText, newBase);
  text = std::move(newText);
  base = newBase;
  return document;
}

// A warning goes into `saying` even when `said` keeps it out of the log, so a trouble that
// persists still counts as seen in this pass.
void CataloguePlugin::RepeatedWarnings::Say(std::string warning) {
  if (!said.contains(warning)) Log::Warning(warning);
  saying.insert(std::move(warning));
}

// Sleeps until there is an order, then carries out one per turn. With a stop requested the wait
// can still return true if an order is pending, hence the second check of `ending`.
void CataloguePlugin::Work(const std::stop_token& ending) {
  // Locks `mutex` itself, so it may be called only while this thread does not hold it. `take` has
  // released it by the time `Fetch` asks.
  const auto overtaken = [&] {
    std::lock_guard lock(mutex);
    return orders.fetch || ending.stop_requested();
  };
  std::unique_lock lock(mutex);
  while (wake.wait(lock, ending, [&] { return orders != Orders(); }) && !ending.stop_requested()) {
    const Source from = source;
    // One order at a time, so that a new fetch comes before the answers that depend on it.
    const auto take = [&](bool& order) {
      // The order is cleared before its work begins, so the same order given meanwhile is kept and
      // carried out in a later turn. True leaves the mutex unlocked, and the end of the loop locks
      // it again.
      if (!std::exchange(order, false)) return false;
      lock.unlock();
      return true;
    };
    if (take(orders.fetch)) {
      Fetch(from, overtaken);
    } else if (take(orders.readSideloaded)) {
      ReadSideloaded();
    } else if (take(orders.deliver)) {
      Deliver(ending);
    } else if (take(orders.configuration)) {
      std::lock_guard calling(listenersMutex);
      for (DeserializeCallback* listener : listeners)
        listener->onConfigurationUpdated(configuration);
    }
    lock.lock();
  }
}

// Ends in one of two states: `reachedAs` names the source and the films come from `remote`, or it
// is empty and only films on the device remain. Later steps test `reachedAs` rather than `remote`,
// which can still hold an earlier catalogue.
void CataloguePlugin::Fetch(const Source& from, const std::function<bool()>& stop) {
  const Shelf shelf(from.address);
  HttpRequest request{
      .url = from.request, .timeoutSeconds = kTimeoutSeconds, .maxBodyBytes = kMaxCatalogueBytes};
  if (std::lock_guard lock(mutex); !platform.empty())
    request.headers["X-Kavrin-Platform"] = platform;
  thumbnails.Reset();
  reachedAs.reset();
  try {
    // The downloads must turn to this shelf before `Offer` below, which compares the offered films
    // with those stored on it.
    downloads->Open(shelf);
    if (from.type == "ONLINE" || from.type == "STAGING") {
      if (access->unplugged) throw std::runtime_error("there is no network");
      HttpSession session(access);
      HttpResponse response =
          session.Perform(request, {.stop = stop, .stallSeconds = kStallSeconds});
      // Being overtaken is no failure, so nothing is warned of or offered; a newer fetch is
      // waiting, or the worker is ending.
      if (stop()) return;
      if (response.Failed()) throw std::runtime_error(response.error);
      remote.Read(std::move(response.body), session.FinalAddress());
      // Set last, since the parsing above may throw, and a catalogue that cannot be parsed counts
      // as not reached.
      reachedAs = from.type;
    }
  } catch (const std::exception& error) {
    fetchWarnings.Say(
        fmt::format("the catalogue {} cannot be read, so only the films on this device "
                    "are shown: {:.200}",
                    Address::ForLog(from.address), error.what()));
  }
  fetchWarnings.EndPass();

  // An empty list also withdraws what an earlier catalogue offered.
  downloads->Offer(reachedAs ? remote.document.films : std::vector<FilmPtr>());
  configuration = reachedAs ? remote.document.configuration : shelf.ReadConfiguration();
  try {
    // Kept so that a configured start film also starts without the network.
    shelf.WriteConfiguration(configuration);
  } catch (const std::system_error& error) {
    Log::Warning(fmt::format("the configuration cannot be kept: {}", error.what()));
  }
}

void CataloguePlugin::ReadSideloaded() {
  const std::filesystem::path file = Paths::Data() / "sideload" / "catalogue.json";
  std::vector<FilmPtr> films;
  try {
    // A catalogue that is absent is the normal case and passes silently. `symlink_status` does not
    // follow links, so a link that leads nowhere is reported and not taken for absence.
    if (auto text = ReadFile(file)) {
      films = sideload.Read(std::move(*text), Address::OfFile(file)).films;
    } else if (std::error_code ignored; exists(symlink_status(file, ignored))) {
      throw std::runtime_error(WhyNotAFile(file).value_or("it is not readable"));
    }
  } catch (const std::exception& error) {
    sideloadWarnings.Say(fmt::format("{} cannot be read: {:.200}", file.native(), error.what()));
  }
  // `films` is a copy of the parsed list. A film left out here stays in `sideload`, so its video
  // is looked at again next time even if the catalogue's text is the same.
  std::erase_if(films, [&](const FilmPtr& film) {
    const std::string video = Address::ToPathOrWeb(film->video.url);
    const auto why = Address::IsWeb(video) ? std::nullopt : WhyNotAFile(video);
    if (why)
      sideloadWarnings.Say(
          fmt::format("{}: film {} is left out: {}", file.native(), film->id, *why));
    return why.has_value();
  });
  sideloadWarnings.EndPass();
  // Reached after a failure too: an unreadable catalogue leaves no sideloaded films.
  library->SetSideloaded(std::move(films));
}

// Builds everything without the mutex, publishes it under the mutex, and calls the listeners last,
// so that a listener that asks back finds the records belonging to the feed it was given.
void CataloguePlugin::Deliver(const std::stop_token& ending) {
  const std::vector<Editions> films = library->List();
  const Shelf shelf = library->CurrentShelf();
  std::unordered_map<int, std::string> records;
  std::string feed = "[";
  for (const Editions& film : films) {
    // `records` holds 0 to 11 entries for the first twelve films, and only their thumbnails are
    // urgent.
    std::string record = RecordOf(film, shelf, records.size() < kFirstScreenful);
    if (!records.empty()) feed += ',';
    feed += record;
    records[film.Shown()->id] = std::move(record);
  }
  feed += ']';
  std::string categories =
      reachedAs ? remote.document.CategoriesJson(films) : CatalogueDocument().CategoriesJson(films);
  thumbnails.WaitForUrgent(kThumbnailWait, ending);

  {
    std::lock_guard lock(mutex);
    // A reload since then wants a fresh catalogue, and has ordered its delivery.
    if (orders.fetch) return;
    const char* offline = source.type == "SIDELOADED" ? "SIDELOADED" : "LOCAL_ONLY";
    // A reached source gives its own type, such as "ONLINE". Otherwise it is "NONE" without films,
    // and `offline` with some.
    deliveredType = reachedAs.value_or(films.empty() ? "NONE" : offline);
    // Swapping keeps the lock short; the old values are freed with the locals when the function
    // returns.
    deliveredCategories.swap(categories);
    deliveredRecords.swap(records);
  }
  std::lock_guard calling(listenersMutex);
  for (DeserializeCallback* listener : listeners) listener->onContentUpdated(feed);
}

std::string CataloguePlugin::RecordOf(const Editions& editions, const Shelf& shelf, bool urgent) {
  const Film& film = *editions.Shown();
  std::filesystem::path thumbnail;
  // The shelf's picture serves only a film that the catalogue no longer offers. An offered one may
  // have a newer picture, which the cache fetches.
  if (film.thumbnail && editions.PlaysFromShelf() && !editions.offered) {
    thumbnail = shelf.PathOf(film, *film.thumbnail);
  }
  if (std::error_code ignored; thumbnail.empty() || !exists(thumbnail, ignored)) {
    thumbnail = thumbnails.Want(film, urgent && reachedAs);
  }

  // Cuts off the closing brace so that more members can follow: `{"id":7}` becomes
  // `{"id":7,"local_flag":true` and so on. The record must therefore end in its brace and have at
  // least one member. In the format, doubled braces stand for single ones.
  const std::string_view unclosed(film.record.data(), film.record.size() - 1);
  return fmt::format(
      R"({},"local_flag":{},"remote_data_flag":{},"update_flag":{},"content_location":"{}",)"
      R"("images":[{{"image_type":"main_thumb","resolution":"486x256","platform_code":"android",)"
      R"("url":{}}}]}})",
      unclosed, editions.IsOnDevice(), editions.offered != nullptr, editions.NeedsUpdate(),
      editions.sideloaded ? "sideloaded"
      : editions.stored   ? "local"
                          : "remote",
      Quoted(thumbnail));
}

}  // namespace tolm
