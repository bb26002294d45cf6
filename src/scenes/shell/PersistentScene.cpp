/*
 * Assembles the scene whose objects serve the whole app, from crash reports and language to input,
 * sounds, downloads and settings. Small helpers build the objects that need several components or
 * fields filled in, and simpler ones are added directly under a name. The controller, the dialogs
 * and the debug overlays come from builders of their own.
 */
#include "analytics/consent/CreskEventListener.h"
#include "analytics/crash/BugsnagInit.h"
#include "catalogue/downloads/ContentDownloader.h"
#include "catalogue/downloads/DownloadStateCache.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "home/emoji/EmojiManager.h"
#include "home/settings/SettingsManager.h"
#include "home/settings/WifiSettingsItem.h"
#include "platform/engine/core/Service.h"
#include "platform/host/Deployment.h"
#include "player/next_film/AutoQueueSettingsItem.h"
#include "scenes/SceneList.h"
#include "scenes/qa/QAObjects.h"
#include "scenes/shell/Controller.h"
#include "scenes/shell/Dialogs.h"
#include "shell/effects/SFXController.h"
#include "shell/flow/HandleDaydreamClosing.h"
#include "shell/flow/StateController.h"
#include "shell/headset/CameraRenderMode.h"
#include "shell/headset/RecenterHelper.h"
#include "shell/text/LanguageManager.h"

namespace tolm {
namespace {

void AddHeadsetRig(Scene& scene) {
  SceneObject& rig = scene.Add("HeadsetRig");
  rig.Add<CameraRenderMode>();
  rig.Add<RecenterHelper>();
  rig.Add<HandleDaydreamClosing>();
}

void AddSounds(Scene& scene) {
  auto& sounds = scene.Add("SFXController").Add<SFXController>();
  sounds.FlipHorizontal = AudioClip::Load("flip-horizontal");
  sounds.FlipVertical = AudioClip::Load("flip-vertical");
  sounds.Select = AudioClip::Load("select");
  sounds.Cancel = AudioClip::Load("cancel");
  sounds.Pause = AudioClip::Load("pause");

  auto& music = sounds.Owner().AddChild("MenuMusic").Add<AudioSource>();
  music.clip = AudioClip::Load("menu-music");
  music.loop = true;
  // Silent at first, so the menu music is heard only once its volume has been raised.
  music.volume = 0;
  sounds.BackgroundAudioMainMenu = music;
}

void AddCrashReporter(Scene& scene) {
  // The lookup may give null, so the key is read only when a deployment was found.
  const Deployment* deployment = Service<Deployment>::Find();
  scene.Add("BugsnagInit").Add<BugsnagInit>().DaydreamApiKey =
      deployment ? deployment->bugsnagApiKey : "";
}

// Turns a blank object into one option. The component is added first, because the object's name is
// asked of it.
template <class Option>
void BuildOption(SceneObject& object) {
  object.name = object.Add<Option>().GetAnalyticsName();
}

void AddSettings(Scene& scene) {
  // These are functions, not objects: neither option is built until its function is called with an
  // object to fill.
  scene.Add("SettingsManager").Add<SettingsManager>().SettingsScripts = {
      BuildOption<WifiSettingsItem>, BuildOption<AutoQueueSettingsItem>};
}

}  // namespace

// Each of these top objects keeps itself across scenes.
void BuildPersistentScene(Scene& scene) {
  AddCrashReporter(scene);
  scene.Add("LanguageManager").Add<LanguageManager>();
  scene.Add("StateController").Add<StateController>();
  AddHeadsetRig(scene);
  AddController(scene);
  AddDialogs(scene);
  AddSounds(scene);
  AddDebugOverlays(scene);

  // Takes its name from the plugin's constant, so the two cannot drift apart.
  scene.Add(DownloadPlugin::kReceiver).Add<ContentDownloader>();
  scene.Add("DownloadStateCache").Add<DownloadStateCache>();
  scene.Add("KavrinContentLoader").Add<KavrinContentLoader>();
  scene.Add("EmojiManager").Add<EmojiManager>();
  AddSettings(scene);
  scene.Add("CreskEventListener").Add<CreskEventListener>();
}

}  // namespace tolm
