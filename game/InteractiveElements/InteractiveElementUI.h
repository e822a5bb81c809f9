#pragma once

#include "engine/Widgets/PointerListener.h"
#include "game/InteractiveElements/InteractiveElement.h"

namespace InteractiveElements {

/// A prop on a canvas, which hears the pointer through the UI.
class InteractiveElementUI : public InteractiveElement, public Engine::PointerListener {
public:
    void OnPointerEnter() override { Hover(); }
    void OnPointerExit() override { UnHover(); }
    void OnPointerClick() override { Play(); }
};

}  // namespace InteractiveElements
