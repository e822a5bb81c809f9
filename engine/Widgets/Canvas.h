#pragma once

#include "engine/Graphics/Drawable.h"
#include "engine/Widgets/CanvasTree.h"

namespace Engine {

/// Draws the graphics below it. With a `CanvasScaler` it stands in its camera's part of the world and covers the
/// view; without one it stays where it is put. A canvas inside another only gives its branch a place of its own in
/// the drawing order. While disabled, its objects live on unseen.
class Canvas final : public Drawable {
public:
    void Describe(Fields& fields) override;
    int CreationOrder() const override;

    /// The main camera unless another was named.
    Ref<Camera> GetCamera() const;
    void SetCamera(Ref<Camera> camera);
    /// Screen pixels to one canvas unit.
    float ScaleFactor() const { return Root()._scaleFactor; }

    /// The outermost canvas above it, or itself.
    Canvas& Root() const;
    /// On a root canvas: follows the camera, and lays out whatever has changed.
    void LayOut();
    void InvalidateLayout() { _tree.Invalidate(); }

    bool IsSeenBy(const Camera& camera) const override;
    void Draw(DrawList& list) const override { SyncedTree().Draw(*this, list); }
    /// None while the root's `GraphicRaycaster` is missing or off.
    SceneObject* HitTest(Vector2 screenPoint) const;
    void CollectControls(std::vector<Selectable*>& controls) const { SyncedTree().CollectControls(*this, controls); }

protected:
    void OnCreate() override;
    void OnStart() override { Root().LayOut(); }

private:
    void CoverView();
    const CanvasTree& SyncedTree() const;

    Ref<Camera> _camera;
    CanvasTree _tree;
    float _scaleFactor = 1;
};

}  // namespace Engine
