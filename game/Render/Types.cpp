#include "game/Render/Types.h"

#include "engine/Graphics/SortingLayer.h"
#include "engine/Scene/TypeRegistry.h"
#include "game/Render/ColorAsset.h"

namespace Render {

void RegisterTypes(Engine::TypeRegistry& types) {
    Engine::SortingLayer::Define({"Sky", "Scenery", "Street", "Venue", "Default", "People", "Foreground",
                                  "SelectedPeople", "Effects", "Bubbles", "UI", "Menus", "Cursor", "Curtain"});
    types.Add<ColorAsset>();
}

}  // namespace Render
