// The files and folders of the older catalogue's downloads.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>

#include "desktop/downloads/legacy/RequestQueue.h"
#include "desktop/films/Sha256.h"
#include "desktop/net/Address.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/io/JsonFields.h"
#include "platform/engine/io/Paths.h"

namespace tolm {
namespace {

namespace fs = std::filesystem;

// Made absolute so that the paths built on it, and the checks in IsOurs, do not mix relative and
// absolute forms.
fs::path Root() { return fs::absolute(Paths::Data()) / "KAVRIN"; }
fs::path ExternalStorage() { return fs::absolute(Paths::Data()) / "sideload"; }
fs::path StreamRoot() { return fs::absolute(Paths::Cache()) / "KAVRIN"; }

// With an error code the test answers false for a path that is missing or cannot be examined,
// where the other overload would throw.
bool IsFile(const fs::path& path) {
  std::error_code missing;
  return fs::is_regular_file(path, missing);
}

// The length is given because the literal holds a NUL, at which a plain C string would end. So
// "a/b" and ".." are refused, while "a.b" passes.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
}

void RequirePlainName(const std::string& name) {
  if (!IsPlainName(name)) throw std::invalid_argument("\"" + name + "\" is not a folder's name");
}

}  // namespace

// Keeps what follows the first "images/", in any letter case, and otherwise what follows the last
// slash. From "x/images/12/a.png" comes "12/a.png", so the name may hold folders of its own.
// Without any slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole text.
std::string RequestQueue::LocalName(const std::string& url) {
  // The icon cache takes a picture to be current when its name is what follows "images/".
  const char* images = strcasestr(url.c_str(), "images/");
  const std::string name =
      images ? images + std::strlen("images/") : url.substr(url.rfind('/') + 1);
  constexpr std::size_t kMaxLength = 200;
  // Each piece between slashes has to be plain, or a name such as "a/../../b" would lead out of
  // the film's folder. Names that are too long or not plain give way to a hash of the whole
  // address.
  const bool fit = name.size() <= kMaxLength && std::ranges::all_of(Split(name, '/'), IsPlainName);
  return fit ? name : HashedName(url);
}

// Walks through objects and arrays at any depth and swaps a web address for its local name, but
// only where that file is already in the folder. Other addresses stay, so they can still be
// fetched. The lambda gets itself as an argument because it cannot name itself.
std::string RequestQueue::WithLocalNames(const std::string& json, const fs::path& folder) {
  const auto rename = [&](const auto& self, nlohmann::json& value) -> void {
    if (value.is_structured()) {
      for (nlohmann::json& inner : value) self(self, inner);
    } else if (value.is_string() && Address::IsWeb(value.get<std::string>())) {
      if (const std::string name = LocalName(value); IsFile(folder / name)) value = name;
    }
  };
  nlohmann::json document = ParseJson(json);
  rename(rename, document);
  return document.dump();
}

bool RequestQueue::IsOurs(const fs::path& path) {
  return IsInside(path, Root()) || IsInside(path, ExternalStorage() / "KAVRIN") ||
         IsInside(path, StreamRoot());
}

// The external flag counts only while the sideload folder exists; without it the films are looked
// for under Root again.
fs::path RequestQueue::FilmsFolder() const {
  const fs::path root = external && hasExternalStorage() ? ExternalStorage() / "KAVRIN" : Root();
  return root / "downloads" / directoryName;
}

// With the prefix "film_", id 7 lives in "film_7".
fs::path RequestQueue::FolderOf(int id) const {
  return FilmsFolder() / (dirPrefix + std::to_string(id));
}

fs::path RequestQueue::StreamFolderOf(int id) { return StreamRoot() / std::to_string(id); }

// A bad name throws before the assignment, so the former one stays in force.
void RequestQueue::setDirectoryName(const std::string& name) {
  RequirePlainName(name);
  directoryName = name;
}

void RequestQueue::setDirPrefix(const std::string& prefix) {
  // Checked with a digit behind it, as FolderOf will use it. An empty prefix is therefore fine,
  // but one with a slash is not.
  RequirePlainName(prefix + "0");
  dirPrefix = prefix;
}

// True only when a file was there and has been removed. Folders do not pass IsFile.
bool RequestQueue::deleteFile(const std::string& file) {
  std::error_code error;
  // The folder too: a link outside that points inside is itself not ours.
  return IsOurs(file) && IsOurs(fs::path(file).parent_path()) && IsFile(file) &&
         fs::remove(file, error);
}

bool RequestQueue::deleteFiles(const Texts& files) {
  bool all = true;
  // The call stands before "&& all", so one failure does not keep the remaining files from being
  // tried.
  for (const std::string& file : files) all = deleteFile(file) && all;
  return all;
}

void RequestQueue::Erase(int id) {
  Withdraw(id);
  std::error_code ignored;
  // Removed before the lock is taken, so that requestsLock is not held during slow disk work. A
  // failure is ignored, and the id leaves the completed ones all the same.
  for (const fs::path& folder : {FolderOf(id), StreamFolderOf(id)}) fs::remove_all(folder, ignored);
  std::lock_guard lock(requestsLock);
  completed.erase(id);
}

void RequestQueue::deleteContent(int id) {
  // Erased before the message goes out, so that whoever hears it does not find the folders still
  // waiting to be removed.
  Erase(id);
  Post("OnContentDeleted", id);
}

// Queues the missing pictures of films that are already downloaded and returns the ids of those
// films. A film that has all its pictures is neither queued nor returned.
std::vector<int> RequestQueue::updateAllThumbnails(const std::string& catalogue) {
  const std::vector<JsonFields> none;
  const nlohmann::json document = ParseJson(catalogue);
  std::vector<int> ids;
  for (const JsonFields& film : JsonFields(document).Objects("content").value_or(none)) {
    DownloadItem item;
    film.Read("id", item.contentId);
    if (!isDownloaded(item.contentId)) continue;
    for (const JsonFields& image : film.Objects("images").value_or(none)) {
      std::string url;
      image.Read("link", url);
      if (!url.empty() && !IsFile(getLocalVideoPath(item.contentId, url))) item.urls.push_back(url);
    }
    if (item.urls.empty()) continue;
    // Starts from the stored record and replaces nothing but its images, so the film's other
    // values stay as they were downloaded. Find cannot come back empty here: a missing picture was
    // just read from that same key.
    nlohmann::json record = ParseJson(getJsonValuesForId(item.contentId));
    record["images"] = *film.Find("images");
    item.json = record.dump();
    downloadContent(item);
    ids.push_back(item.contentId);
  }
  return ids;
}

std::string RequestQueue::getExternalStorageDirectory() const { return ExternalStorage(); }

bool RequestQueue::hasExternalStorage() const {
  std::error_code missing;
  return fs::is_directory(ExternalStorage(), missing);
}

bool RequestQueue::HasContentOnExternalStorage(bool recursive) const {
  return !SearchForContentExternally(recursive).empty();
}

// Gives the first folder found that holds a record, or an empty text. The sideload folder itself
// is not tested, only what lies in it.
std::string RequestQueue::SearchForContentExternally(bool recursive) const {
  std::error_code error;
  fs::recursive_directory_iterator entry(ExternalStorage(),
                                         fs::directory_options::skip_permission_denied, error);
  // A missing folder or a failed step turns the iterator into the end one, which ends the search
  // quietly.
  for (; entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    if (IsFile(entry->path() / kRecord)) return entry->path();
    // Keeps the search to the folder's direct entries.
    if (!recursive) entry.disable_recursion_pending();
  }
  return "";
}

bool RequestQueue::isDownloaded(int id) const { return IsFile(getJsonForId(id)); }

// A film's sound is fetched with its other files, all before its record is written.
bool RequestQueue::isLocalAudioDownloadComplete(int id) const { return isDownloaded(id); }

std::string RequestQueue::getLocalVideoPath(int id, const std::string& url) const {
  return FolderOf(id) / LocalName(url);
}

// An empty address gives an empty path, so that each path keeps the position of its address.
RequestQueue::Texts RequestQueue::getLocalAudioPaths(int id, const Texts& urls) const {
  Texts paths;
  for (const std::string& url : urls)
    paths.push_back(url.empty() ? "" : FolderOf(id) / LocalName(url));
  return paths;
}

// Keeps positions as getLocalAudioPaths does, but the stream folder takes neither the directory
// name nor the prefix.
RequestQueue::Texts RequestQueue::getStreamingAudioPaths(int id, const Texts& urls) const {
  Texts paths;
  for (const std::string& url : urls)
    paths.push_back(url.empty() ? "" : StreamFolderOf(id) / LocalName(url));
  return paths;
}

// Films that are not downloaded are left out, so the result can be shorter than the ids and does
// not line up with them.
RequestQueue::Texts RequestQueue::getJsonsForLocalContent(const std::vector<int>& ids) const {
  Texts paths;
  for (const int id : ids) {
    if (isDownloaded(id)) paths.push_back(getJsonForId(id));
  }
  return paths;
}

std::string RequestQueue::getJsonValuesForId(int id) const {
  return ReadFile(getJsonForId(id)).value_or("");
}

RequestQueue::Texts RequestQueue::getJsonValuesForLocalContent() const {
  std::error_code missing;
  // The set puts the folders in the order of their names, since a directory lists them in no fixed
  // one. They sort as text: "10" comes before "9". A missing folder gives an empty set.
  const std::set<fs::path> folders(fs::directory_iterator(FilmsFolder(), missing), {});
  Texts texts;
  for (const fs::path& folder : folders) {
    if (auto text = ReadFile(folder / kRecord)) texts.push_back(std::move(*text));
  }
  return texts;
}

std::string RequestQueue::getConfigFilePath() const { return Root() / "config.json"; }

std::string RequestQueue::getConfigFileContents() const {
  return ReadFile(getConfigFilePath()).value_or("");
}

}  // namespace tolm
