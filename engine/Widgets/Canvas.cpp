/*
 * Fits a canvas to its camera's view and passes layout and hit tests on to a tree of its widgets.
 * The outermost canvas decides for those nested in it, which take its camera, and its raycaster
 * and tree for hit tests. LayOut covers the view before it lays out the tree, so that the widgets
 * are placed in the current size.
 */
#include "engine/Widgets/Canvas.h"

#include "engine/Core/Global.h"
#include "engine/Graphics/Camera.h"
#include "engine/Scene/Fields.h"
#include "engine/System/Screen.h"
#include "engine/Widgets/CanvasScaler.h"
#include "engine/Widgets/Canvases.h"
#include "engine/Widgets/GraphicRaycaster.h"
#include "engine/Widgets/RectTransform.h"

namespace Engine {

void Canvas::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("camera", _camera);
}

int Canvas::CreationOrder() const {
    return RectTransform::EarlyCreation - 1;
}

Ref<Camera> Canvas::GetCamera() const {
    const Ref<Camera>& named = Root()._camera;
    return named ? named : Camera::Main();
}

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = camera;
    CoverView();
}

Canvas& Canvas::Root() const {
    const SceneObject* above = Owner().Parent();
    const Canvas* outer = above ? above->GetComponentInParent<Canvas>() : nullptr;
    // Climbs from canvas to canvas until none lies above; that one answers with itself.
    return outer ? outer->Root() : *Owner().GetComponent<Canvas>();
}

void Canvas::LayOut() {
    if (!Owner().IsActiveInHierarchy()) return;
    CoverView();
    _tree.Sync(*this);
    _tree.LayOut();
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    const Ref<Camera>& named = Root()._camera;
    return named ? named == &camera : Drawable::IsSeenBy(camera);
}

SceneObject* Canvas::HitTest(Vector2 screenPoint) const {
    const auto* raycaster = Root().Owner().GetComponent<GraphicRaycaster>();
    const Ref<Camera> camera = GetCamera();
    if (!raycaster || !raycaster->IsEnabled() || !camera) return nullptr;
    return SyncedTree().HitTest(*this, camera->ScreenToWorldPoint(screenPoint));
}

void Canvas::OnCreate() {
    Global<Canvases>().Add(*this);
    CoverView();
}

void Canvas::CoverView() {
    const auto* scaler = Owner().GetComponent<CanvasScaler>();
    if (!scaler) return;
    const Ref<Camera> camera = GetCamera();
    const Vector2 pixels = camera ? camera->Viewport().Size() * Screen::Size() : Screen::Size();
    // A view without area would lead to a division by zero below, so the last fit is kept.
    if (pixels.x <= 0 || pixels.y <= 0) return;

    _scaleFactor = scaler->ScaleFor(pixels);
    const Vector2 size = pixels / _scaleFactor;
    RectTransform::Of(Owner()).SetSizeDelta(size);
    if (!camera) return;
    // The camera's size is half the height it sees. A size of 3.6 and a canvas 720 high give 7.2 /
    // 720 = 0.01 world units for each canvas unit.
    const float worldUnits = 2 * camera->Size() / size.y;
    Owner().SetLocalScale({worldUnits, worldUnits});
    Owner().SetPosition(camera->Owner().Position());
}

const CanvasTree& Canvas::SyncedTree() const {
    Canvas& root = Root();
    root._tree.Sync(root);
    return root._tree;
}

}  // namespace Engine
