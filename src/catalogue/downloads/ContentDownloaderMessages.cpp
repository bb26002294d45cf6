// Turns the download plug-in's text messages into events.

#include <algorithm>
#include <string_view>

#include "catalogue/downloads/ContentDownloader.h"
#include "catalogue/downloads/Downloader.h"
#include "catalogue/downloads/DownloaderGlobals.h"
#include "platform/engine/core/Strings.h"

namespace tolm {
namespace {

using State = DownloaderGlobals::DownloadState;

/// The id or state that makes a message void.
constexpr int kNone = -1;

// Text that is no number reads as 0, so only a written -1 equals kNone and voids a message.
int Number(std::string_view field) { return ParseInt(field).value_or(0); }

void RaiseState(int id, State state) {
  DownloaderGlobals::Del_OnContentStateChanged.Raise(id, state);
}

/// The plug-in numbers its first two states as the app does.
State QueueState(int state) {
  return state == 0 || state == 1 ? State(state) : State::NotDownloaded;
}

void OnDownloadAdded(int id, const std::string& field) {
  if (const int state = Number(field); state != kNone) RaiseState(id, QueueState(state));
}

void OnContentStateChanged(int id, const std::string& field) {
  const int state = Number(field);
  // Numbers 0 to 4 go through QueueState, which keeps 0 and 1 and turns 2, 3 and 4 into
  // NotDownloaded; the rest are cast as they are. So 1 gives SetToDownload, 3 NotDownloaded and 6
  // Downloaded.
  if (state != kNone) RaiseState(id, state >= 0 && state <= 4 ? QueueState(state) : State(state));
}

void OnProgressChanged(int id, const std::string& progress) {
  DownloaderGlobals::Del_OnProgressChanged.Raise(id, ParseFloat(progress).value_or(0));
}

void OnDownloadCompleted(int id, const std::string& onlyAudio) {
  // Case and outer spaces do not matter. When this is true, the film's state is left alone and
  // only Del_OnStreamReady is raised.
  if (ToLower(Trim(onlyAudio)) == "true") return DownloaderGlobals::Del_OnStreamReady.Raise(id);
  RaiseState(id, State::Downloaded);
}

// The message brings no state, so the plug-in is asked for the current one, which replaces the
// Canceling that Downloader::CancelDownload raised. Without a subscriber the question is spared.
void OnDownloadCanceled(int id, const std::string&) {
  if (DownloaderGlobals::Del_OnContentStateChanged.HasSubscribers()) {
    RaiseState(id, Downloader::GetDownloadState(id));
  }
}

void OnDownloadFailed(int id, const std::string& error) {
  RaiseState(id, State::NotDownloaded);
  DownloaderGlobals::Del_OnDownloadFailed.Raise(id, error);
}

void OnContentDeleted(int id, const std::string&) { RaiseState(id, State::NotDownloaded); }

/// A message about one film: its id, and at most one more field that counts.
struct FilmMessage {
  std::string_view name;
  void (*handler)(int id, const std::string& second);
  std::size_t fields;
  // Makes `fields` a minimum, so a failure text that itself holds a semicolon is still accepted;
  // the handler gets only the part before it.
  bool allowsMore = false;
};

constexpr FilmMessage kFilmMessages[] = {
    {"OnDownloadAdded", OnDownloadAdded, 2},
    {"OnContentStateChanged", OnContentStateChanged, 2},
    {"OnProgressChanged", OnProgressChanged, 2},
    {"OnDownloadCompleted", OnDownloadCompleted, 2},
    {"OnDownloadCanceled", OnDownloadCanceled, 1},
    {"OnDownloadFailed", OnDownloadFailed, 2, true},
    {"OnContentDeleted", OnContentDeleted, 1},
};

}  // namespace

// False means only that the name is unknown. A known message with the wrong number of fields or
// the id -1 is dropped, yet still returns true. "OnProgressChanged" with "7;0.5" splits into the
// two fields that its entry asks for and raises progress 0.5 for film 7.
bool ContentDownloader::OnMessage(const std::string& method, const std::string& text) {
  if (method == "OnServiceStateChanged") {
    if (Number(text) != kNone) DownloaderGlobals::Del_OnServiceStateChanged.Raise(Number(text));
    return true;
  }
  const auto kind = std::ranges::find(kFilmMessages, method, &FilmMessage::name);
  if (kind == std::end(kFilmMessages)) return false;

  const std::vector<std::string> fields = Split(text, ';');
  const bool fits =
      kind->allowsMore ? fields.size() >= kind->fields : fields.size() == kind->fields;
  const int id = Number(fields[0]);
  if (fits && id != kNone) kind->handler(id, fields.size() > 1 ? fields[1] : "");
  return true;
}

}  // namespace tolm
