/*
 * Turns the app's download events into short lines of text that a test can compare as a list. The
 * constructor subscribes one handler to each event it follows, and the handlers pass through
 * `Note`, which appends to `lines` in order of arrival. Tests clear `lines` between steps.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "catalogue/downloads/DownloaderGlobals.h"
#include "platform/engine/core/Object.h"

namespace tolm {

/// Writes down the download events, such as "12 Downloaded" and "12 failed HTTP_404".
class DownloadEvents : public Object {
 public:
  DownloadEvents() {
    using Globals = DownloaderGlobals;
    Globals::Del_OnServiceStateChanged.Subscribe(this,
                                                 [this](int state) { Note(state, "service"); });
    Globals::Del_OnStreamReady.Subscribe(this, [this](int id) { Note(id, "streams"); });
    Globals::Del_OnProgressChanged.Subscribe(
        this, [this](int id, float progress) { Note(id, fmt::format("at {}", progress)); });
    Globals::Del_OnDownloadFailed.Subscribe(
        this, [this](int id, const std::string& error) { Note(id, "failed " + error); });
    Globals::Del_OnContentStateChanged.Subscribe(
        this, [this](int id, Globals::DownloadState state) {
          // Indexed by the state's number, so the order must match the enumeration's. A number
          // beyond the list is written as it is: 9 gives "12 9".
          const std::vector<std::string> names = {
              "Downloading", "SetToDownload",        "Canceling", "NotDownloaded",
              "Error",       "DownloadedWithUpdate", "Downloaded"};
          const auto number = static_cast<std::size_t>(state);
          Note(id, number < names.size() ? names[number] : std::to_string(number));
        });
  }

  std::vector<std::string> lines;

 private:
  void Note(int id, const std::string& what) { lines.push_back(fmt::format("{} {}", id, what)); }
};

}  // namespace tolm
