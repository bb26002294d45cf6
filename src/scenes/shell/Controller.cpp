#include "scenes/shell/Controller.h"

#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/input/Headset.h"
#include "platform/ui/pointer/LaserInputModule.h"
#include "scenes/Widgets.h"
#include "shell/helpers/Global.h"
#include "shell/input/DaydreamInputManager.h"
#include "shell/input/TolmInput.h"

namespace tolm {
namespace {

/// Where the controller is held, from the start of the pointer's ray.
const Vector3 kHand{0.16f, -0.2f, 0.42f};
constexpr float kBodyLength = 0.055f;

/// Places the parts of the pointer each frame.
class PointerView : public Component {
 public:
  Ref<Canvas> reticle;
  Ref<SceneObject> hand;
  Ref<SceneObject> laser;

 private:
  void OnLateFrame() override {
    // It also shows over a film while a dialog needs it.
    reticle->SetEnabled(KavrinInputManager::instance->RenderController() || TolmInput::ErrorMode());
    // As large to the eye at any distance.
    reticle->GetTransform().SetLocalScale(Vector3(Owner().Require<LaserPointer>().Length()));

    // In a single view the mouse's cursor does the work of these.
    hand->SetActive(Headset::isStereo);
    if (!Headset::isStereo) return;
    const Vector3 target = reticle->GetTransform().Position();
    hand->transform.LookAt(target);
    const float reach = (glm::distance(hand->transform.Position(), target) - kBodyLength) / 2;
    laser->transform.SetLocalPosition({0, 0, kBodyLength + reach});
    laser->transform.SetLocalScale({0.0016f, 0.0016f, reach});
  }
};

Canvas& AddReticle(SceneObject& pointer) {
  SceneObject& reticle = pointer.AddChild("Reticle");
  reticle.Add<Reticle>();
  auto& canvas = reticle.Add<Canvas>();
  canvas.renderQueue = RenderQueue::kPointer;
  canvas.sortingOrder = 1;
  AddShape(reticle, "rim", {.size = Vector2(0.024f)}, Theme::kShadow, {Theme::kRound});
  AddShape(reticle, "dot", {.size = Vector2(0.015f)}, Theme::kText, {Theme::kRound});
  return canvas;
}

/// A ball stretched to the given radii. Parts are drawn in the order of their `layer`.
MeshRenderer& AddPart(SceneObject& hand, std::string name, Vector3 center, Vector3 radii,
                      Color color, int layer) {
  auto& part = hand.AddChild(std::move(name)).Add<MeshRenderer>();
  part.GetTransform().SetLocalPosition(center);
  part.GetTransform().SetLocalScale(radii);
  part.mesh = Mesh::Sphere();
  part.material = Material::Make("Controller", {{"_Color", color}});
  part.material->renderQueue = RenderQueue::kPointer;
  part.sortingOrder = layer;
  return part;
}

}  // namespace

void AddController(Scene& scene) {
  auto& input = scene.Add("KavrinInputManager").Add<KavrinInputManager>();
  auto& manager = input.Owner().AddChild("DaydreamInputManager").Add<DaydreamInputManager>();

  SceneObject& pointer = manager.Owner().AddChild("Pointer");
  manager.Controls = manager.controllerPointer = pointer;

  input.eventSystem = input.Owner().AddChild("EventSystem");
  input.eventSystem->Add<EventSystem>();
  input.eventSystem->Add<LaserInputModule>().pointer = pointer.Add<LaserPointer>();

  SceneObject& hand = pointer.AddChild("Controller");
  hand.transform.SetLocalPosition(kHand);
  auto& laser = AddPart(hand, "laser", {}, {}, {Vector3(Global::tolmColor), 0.7f}, -2);
  manager.controllerRenderers = {
      laser,
      AddPart(hand, "body", {}, {0.019f, 0.011f, kBodyLength}, Theme::kSecondaryText, -1),
      AddPart(hand, "touchpad", {0, 0.009f, 0.02f}, {0.012f, 0.003f, 0.016f}, Theme::kRaised, 0),
      AddPart(hand, "button", {0, 0.011f, -0.01f}, {0.004f, 0.002f, 0.005f}, Theme::kRaised, 0),
  };

  auto& view = pointer.Add<PointerView>();
  view.reticle = AddReticle(pointer);
  view.hand = hand;
  view.laser = laser.Owner();
}

}  // namespace tolm
