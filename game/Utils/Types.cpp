#include "game/Utils/Types.h"

#include "game/Utils/AnimationTargets.h"
#include "game/Utils/Follow3DObject.h"
#include "game/Utils/Locators.h"
#include "game/Utils/SceneUtilities.h"
#include "game/Utils/VariableSortingOrder.h"

namespace Utils {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<AnimationFinishedListener>();
    types.Add<AnimationPlaySound>();
    types.Add<CanvasAssigner>();
    types.Add<CanvasLocator>();
    types.Add<DataAssetReference>();
    types.Add<Follow3DObject>();
    types.Add<HideOnCommand>();
    types.Add<MainCameraAssigner>();
    types.Add<MainCameraLocator>();
    types.Add<PlayParticleSystem>();
    types.Add<PlaySeparatedParticleSystem>();
    types.Add<RectTransformAssigner>();
    types.Add<RectTransformLocator>();
    types.Add<ScreenshotTool>();
    types.Add<TestEnable>();
    types.Add<TweenCapacityConfig>();
    types.Add<UnscaledTimeShaderMaterial>();
    types.Add<VariableSortingOrder>();
    types.Add<WorldSpaceToUICamera>();
}

}  // namespace Utils
