/*
 * Sets up the names of the sorting layers in one list, then hands the registry the colour and
 * gradient types. The layers go to `SortingLayer` itself, not through the registry passed in.
 */
#include "game/Render/Types.h"

#include "engine/Graphics/SortingLayer.h"
#include "engine/Scene/TypeRegistry.h"
#include "game/Render/ApplyColorAsset.h"
#include "game/Render/ApplyGradientAsset.h"
#include "game/Render/ColorAsset.h"
#include "game/Render/OverrideColorAssetLevelMenu.h"

namespace Render {

void RegisterTypes(Engine::TypeRegistry& types) {
    Engine::SortingLayer::Define({"Sky", "Scenery", "Street", "Venue", "Default", "People", "Foreground",
                                  "SelectedPeople", "Effects", "Bubbles", "UI", "Menus", "Cursor", "Curtain"});
    types.Add<ApplyColorAsset>();
    types.Add<ApplyGradientAsset>();
    types.Add<ColorAsset>();
    types.Add<OverrideColorAssetLevelMenu>();
}

}  // namespace Render
