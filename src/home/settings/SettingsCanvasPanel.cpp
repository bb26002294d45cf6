/*
 * Builds one row for each shown setting in the first frame and ties its Yes and No buttons to it.
 * Opening moves the app to the SETTINGS state, and closing saves the preferences and finishes that
 * state.
 */
#include "home/settings/SettingsCanvasPanel.h"

#include "home/settings/SettingsManager.h"
#include "platform/engine/io/PreferenceStore.h"
#include "platform/ui/layout/RowLayout.h"
#include "shell/flow/StateController.h"

namespace tolm {

void SettingsCanvasPanel::OnCreate() {
  _instance = this;
  if (!contentHolder) contentHolder = Owner();
}

void SettingsCanvasPanel::OnFirstFrame() {
  for (SettingsOptionDefine* option : SettingsManager::Instance->ShownOptions()) AddRow(*option);
  // Runs once the rows exist, since it has to place them all.
  if (auto* rows = contentHolder->Get<RowLayout>()) rows->Arrange();
  if (settingsList.empty()) Owner().Destroy();
  SetCanvasEnabled(false);
}

void SettingsCanvasPanel::AddRow(SettingsOptionDefine& option) {
  SceneObject& object = SceneObject::Instantiate(rowTemplate, contentHolder.Get());
  object.name = option.Owner().name;
  auto& row = object.Require<SettingsItemToggle>();
  row.YesButton->onKeyPressed.Subscribe(&row, [&row] { row.SetValue(true); });
  row.NoButton->onKeyPressed.Subscribe(&row, [&row] { row.SetValue(false); });
  row.title->SetText(option.GetTitle());
  row.AttachSettingsOptionDefine(option);
  settingsList.emplace_back(row);
}

void SettingsCanvasPanel::OpenPanel(bool recenter) {
  // Recentring an open panel must not enter the state a second time.
  if (!recenter) StateController::instance->SetState(StateController::eState::SETTINGS);
}

void SettingsCanvasPanel::ClosePanel() {
  Preferences().Save();
  StateController& states = *StateController::instance;
  // If the app has already moved on to another state, that one is not finished by mistake.
  if (states.State() == StateController::eState::SETTINGS) states.onSceneFinished();
}

}  // namespace tolm
