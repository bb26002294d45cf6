/*
 * Sends events and device facts to Firebase Analytics, all through the one shared service object.
 * Init installs the adapter and, only when that succeeds, registers the device facts as user
 * properties. LogEvent turns an event's entries into parameters, and their keys pass through
 * ProcessForFirebase on the way; the event's own name goes out as given.
 */
#include "analytics/services/FirebaseAnalyticsService.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>

#include "analytics/services/DeviceFacts.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/core/Strings.h"

namespace tolm {
namespace {

utf8proc_category_t CategoryOf(char32_t letter) {
  return utf8proc_category(static_cast<utf8proc_int32_t>(letter));
}

bool IsLetter(char32_t letter) {
  return CategoryOf(letter) >= UTF8PROC_CATEGORY_LU && CategoryOf(letter) <= UTF8PROC_CATEGORY_LO;
}

/// Letters, marks and digits are neighbours in the list of categories.
bool ContinuesWord(char32_t letter) {
  // The apostrophe keeps "don't" one word, giving "Don't" and not "Don'T". An underscore is
  // punctuation, so it ends a word: "film_title" becomes "Film_Title".
  return letter == U'\'' ||
         (CategoryOf(letter) >= UTF8PROC_CATEGORY_LU && CategoryOf(letter) <= UTF8PROC_CATEGORY_NO);
}

bool IsLowerCase(char32_t letter) { return CategoryOf(letter) == UTF8PROC_CATEGORY_LL; }
char32_t Upper(char32_t letter) { return utf8proc_toupper(static_cast<utf8proc_int32_t>(letter)); }
char32_t Lower(char32_t letter) { return utf8proc_tolower(static_cast<utf8proc_int32_t>(letter)); }

void ToTitleCase(std::u32string& text) {
  for (auto word = text.begin(); (word = std::find_if(word, text.end(), IsLetter)) != text.end();) {
    const auto end = std::find_if_not(word, text.end(), ContinuesWord);
    // A word in capitals, such as "FPS", stays as it is.
    if (std::any_of(word, end, IsLowerCase)) std::transform(word, end, word, Lower);
    *word = Upper(*word);
    word = end;
  }
}

std::string AsText(const Mixpanel::Value& value) {
  // Flags take their spelling from BoolText; the other types are written by fmt.
  if (const bool* flag = std::get_if<bool>(&value)) return BoolText(*flag);
  return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

}  // namespace

FirebaseAnalyticsService& FirebaseAnalyticsService::instance() {
  static FirebaseAnalyticsService service;
  return service;
}

void FirebaseAnalyticsService::Init() {
  if (AdapterEventManager::Install<FirebaseAnalyticsEventManager>(adapterObject, "Firebase")) {
    InitUserProperties();
  }
}

void FirebaseAnalyticsService::InitUserProperties() {
  for (DeviceFact& fact : DeviceFacts()) {
    // Every report carries these, so a long text is cut short.
    if (auto* text = std::get_if<std::string>(&fact.value)) *text = Truncate(*text, 128);
    Service<FirebaseAnalytics>::Get().SetUserProperty(fact.firebaseName, AsText(fact.value));
  }
}

std::string FirebaseAnalyticsService::Truncate(std::string_view value, int maxLength) {
  // A negative length would turn into a huge unsigned one and cut nothing, so it counts as 0.
  // Without `tolm::` the call would find this method again.
  return tolm::Truncate(value, static_cast<std::size_t>(std::max(maxLength, 0)));
}

// "film title FPS" becomes "FilmTitleFPS", but "contentStrId" is one word with small letters and
// becomes "Contentstrid". Blanks go last, because they mark where words begin. The cut counts code
// points, not bytes, so it can't split a UTF-8 sequence.
std::string FirebaseAnalyticsService::ProcessForFirebase(std::string_view value) {
  std::u32string name = DecodeUtf8(value);
  ToTitleCase(name);
  std::erase(name, U' ');
  if (!name.empty()) name.front() = Upper(name.front());
  return EncodeUtf8(name.substr(0, 24));
}

std::vector<FirebaseAnalytics::Parameter> FirebaseAnalyticsService::ParseAppParams(
    const EventParam& ep) {
  std::vector<FirebaseAnalytics::Parameter> parameters;
  for (const auto& [key, value] : ep) {
    // The value starts as text, and an int or a double then replaces it with a number. Other
    // types, such as float, stay text.
    FirebaseAnalytics::Parameter parameter{ProcessForFirebase(key), ToText(value)};
    if (const auto* number = std::get_if<int>(&value))
      parameter.value = static_cast<double>(*number);
    if (const auto* number = std::get_if<double>(&value)) parameter.value = *number;
    parameters.push_back(std::move(parameter));
  }
  return parameters;
}

void FirebaseAnalyticsService::LogEvent(const std::string& name, const EventParam& ep) {
  Service<FirebaseAnalytics>::Get().LogEvent(name, ParseAppParams(ep));
}

}  // namespace tolm
