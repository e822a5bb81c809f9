/*
 * Switches the prop's collider off when its element fires OnPlay; nothing here switches it on
 * again, so pointer hits that depend on that collider end there.
 */
#include "game/InteractiveElements/DisableElementOnPlay.h"

#include "engine/Physics/Collider2D.h"
#include "engine/Scene/Fields.h"
#include "game/InteractiveElements/InteractiveElement.h"

namespace InteractiveElements {

void DisableElementOnPlay::Describe(Engine::Fields& fields) {
    fields.Required("interactiveElement", _interactiveElement);
    fields.Required("collider2D", _collider2D);
}

void DisableElementOnPlay::OnStart() {
    _interactiveElement->OnPlay.Register(this, [this] { _collider2D->SetEnabled(false); });
}

}  // namespace InteractiveElements
