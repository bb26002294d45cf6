#include "app/App.h"

#include <thread>

#include "desktop/content/CatalogueServices.h"
#include "desktop/media/MediaServices.h"
#include "desktop/net/CurlHttpClient.h"
#include "desktop/pictures/Pictures.h"
#include "desktop/telemetry/LinuxSystemInfo.h"
#include "desktop/text/PangoTextShaper.h"
#include "desktop/window/DesktopActivity.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/input/Headset.h"
#include "platform/engine/scene/Scenes.h"
#include "scenes/SceneList.h"
#include "shell/qa/AndroidStagingManager.h"

namespace tolm {

using Span = std::chrono::duration<double>;

App::App(const Options& options, bool& restartWanted)
    : window(options.window),
      engine(options.folders, {.language = options.language,
                               .systemLanguage = options.systemLanguage,
                               .isDebugBuild = options.settings.isDebugBuild}) {
  // A program moved away from its share/tolm would otherwise start to an empty sky.
  if (!std::filesystem::exists(Paths::Assets() / "languages.json")) {
    throw std::runtime_error(fmt::format("the assets are missing from {}; install Tolm again",
                                         Paths::Assets().native()));
  }
  ProvideServices(options, restartWanted);
  RegisterScenes();
  Scenes::Load(Scenes::NameOf(0));
}

void App::ProvideServices(const Options& options, bool& restartWanted) {
  const Settings& settings = options.settings;
  Provide<BuildConfig, BuildConfig>(settings.build);
  Provide<Deployment, Deployment>(settings.deployment);
  AndroidStagingManager::FindStagingUrl();
  Provide<CreskSettings, CreskSettings>(settings.analytics);

  Provide<PictureDecoder, DesktopPictureDecoder>();
  Provide<TextShaper, PangoTextShaper>();
  Provide<HostActivity, DesktopActivity>(window, options.link, restartWanted);
  controls = &Provide<HeadsetRecenterHelperFactory, Controls>();

  const auto access = std::make_shared<NetworkAccess>();
  access->caFile = settings.caFile;
  Provide<HttpClient, CurlHttpClient>(access);
  network = &ProvideCatalogueServices({.chosen = options.catalogue,
                                       .environments = settings.catalogues,
                                       .fallback = Paths::Assets() / "demo"},
                                      access);

  const auto device = std::make_shared<AudioDevice>(
      options.window.offscreen ? AudioDevice::Output::Loopback : AudioDevice::Output::SoundCard);
  const MediaServices media({device, access, options.pacing});
  audio = &media.audio;
  surface = &media.surface;

  Provide<SystemInfo, LinuxSystemInfo>(window.RendererName(), window.OpenGlVersion());
  ProvideTelemetry(settings.telemetry);
}

void App::RunFrame() {
  const Clock::time_point last = std::exchange(frameStart, Clock::now());
  controls->Publish();
  engine.RunFrame(Span(frameStart - last).count(),
                  [this](const DrawList& list) { window.Draw(list); });
  window.Show();
}

void App::WaitForNextFrame() const {
  const int wanted = Application::Pacing().targetFrameRate;
  const double rate = wanted > 0 ? wanted : Headset::refreshRate;
  // A little short, so that where the display paces the frames this never makes one miss its turn.
  std::this_thread::sleep_until(frameStart + Span(0.98 / rate));
}

}  // namespace tolm
