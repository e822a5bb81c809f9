/*
 * Adds the component classes of two namespaces, Utils and UI::Animations, to the registry that the
 * caller passes in. The list is written out by hand, so a class is registered through this
 * function only if it has a line here. Helpers that are not components, such as
 * TweenKillerService, have none.
 */
#include "game/Utils/Types.h"

#include "game/Utils/AnimationTargets.h"
#include "game/Utils/FPSCounter.h"
#include "game/Utils/FancyEnable.h"
#include "game/Utils/Follow3DObject.h"
#include "game/Utils/Locators.h"
#include "game/Utils/Oscillate.h"
#include "game/Utils/ScaleDownOutro.h"
#include "game/Utils/ScaleUpOnEnable.h"
#include "game/Utils/SceneUtilities.h"
#include "game/Utils/SplashLogo.h"
#include "game/Utils/TweenRotateBounce.h"
#include "game/Utils/VariableSortingOrder.h"
#include "game/Utils/Vibrate.h"
#include "game/Utils/WipeController.h"

namespace Utils {

void RegisterTypes(Engine::TypeRegistry& types) {
    // Each call names its class only as a template argument, so the class must be declared by one
    // of the headers above.
    types.Add<AnimationFinishedListener>();
    types.Add<AnimationPlaySound>();
    types.Add<CanvasAssigner>();
    types.Add<CanvasLocator>();
    types.Add<DataAssetReference>();
    types.Add<FPSCounter>();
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
    // These classes live outside Utils and need their full names.
    types.Add<UI::Animations::FancyEnable>();
    types.Add<UI::Animations::Oscillate>();
    types.Add<UI::Animations::ScaleDownOutro>();
    types.Add<UI::Animations::ScaleUpOnEnable>();
    types.Add<UI::Animations::TweenRotateBounce>();
    types.Add<UI::Animations::Vibrate>();
    types.Add<UI::Animations::WipeController>();
    types.Add<SplashLogo>();
}

}  // namespace Utils
