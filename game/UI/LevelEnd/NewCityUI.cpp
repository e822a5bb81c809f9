/*
 * Copies the newCityUnlocked variable into the animator's NewCity flag at each enabling. A change
 * made while enabled is not passed on.
 */
#include "game/UI/LevelEnd/NewCityUI.h"

#include "engine/Motion/Animator.h"
#include "engine/Scene/Fields.h"

namespace UI::LevelEnd {

void NewCityUI::Describe(Engine::Fields& fields) {
    fields.Required("animator", _animator);
    fields.Required("newCityUnlocked", _newCityUnlocked);
}

void NewCityUI::OnEnable() {
    _animator->SetBool(NewCity, _newCityUnlocked->Value());
}

}  // namespace UI::LevelEnd
