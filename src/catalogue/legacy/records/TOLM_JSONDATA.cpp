#include "catalogue/legacy/records/TOLM_JSONDATA.h"

#include "catalogue/legacy/records/FormatJson.h"

namespace tolm {
namespace {

template <class Film>
void AppendAccepted(const TOLM_JSON::List<Film>& films,
                    bool (TOLM_VIDEODATA::*read)(const std::optional<Film>&, bool),
                    std::vector<VideoRecordPtr>& records) {
  for (const auto& film : TOLM_JSON::Required(films, "\"content\"")) {
    const auto record = std::make_shared<TOLM_VIDEODATA>();
    record->isRemoteData = true;
    if ((*record.*read)(film, true)) records.push_back(record);
  }
}

}  // namespace

bool TOLM_JSONDATA::Deserialize(std::string_view json, bool isRemoteData) {
  const auto root = TOLM_JSON::Parse<TOLM_JSON_1_1::TOLM_JSONROOT>(json);
  if (root) INIT_1_1(*root, isRemoteData);
  return root.has_value();
}

void TOLM_JSONDATA::INIT_1_1(const TOLM_JSON_1_1::TOLM_JSONROOT& data, bool) {
  jsonVersion = JSONVERSIONS::TOLM_JSON_1_1;
  AppendAccepted(data.videoData, &TOLM_VIDEODATA::INIT_1_1, videoData);
}

void TOLM_JSONDATA::INIT_1_0(const TOLM_JSON_1_0::TOLM_JSONROOT& data, bool) {
  jsonVersion = JSONVERSIONS::TOLM_JSON_1_0;
  const auto& announcement = TOLM_JSON::Required(data.announcement, "\"announcement\"");
  announcement_id = announcement.id;
  announcement_title = announcement.title;
  announcement_description = announcement.description;
  announcement_showOnce = announcement.showOnce;
  announcement_show = announcement.show;
  announcement_buttonA = buttonStringToAction(announcement.buttonA);
  announcement_buttonB = buttonStringToAction(announcement.buttonB);
  announcement_buttonC = buttonStringToAction(announcement.buttonC);
  AppendAccepted(data.videoData, &TOLM_VIDEODATA::INIT_1_0, videoData);
}

ErrorButtonAction TOLM_JSONDATA::buttonStringToAction(std::string_view buttonText) {
  return buttonText == "OK" ? ErrorButtonAction::OK : ErrorButtonAction::None;
}

}  // namespace tolm
