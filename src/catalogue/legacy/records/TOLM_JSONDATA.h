#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/legacy/records/TOLM_VIDEODATA.h"
#include "shell/dialogs/ErrorType.h"

namespace tolm {

/// A document of the older catalogue: its films and, in format 1.0, an announcement.
struct TOLM_JSONDATA {
  JSONVERSIONS jsonVersion = JSONVERSIONS::TOLM_JSON_1_1;

  int announcement_id = 0;
  std::string announcement_title;
  std::string announcement_description;
  std::string announcement_warning;
  std::string announcement_release;
  std::string announcement_comingsoon;
  bool announcement_showOnce = false;
  bool announcement_show = false;
  ErrorButtonAction announcement_buttonA = ErrorButtonAction::None;
  ErrorButtonAction announcement_buttonB = ErrorButtonAction::None;
  ErrorButtonAction announcement_buttonC = ErrorButtonAction::None;

  std::vector<VideoRecordPtr> videoData;

  /// Reads format 1.1. False for the text "null"; throws for one that does not fit the format.
  bool Deserialize(std::string_view json, bool isRemoteData);

  /// Both append the films that are accepted, as remote records whatever the flag says. They throw
  /// when "content" is null, and the second when there is no "announcement".
  void INIT_1_1(const TOLM_JSON_1_1::TOLM_JSONROOT& data, bool isRemoteData);
  void INIT_1_0(const TOLM_JSON_1_0::TOLM_JSONROOT& data, bool isRemoteData);

  static ErrorButtonAction buttonStringToAction(std::string_view buttonText);
};

using DocumentPtr = std::shared_ptr<TOLM_JSONDATA>;

}  // namespace tolm
