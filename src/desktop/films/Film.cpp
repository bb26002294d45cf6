/*
 * Turns an entry of a catalogue into a checked Film, and a Film back into JSON. Read takes the id,
 * then the record of plain values, then the media, and the first broken rule throws an error that
 * starts with the quoted key. Addresses become absolute on the way in, and ToJson writes them so,
 * which lets its text pass through Read again. The media's fields also decide each file's name on
 * the device, so changing how they are read or hashed makes files already stored there unfindable.
 */
#include "desktop/films/Film.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "desktop/films/Sha256.h"
#include "desktop/net/Address.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/io/JsonFields.h"

namespace tolm {
namespace {

using nlohmann::json;
using Keys = std::initializer_list<const char*>;

constexpr std::size_t kExternalTracks = 4;

// The message has to begin with the quoted key, because Inside puts the outer names right behind
// that first quote.
void Require(bool holds, std::string_view key, std::string_view rule) {
  if (!holds) throw std::runtime_error(fmt::format("\"{}\" {}", key, rule));
}

/// Runs `read` on the object at `place`, so that a key inside it that breaks the rules is named
/// from the film's top: "media.video.version", not a "version" that the tracks have too.
template <class Read>
auto Inside(std::string_view place, const Read& read) {
  try {
    return read();
  } catch (const std::runtime_error& error) {
    const std::string_view what = error.what();
    const std::string named = fmt::format("\"{}.", place);
    // Keeps a name from being extended twice. A wrong "version" in the video becomes
    // "media.video.version" in the inner call; the outer one, for "media", sees that it already
    // starts so and passes it on. A message that does not start with a quote names no key and is
    // left alone.
    if (!what.starts_with('"') || what.starts_with(named)) throw;
    throw std::runtime_error(named + std::string(what.substr(1)));
  }
}

/// Copies those of `keys` that are there. They must read as a `T`, since a single value that does
/// not would cost the app its whole feed.
template <class T>
void Copy(const JsonFields& from, Keys keys, json& to) {
  for (const char* key : keys) {
    // A missing key stays missing in the copy instead of turning into an empty value.
    if (!from.Find(key)) continue;
    T value{};
    from.Read(key, value);
    to[key] = std::move(value);
  }
}

/// The record without what only the device can know, such as its flags and its images.
std::string ReadRecord(const JsonFields& film) {
  json record;
  Copy<int>(film, {"id"}, record);
  Copy<std::string>(film,
                    {"str_id", "title", "byline", "description", "pre_release_description",
                     "timer_color", "timer_bg_color", "eventId", "short_name", "new_release_badge",
                     "coming_soon_badge", "launch_date", "expires", "playback", "content_filesize",
                     "update_reason", "content_quality"},
                    record);
  // A link names a film by an empty key, but never by a missing one.
  for (const char* key : {"str_id", "short_name"}) {
    // Puts the null back over whatever Copy made of it, so that the two cases stay distinct.
    if (const json* given = film.Find(key); given && given->is_null()) record[key] = nullptr;
  }
  Copy<bool>(film, {"coming_soon"}, record);
  Copy<double>(film, {"credit_start_time"}, record);
  Copy<std::vector<std::string>>(film, {"keywords", "warnings"}, record);
  // A title of nothing but spaces counts as missing too.
  Require(!Trim(record.value("title", "")).empty(), "title", "is missing");
  // JSON cannot express an infinity, and dump would write null in its place.
  Require(std::isfinite(record.value("credit_start_time", 0.0)), "credit_start_time",
          "must be a number");

  // Always there, as an empty object when the entry has none.
  json& ext = record["ext"] = json::object();
  if (const auto given = film.Object("ext")) {
    Inside("ext", [&] {
      Copy<std::string>(*given, {"content_descriptor", "download_url"}, ext);
      Copy<bool>(*given, {"download_available", "stream_available", "emergency_hide", "allow_keep"},
                 ext);
      Copy<int>(*given, {"priority"}, ext);
    });
  }
  return record.dump();
}

std::string ReadAddress(const std::string& base, const std::string& text, std::string_view key) {
  Require(!text.empty(), key, "is missing");
  const auto address = Address::Resolve(base, text);
  // The wording follows the base: only a catalogue that did not come from the web is told that a
  // path will do.
  Require(address.has_value(), key,
          Address::IsWeb(base) ? "must be an http or https address"
                               : "must be a path or an http or https address");
  return *address;
}

MediaFile ReadMediaFile(const JsonFields& fields, std::string role, const std::string& base,
                        const std::string& key) {
  // The rules checked here already give the full key, such as "media.video.url", which Inside
  // leaves as it is. The errors of fields.Read give the bare key and get the rest from it.
  return Inside(key, [&] {
    MediaFile file{.role = role};
    fields.Read("url", file.url);
    file.url = ReadAddress(base, file.url, key + ".url");
    fields.Read("version", file.version);
    // Null counts as not given. Zero, negative numbers and fractions are refused, and so is an
    // integer too large for 64 signed bits, which turns negative in the conversion.
    if (const json* size = fields.Find("size"); size && !size->is_null()) {
      Require(size->is_number_integer() && size->get<std::int64_t>() > 0, key + ".size",
              "must be a number of bytes");
      file.size = size->get<std::int64_t>();
    }
    fields.Read("sha256", file.sha256);
    // One spelling for equal hashes, since the hash is part of FileName and of the comparison of
    // files.
    file.sha256 = ToLower(file.sha256);
    const bool isHash = file.sha256.size() == 64 &&
                        file.sha256.find_first_not_of("0123456789abcdef") == std::string::npos;
    Require(isHash || file.sha256.empty(), key + ".sha256", "must be 64 hexadecimal digits");
    return file;
  });
}

void ReadChoice(const JsonFields& media, const char* key, Keys choices, std::string& field) {
  media.Read(key, field);
  // The field comes in holding its default, which is itself one of the choices.
  if (std::ranges::count(choices, field) > 0) return;
  Require(false, fmt::format("media.{}", key),
          fmt::format("must be one of {}", fmt::join(choices, ", ")));
}

void ReadMedia(const JsonFields& media, const std::string& base, Film& film) {
  ReadChoice(media, "layout", {"mono", "stereo_top_bottom", "stereo_left_right"}, film.layout);
  ReadChoice(media, "audio", {"stereo", "ambisonic", "binaural", "external"}, film.audio);

  const auto video = media.Object("video");
  // Reported by the key that has to be filled in, just as Read does when "media" itself is
  // missing.
  Require(video.has_value(), "media.video.url", "is missing");
  film.video = ReadMediaFile(*video, "video", base, "media.video");

  // With other kinds of audio, any tracks given are ignored.
  if (film.audio == "external") {
    const auto tracks = media.Objects("tracks");
    Require(tracks && tracks->size() == kExternalTracks, "media.tracks",
            "must list four files when \"audio\" is external");
    for (const JsonFields& track : *tracks) {
      // Numbered by the tracks read so far: the first is "sound0", the fourth "sound3".
      const std::string role = fmt::format("sound{}", film.tracks.size());
      film.tracks.push_back(ReadMediaFile(track, role, base, "media.tracks"));
    }
  }

  // Pictures have no version of their own; they are fetched anew with a new video.
  std::string thumbnail;
  media.Read("thumbnail", thumbnail);
  // An empty thumbnail means that there is none, whereas an empty address among the stills throws
  // in ReadAddress.
  if (!thumbnail.empty()) {
    // The video must have been read by now. Its version goes into the picture's FileName, so a new
    // video gives the picture a new name.
    film.thumbnail = {"thumbnail", ReadAddress(base, thumbnail, "media.thumbnail"),
                      film.video.version};
  }
  std::vector<std::string> stills;
  media.Read("stills", stills);
  for (const std::string& still : stills) {
    film.stills.push_back({"still", ReadAddress(base, still, "media.stills"), film.video.version});
  }
}

json Describe(const MediaFile& file) {
  json entry = {{"url", file.url}, {"version", file.version}, {"sha256", file.sha256}};
  // An unknown size is left out, since a 0 in its place would be refused when the text is read
  // again.
  if (file.size) entry["size"] = *file.size;
  return entry;
}

}  // namespace

// Gives the role, a dash and 24 hexadecimal digits, with no extension; Shelf::Tidy relies on that
// to recognise partial files. Raising the version from 1 to 2 changes the name, a new query does
// not, and an unknown size counts as 0.
std::string MediaFile::FileName() const {
  // Without the query, which a server that signs its addresses changes all the time.
  const std::string_view place = std::string_view(url).substr(0, url.find('?'));
  return role + "-" +
         HashedName(fmt::format("{} {} {} {}", place, version, size.value_or(0), sha256));
}

int Film::ReadId(const json& entry) {
  int id = 0;
  JsonFields(entry).Read("id", id, 1, INT_MAX);
  return id;
}

FilmPtr Film::Read(const json& entry, const std::string& base) {
  const JsonFields fields(entry);
  auto film = std::make_shared<Film>();
  film->id = ReadId(entry);
  film->record = ReadRecord(fields);
  const auto media = fields.Object("media");
  Require(media.has_value(), "media.video.url", "is missing");
  Inside("media", [&] { ReadMedia(*media, base, *film); });
  return film;
}

std::string Film::ToJson() const {
  json entry = json::parse(record);
  // Nothing is overwritten here, as ReadRecord does not copy a "media" key. The lists of tracks
  // and stills come into being with their first push_back, so empty ones are left out.
  json& media = entry["media"] = {{"layout", layout}, {"audio", audio}, {"video", Describe(video)}};
  for (const MediaFile& track : tracks) media["tracks"].push_back(Describe(track));
  if (thumbnail) media["thumbnail"] = thumbnail->url;
  for (const MediaFile& still : stills) media["stills"].push_back(still.url);
  // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
  return entry.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::vector<MediaFile> Film::Files() const {
  std::vector<MediaFile> files = {video};
  files.insert(files.end(), tracks.begin(), tracks.end());
  return files;
}

std::vector<MediaFile> Film::Pictures() const {
  std::vector<MediaFile> pictures;
  if (thumbnail) pictures.push_back(*thumbnail);
  if (!stills.empty()) pictures.push_back(stills.front());
  return pictures;
}

// One newer track is enough, even beside an unchanged video: video 3 and 3 with a track 2 against
// 1 gives true. Tracks are compared by position up to the shorter list, so an added track alone
// does not count.
bool Film::IsNewerThan(const Film& other) const {
  for (std::size_t i = 0; i < std::min(tracks.size(), other.tracks.size()); ++i) {
    if (tracks[i].version > other.tracks[i].version) return true;
  }
  return video.version > other.video.version;
}

}  // namespace tolm
