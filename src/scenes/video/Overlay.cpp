/*
 * Builds what is drawn over a film: the pause panel with its seek slider and buttons, and the
 * signs of buffering. The builders store the texts, images and canvases they make in the overlay
 * component, and bind the clicks and the slider's changes back to it. The panel and the buffering
 * signs have separate canvases under one object, so each can be switched on its own while both
 * keep the same centre.
 */
#include "player/overlay/CanvasBasedVideoPlaybackUI.h"
#include "player/overlay/ScrollBarDragForwarder.h"
#include "player/overlay/ScrollBarSelectHandler.h"
#include "scenes/Widgets.h"
#include "scenes/video/VideoParts.h"

namespace tolm {
namespace {

using Overlay = CanvasBasedVideoPlaybackUI;

const Vector2 kPanel{2.9f, 0.9f};
constexpr float kPadding = 0.14f;
constexpr float kPlaySize = 0.27f;
constexpr float kControlsHeight = -0.16f;
// Moving the centre by 0.19 and taking 0.38 off the width keeps the right edge at 1.31, `kPadding`
// inside the panel. The left edge is at -0.93, clear of the play button, which ends at -1.04.
const Box kSeek{{0.19f, kControlsHeight + 0.04f}, {kPanel.x - 2 * kPadding - 0.38f, 0.1f}};

void AddSeekSlider(Overlay& overlay, SceneObject& panel, CanvasBasedButtonHandler& play) {
  Image& area = AddShape(panel, "seek", kSeek, kClear);
  area.raycastTarget = true;
  SceneObject& seek = area.Owner();

  // More to aim at than the thin track.
  Image& margin = AddShape(seek, "margin", {.size = kSeek.size + 0.08f}, kClear);
  margin.raycastTarget = true;
  margin.Owner().Add<ScrollBarDragForwarder>();

  SceneObject& track =
      AddShape(seek, "track", {.size = {kSeek.size.x, 0.028f}}, Theme::kRaised, {Theme::kRound})
          .Owner();
  auto& slider = seek.Add<Slider>();
  slider.maxValue = overlay.scrollBarSteps;
  slider.fill = AddShape(track, "fill", {}, Global::tolmColor, {Theme::kRound}).GetRectTransform();
  slider.fill->Stretch();
  slider.handle = AddShape(seek, "circle-white", {.size = Vector2(0.085f)}, kWhite, {Theme::kRound})
                      .GetRectTransform();
  slider.onValueChanged.Bind(&overlay, &Overlay::HandleScrubberScrubbed);

  seek.Add<CanvasBasedButtonHandler>().isProxyElement = true;
  // Needs the play button's handler, which is why that button is built before the slider.
  seek.Add<ScrollBarSelectHandler>().playButton = play;
}

void AddPausePanel(Overlay& overlay) {
  SceneObject& root = overlay.Owner().AddChild("Pause");
  overlay.pauseCanvas = MakeMenuCanvas(root, {});
  SceneObject& panel = AddBox(root, "panel", {.size = kPanel});
  overlay.pausedCanvasGroup = panel.Add<CanvasGroup>();
  MakePanel(panel);

  // The heading leaves room on its right for the small spinner.
  const float heading = kPanel.x - 2 * kPadding - 0.24f;
  // Spans -1.31 to 1.07, and the small spinner starts at 1.16.
  overlay.titleText = AddLabel(panel, "title", {{-0.12f, 0.26f}, {heading, 0.16f}},
                               {.size = 0.115f, .weight = FontWeight::Bold});
  overlay.authorTxt = AddLabel(panel, "author", {{-0.12f, 0.13f}, {heading, 0.1f}},
                               {.color = Theme::kSecondaryText});
  // One box serves both times, as wide as the slider; the duration is set to its right end, away
  // from the current time.
  const Box times{kSeek.center - Vector2(0, 0.12f), kSeek.size};
  overlay.currentTimeTxt = AddLabel(panel, "time", times);
  overlay.durationTxt = AddLabel(panel, "duration", times,
                                 {.color = Theme::kSecondaryText, .align = TextAlign::Right});

  const ButtonParts play = AddIconButton(
      panel, "play", {kPadding + (kPlaySize - kPanel.x) / 2, kControlsHeight}, kPlaySize, "play");
  play.button.onClick.Bind(&overlay, &Overlay::onPlayButtonClicked);
  AddSeekSlider(overlay, panel, play.object.Add<CanvasBasedButtonHandler>());

  const ButtonParts back =
      AddTextButton(panel, "back-to-menu", {{0, -0.17f - kPanel.y / 2}, {1, 0.19f}}, "back");
  back.object.Add<CanvasBasedButtonHandler>();
  // A lambda, because the call takes an argument. It holds a reference to the overlay, which
  // belongs to the scene and outlives this function.
  back.button.onClick.Bind(&overlay, [&overlay] { overlay.RunBackToMenuEvent(true); });
}

RawImage& AddBufferingSign(SceneObject& parent, std::string name, Vector2 center, float diameter) {
  auto& image = AddBox(parent, std::move(name), {center, Vector2(diameter)}).Add<RawImage>();
  image.texture = Texture::Icon("spinner");
  // The sign is drawn above the pause panel and must not take the pointer from it.
  image.raycastTarget = false;
  image.Owner().Add<Spinner>();
  // The canvas starts disabled too, so a spinner shows only when both its object and the canvas
  // are switched on.
  image.Owner().SetActive(false);
  return image;
}

void AddBuffering(Overlay& overlay) {
  SceneObject& root = overlay.Owner().AddChild("Buffering");
  overlay.bufferingCanvas = root.Add<Canvas>();
  overlay.bufferingCanvas->renderQueue = RenderQueue::kInterface + 1;
  overlay.bufferingCanvas->SetEnabled(false);
  overlay.bigBufferingImage = AddBufferingSign(root, "buffering", {}, 0.36f);
  // Placed by the pause panel's size, at 1.24 and 0.24, since both roots share the overlay's
  // centre.
  overlay.miniBufferingImage = AddBufferingSign(root, "seeking", kPanel / 2.0f - 0.21f, 0.16f);
  overlay.bufferingText =
      AddCaption(root, "BUFFERING", {{0, -0.29f}, {1.5f, 0.1f}}, {.align = TextAlign::Center});
}

}  // namespace

void AddOverlay(Scene& scene, AndroidVideoPlayer& player) {
  auto& overlay = scene.Add("Overlay").Add<Overlay>();
  overlay.androidVideoPlayer = player;
  overlay.GetTransform().SetLocalPosition(kForward * overlay.uiDistance);
  AddPausePanel(overlay);
  AddBuffering(overlay);
}

}  // namespace tolm
