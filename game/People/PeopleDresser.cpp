/*
 * Turns a passenger's seat, score, actions, traits and age into a face, attached elements, cheeks
 * and shoes. The start hooks PersonUpdated to the passenger's signal and dresses for age and
 * traits before the base start runs. From then on an update picks a face with GetNewState, sets
 * it, and starts or stops the dance. SetElements brings the list of shown action elements into
 * line with the passenger's actions, and until it does, that list remembers what was shown before.
 */
#include "game/People/PeopleDresser.h"

#include <algorithm>

#include "engine/Core/Format.h"
#include "engine/Core/Random.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Motion/ParticleSystem.h"
#include "engine/Scene/Fields.h"
#include "game/Achievements/AchievementConfig.h"
#include "game/Events/Variables.h"
#include "game/People/PeopleConfig.h"
#include "game/People/PersonAction.h"
#include "game/People/TraitableEntity.h"

namespace People {
namespace {

constexpr int HappyFaces = 3;

}  // namespace

void PeopleDresser::Describe(Engine::Fields& fields) {
    BaseDresser::Describe(fields);
    fields.Required("leftChick", _leftChick);
    fields.Required("rightChick", _rightChick);
    fields.Required("leftChickKid", _leftChickKid);
    fields.Required("rightChickKid", _rightChickKid);
    fields.Required("maxKidsAge", _maxKidsAge);
    fields.Required("person", _person);
    fields.Required("talkingAction", _talkingAction);
    fields.Required("singAction", _singAction);
    fields.Required("sleepingAction", _sleepingAction);
    fields.Required("danceAction", _danceAction);
    fields.Optional("leftShoe", _leftShoe);
    fields.Optional("rightShoe", _rightShoe);
    fields.Required("wakeUpAchievement", _wakeUpAchievement);
}

FaceState PeopleDresser::GetNewState() const {
    // The order of the tests is the priority: without a seat the score does not matter, and sleep
    // outranks talking and singing. A passenger who sleeps and sings with a perfect score gets
    // SleepHappy.
    if (!_person->GetSeat()) return FaceState::Regular;
    const bool perfect = _person->IsPerfectScore();
    if (Carries(_sleepingAction)) return perfect ? FaceState::SleepHappy : FaceState::SleepSad;
    if (Carries(_talkingAction) || Carries(_singAction)) return perfect ? FaceState::TalkHappy : FaceState::TalkSad;
    if (perfect) return FaceState::Happy;
    return _person->GetsSad() ? FaceState::Sad : FaceState::Angry;
}

void PeopleDresser::DefaultFace() {
    FaceState state = GetNewState();
    // Only Happy and TalkHappy are exchanged; SleepHappy and the remaining faces pass unchanged.
    if (state == FaceState::Happy) state = FaceState::Happy_D;
    if (state == FaceState::TalkHappy) state = FaceState::TalkHappy_D;
    SetFaceState(state);
}

void PeopleDresser::UpdateVisualTraits() {
    // Clearing the list drops only the records, so the elements must be destroyed while the list
    // still names them.
    for (const TraitElements& elements : _visualTraits) elements.Destroy();
    _visualTraits.clear();
    for (const auto& trait : _person->GetTraits()) {
        if (const TraitOption* option = _peopleConfig->GetTraitOption(trait))
            _visualTraits.push_back(SetTraitOption(*option));
    }
}

void PeopleDresser::SetHappyAndRandomShoeChosen() {
    // Range leaves out its upper end for whole numbers, hence the + 1: the result is Happy01,
    // Happy02 or Happy03.
    _happyChosen = Engine::Format("Happy0{0}", Engine::Random::Range(1, HappyFaces + 1));
    SetShoes(_peopleConfig->GetRandomShoe());
}

void PeopleDresser::OnStart() {
    _person->PersonUpdated.Register(this, &PeopleDresser::PersonUpdated);
    DressForAge();
    UpdateVisualTraits();
    BaseDresser::OnStart();
    // Whoever has a seat from the outset was scored before there was anyone to hear of it.
    if (_currentState == FaceState::Regular && _person->GetSeat()) PersonUpdated();
}

void PeopleDresser::OnDisable() {
    _currentState = FaceState::Regular;
}

void PeopleDresser::SetElements() {
    const auto isOver = [this](const ActionElements& shown) { return !Carries(shown.action); };
    // The erase below removes only records, so the elements of actions that are over are destroyed
    // in a pass of their own, with the same test.
    for (const ActionElements& shown : _instantiatedElements) {
        if (isOver(shown)) shown.elements.Destroy();
    }
    std::erase_if(_instantiatedElements, isOver);

    for (const auto& action : _person->GetActions()) {
        // An action already shown is skipped so that its elements are not made twice. One without
        // an option is skipped too, and gets no OnAdded call from here.
        const TraitOption* option = IsDressedFor(action) ? nullptr : _peopleConfig->GetActionOption(action);
        if (!option) continue;
        const TraitElements elements = SetTraitOption(*option);
        // Recorded before OnAdded runs, so IsDressedFor already answers true for this action
        // during that call.
        _instantiatedElements.push_back({action, elements});
        action->OnAdded(*_person, elements.particles.Get());
    }
}

void PeopleDresser::PersonUpdated() {
    // Sleep elements still listed while the action is gone mean that the passenger has just woken.
    // The test needs the list as it was before SetElements removes that entry.
    if (IsDressedFor(_sleepingAction) && !Carries(_sleepingAction)) _wakeUpAchievement->MarkAsComplete();
    SetFaceState(GetNewState());
    if (Carries(_danceAction)) {
        _person->Dance();
    } else {
        // Runs on each update without the dance action, even if no dance was going on.
        _person->StopDance();
    }
}

void PeopleDresser::DressForAge() {
    // The limit itself counts as a kid: with a limit of 12, age 12 gets the kid cheeks and shoes,
    // while age 13 gets the adult cheeks and keeps the shoes already set.
    const bool isKid = _person->GetAge() <= _maxKidsAge->Value();
    _leftChick->SetActive(!isKid);
    _rightChick->SetActive(!isKid);
    _leftChickKid->SetActive(isKid);
    _rightChickKid->SetActive(isKid);
    if (isKid) SetShoes(_peopleConfig->GetKidShoe());
}

// An exhibit has a face but no feet.
void PeopleDresser::SetShoes(Engine::Ref<Engine::Sprite> shoe) {
    if (_leftShoe) _leftShoe->SetSprite(shoe);
    if (_rightShoe) _rightShoe->SetSprite(shoe);
}

bool PeopleDresser::Carries(Engine::Ref<Actions::PersonAction> action) const {
    return _person->HasAction(*action);
}

bool PeopleDresser::IsDressedFor(Engine::Ref<Actions::PersonAction> action) const {
    return std::ranges::any_of(_instantiatedElements,
                               [action](const ActionElements& shown) { return shown.action == action; });
}

}  // namespace People
