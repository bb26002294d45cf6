#pragma once

#include <string>
#include <utility>

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Gives the label on its own object the text of a key, as soon as the table is there.
class LocalizedText : public Component {
 public:
  explicit LocalizedText(std::string key = {}) : key(std::move(key)) {}

  std::string key;

 private:
  void OnFirstFrame() override { Start(Run()); }
  Routine Run();
};

/// Gives the first label on or below its object the text of a key, without waiting for the table.
class LanguageTextManager : public Component {
 public:
  explicit LanguageTextManager(std::string translateKey = {})
      : translateKey(std::move(translateKey)) {}

  std::string translateKey;

 private:
  void OnFirstFrame() override;
};

/// Marks a label that reads the same in every language.
class DoNotLocalize : public Component {};

}  // namespace tolm
