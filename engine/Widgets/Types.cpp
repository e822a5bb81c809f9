/*
 * Adds the widget types to the registry it is given, with one Add for each type and nothing else.
 * The list is kept in alphabetical order, the same as the includes above it, which makes a missing
 * entry easy to spot. A subclass is not covered by its base: Selectable has an entry, and so do
 * Slider and Toggle, which derive from it.
 */
#include "engine/Widgets/Types.h"

#include "engine/Scene/TypeRegistry.h"
#include "engine/Widgets/Button.h"
#include "engine/Widgets/Canvas.h"
#include "engine/Widgets/CanvasGroup.h"
#include "engine/Widgets/CanvasScaler.h"
#include "engine/Widgets/Dropdown.h"
#include "engine/Widgets/EventSystem.h"
#include "engine/Widgets/EventTrigger.h"
#include "engine/Widgets/GraphicRaycaster.h"
#include "engine/Widgets/Image.h"
#include "engine/Widgets/LayoutGroup.h"
#include "engine/Widgets/Mask.h"
#include "engine/Widgets/RawImage.h"
#include "engine/Widgets/RectTransform.h"
#include "engine/Widgets/ScrollRect.h"
#include "engine/Widgets/Selectable.h"
#include "engine/Widgets/SelectableLook.h"
#include "engine/Widgets/Slider.h"
#include "engine/Widgets/Toggle.h"
#include "engine/Widgets/UIText.h"
#include "engine/Widgets/WipeImage.h"

namespace Engine {

// A new widget needs both its include and its line here, since Add takes the type as a template
// argument.
void RegisterWidgetTypes(TypeRegistry& types) {
    types.Add<Button>();
    types.Add<Canvas>();
    types.Add<CanvasGroup>();
    types.Add<CanvasScaler>();
    types.Add<Dropdown>();
    types.Add<EventSystem>();
    types.Add<EventTrigger>();
    types.Add<GraphicRaycaster>();
    types.Add<Image>();
    types.Add<LayoutGroup>();
    types.Add<Mask>();
    types.Add<RawImage>();
    types.Add<RectTransform>();
    types.Add<ScrollRect>();
    types.Add<Selectable>();
    types.Add<SelectableLook>();
    types.Add<Slider>();
    types.Add<Toggle>();
    types.Add<UIText>();
    types.Add<WipeImage>();
}

}  // namespace Engine
