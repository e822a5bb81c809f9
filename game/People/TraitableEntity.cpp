/*
 * Holds a passenger's traits, judges them against its seat and turns the result into card lines,
 * scores and complaints. SetTraits derives all lists and totals from the extras; scoring then runs
 * in a fixed order of reset, early pass and normal pass. Trait assets are shared between
 * passengers, so their answers count only right after UpdateTrait. The end of a round sends a
 * score of 0 or 1, and failed traits feed the complaints. Sitting, leaving and getting off keep
 * the repository, the gangs and the card in line with this state.
 */
#include "game/People/TraitableEntity.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Motion/ParticleSystem.h"
#include "engine/Scene/Fields.h"
#include "game/Achievements/AchievementConfig.h"
#include "game/Events/Variables.h"
#include "game/Notifications/NotificationType.h"
#include "game/People/PeopleDresser.h"
#include "game/People/PeopleIdleAnim.h"
#include "game/People/PeopleRepository.h"
#include "game/People/Person.h"
#include "game/People/PersonAction.h"
#include "game/People/PersonGoDown.h"
#include "game/People/PersonShape.h"
#include "game/People/Traits/AirportTraits.h"
#include "game/Seats/Food.h"
#include "game/Seats/Seat.h"
#include "game/Utils/Lists.h"

namespace People {
namespace {

/// 1234 as "1,234".
std::string WithDigitGroups(int number) {
    std::string text = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so each insertion leaves the positions still to come unchanged:
    // "-1234567" becomes "-1234,567", then "-1,234,567". Starting after the sign keeps -123 from
    // turning into "-,123".
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, ",");
    return text;
}

template <class Subject>
std::string KeyOf(const Engine::Ref<Subject>& subject) {
    return subject ? subject->GetLocalizationKey() : "";
}

}  // namespace

void TraitableEntity::Describe(Engine::Fields& fields) {
    MovableEntity::Describe(fields);
    fields.Optional("traitsExtra", _traitsExtra);
    fields.Optional("age", _age);
    fields.Optional("kidOffset", _kidOffset);
    fields.Optional("maxPossibleScore", _maxPossibleScore);
    fields.Optional("personShape", _personShape);
    fields.Optional("achievementConfig", _achievementConfig);

    fields.Required("preUpdateType", _preUpdateType);
    fields.Required("normalUpdateType", _normalUpdateType);
    fields.Required("peopleRepository", _peopleRepository);
    fields.Required("maxKidsAge", _maxKidsAge);
    fields.Required("maxScore", _maxScore);
    fields.Required("currentFlightList", _currentFlightList);
    fields.Required("completeRound", _completeRound);
    fields.Required("personScoredEvent", _personScoredEvent);
    fields.Required("complainChance", _complainChance);
    fields.Required("canShowComplains", _canShowComplains);
    fields.Required("dialogNotificationType", _dialogNotificationType);
    fields.Required("hideNotification", _hideNotification);

    fields.Required("scorePosition", _scorePosition);
    fields.Optional("particlesPlace", _particlesPlace);
    fields.Optional("peopleIdleAnim", _peopleIdleAnim);
    fields.Optional("peopleDresser", _peopleDresser);
}

void TraitableEntity::OnCreate() {
    MovableEntity::OnCreate();
    _completeRound->Register(this, &TraitableEntity::StartAutoEngine);
    // Comes before AddToMaxScore, whose log line reads the trait total computed here.
    SetTraits();
    AddToMaxScore();
}

void TraitableEntity::OnDestroy() {
    // The repository and the gangs are assets that list this passenger, so it must take itself off
    // both.
    _peopleRepository->RemovePerson(*this);
    LeaveGangs();
}

void TraitableEntity::AddToMaxScore() {
    const int stays = Ride().GetStopsIn(_stopIn);
    const int scorePerStop = _traitMaxScore + _maxPossibleScore;
    Engine::Log::Info(
        "Person {0} gets in stop {1} and stays for {2} stops, score x stop {3} total score {4}, "
        "total before summing this: {5}",
        GetName(), _stopIn, stays, scorePerStop, stays * scorePerStop, _maxScore->Value());
    // The level's maximum grows by one point for each stop ridden, in line with the 0 or 1 sent by
    // StartAutoEngine. The trait scores appear only in the log.
    _maxScore->AddValue(stays);
}

// Who it is

bool TraitableEntity::IsKid() const {
    // The limit is inclusive: with a maximum of 12, a passenger aged 12 is still a kid.
    return _age <= _maxKidsAge->Value();
}

int TraitableEntity::GetStopDown() const {
    return Ride().GetStopDown();
}

void TraitableEntity::SetNameAndAge(std::string name, int age) {
    _name = std::move(name);
    _age = age;
}

// Its traits

bool TraitableEntity::HasTrait(const Trait& asset) const {
    return Utils::Contains(_traits, &asset);
}

// Matches by identity and returns the first entry if a trait is listed twice. The pointer refers
// into the extras, so it must not be kept across AddTrait or SwapTraits.
const TraitExtra* TraitableEntity::FindExtra(const Trait& trait) const {
    for (const TraitExtra& extra : _traitsExtra) {
        if (extra.Trait == &trait) return &extra;
    }
    return nullptr;
}

MovableEntity* TraitableEntity::GetAdditionalEntity(const Trait& trait) const {
    const TraitExtra* extra = FindExtra(trait);
    return extra ? extra->Person.Get() : nullptr;
}

// The span views the extra's own list and is subject to the same limit as the pointer from
// FindExtra.
std::span<const Engine::Ref<MovableEntity>> TraitableEntity::GetAdditionalMovableEntities(const Trait& trait) const {
    if (const TraitExtra* extra = FindExtra(trait)) return extra->MovableEntities;
    return {};
}

PersonShape* TraitableEntity::GetAdditionalShape(const Trait& trait) const {
    const TraitExtra* extra = FindExtra(trait);
    return extra ? extra->Shape.Get() : nullptr;
}

const Seats::Food* TraitableEntity::GetAdditionalFood(const Trait& trait) const {
    const TraitExtra* extra = FindExtra(trait);
    return extra ? extra->Food.Get() : nullptr;
}

int TraitableEntity::GetAdditionalNumber(const Trait& trait) const {
    const TraitExtra* extra = FindExtra(trait);
    return extra ? extra->Number : 0;
}

bool TraitableEntity::HasTraitThatChangesNeighbours() const {
    return std::any_of(_traits.begin(), _traits.end(), [](const auto& trait) { return trait->ChangesNeighbours(); });
}

bool TraitableEntity::AffectsNeighbours() const {
    const auto isNoticed = [](const auto& action) { return action->AffectsNeighbours(); };
    // Actions come and go with each scoring, so this answer can change while the traits stay the
    // same.
    return _affectsNeighbours || std::any_of(_currentActions.begin(), _currentActions.end(), isNoticed);
}

void TraitableEntity::AddTrait(Trait& trait) {
    // Only extends the extras. The trait is neither judged nor shown on the card until SetTraits
    // runs, so it should be added before OnCreate.
    _traitsExtra.emplace_back().Trait = trait;
}

void TraitableEntity::SwapTraits(std::vector<TraitExtra> extras) {
    _traitsExtra = std::move(extras);
    SetTraits();
    // Does nothing for a passenger without a seat, whose new traits are then first judged once it
    // is scored in one.
    ForceUpdateTraits();
    if (_peopleDresser) _peopleDresser->UpdateVisualTraits();
}

void TraitableEntity::SetTraits() {
    // Has to come first, while the gangs joined through the old traits are still listed.
    LeaveGangs();
    _traits.clear();
    _traitInfos.clear();
    _lineOfTrait.clear();
    _traitMaxScore = 0;
    _traitMinScore = 0;
    _affectsNeighbours = false;

    std::size_t angryTraits = 0;
    for (const TraitExtra& extra : _traitsExtra) {
        const Trait& trait = *extra.Trait;
        _traits.push_back(extra.Trait);
        const std::optional<TraitInfo> line = MakeCardLine(extra);
        // Keeps one entry per trait, in the same order. If the second of three traits has no card
        // line, the entries are 0, none and 1. The size is read before the line is pushed, so it
        // is that line's index.
        _lineOfTrait.push_back(line ? std::optional(_traitInfos.size()) : std::nullopt);
        if (line) _traitInfos.push_back(*line);
        _traitMaxScore += trait.MaxScore();
        _traitMinScore += trait.MinScore();
        WidenReach(trait);
        JoinGang(extra);
        if (trait.AngryTrait()) ++angryTraits;
    }
    // Integer division rounds down: of three traits one may be angry, but two are too many. A
    // single angry trait already rules sadness out, while a passenger without traits gets sad.
    _getsSad = angryTraits <= _traitsExtra.size() / 2;
}

// The first trait that reaches neighbours sets whether only back seats are meant. Later ones can
// only widen that: back seats followed by full reach gives full reach, and the opposite order
// stays full.
void TraitableEntity::WidenReach(const Trait& trait) {
    if (!_affectsNeighbours) {
        _affectsNeighbours = trait.AffectsNeighbours();
        _onlyBackSeats = trait.OnlyBackNeighbours();
    } else if (trait.AffectsNeighbours() && !trait.OnlyBackNeighbours()) {
        _onlyBackSeats = false;
    }
}

// Traits without a card line give nothing, and those without extra info just their text. For the
// rest the kind of trait decides which extra fills the line, with food as the fallback. Names are
// passed as keys to look up, numbers and flights as finished text.
std::optional<TraitInfo> TraitableEntity::MakeCardLine(const TraitExtra& extra) const {
    const Trait& trait = *extra.Trait;
    if (!trait.HasCardLine()) return std::nullopt;

    const auto about = [&trait](std::string text, bool isKey) {
        return TraitInfo{trait.TraitText(), true, isKey, std::move(text)};
    };
    if (!trait.HasExtraInfo()) return TraitInfo{trait.TraitText(), false, false, ""};
    if (trait.Is<Traits::Wedding::PersonTrait>()) return about(KeyOf(extra.Person), true);
    if (trait.Is<Traits::Wedding::FamilyTrait>()) return about(KeyOf(extra.Shape), true);
    if (trait.Is<Traits::PositionTraits::NumberTrait>()) return about(WithDigitGroups(extra.Number), false);
    if (trait.Is<Traits::Airport::FlightNumberTrait>()) return about(FlightName(), false);
    return about(KeyOf(extra.Food), true);
}

std::string TraitableEntity::FlightName() const {
    const std::vector<std::string>& flights = _currentFlightList->Value();
    // Stops count from 1 and the list from 0, so leaving at stop 3 reads entry 2.
    const int flight = GetStopDown() - 1;
    if (flight >= 0 && flight < std::ssize(flights)) return flights[static_cast<std::size_t>(flight)];
    Engine::Log::Error("The flight list has no flight for {0}, who leaves at stop {1}", GetName(), GetStopDown());
    return "";
}

void TraitableEntity::JoinGang(const TraitExtra& extra) {
    const Trait& trait = *extra.Trait;
    const bool namesAGroup = trait.HasCardLine() && trait.HasExtraInfo() && trait.Is<Traits::Wedding::FamilyTrait>();
    auto* gang = extra.Shape.As<PersonGang>();
    if (!namesAGroup || !gang) return;

    // Only a Person is entered as a member, but the gang is remembered for other entities too.
    // With several gangs, the last one becomes the shape.
    if (auto* person = dynamic_cast<Person*>(this)) gang->AddToGang(*person);
    _gangs.emplace_back(gang);
    _personShape = gang;
}

void TraitableEntity::LeaveGangs() {
    const auto* person = dynamic_cast<const Person*>(this);
    for (const Engine::Ref<PersonGang>& gang : _gangs) {
        if (person) gang->RemoveFromGang(*person);
        // A shape that did not come from one of these gangs is kept.
        if (_personShape == gang) _personShape = nullptr;
    }
    _gangs.clear();
}

// What it is doing

bool TraitableEntity::HasAction(const Actions::PersonAction& action) const {
    return Utils::Contains(_currentActions, &action);
}

void TraitableEntity::AddActions(Actions::PersonAction& action) {
    _currentActions.emplace_back(action);
}

// Scoring

bool TraitableEntity::IsUpdatingTraits() const {
    // Stays true for the rest of the frame in which the update ended, so later code in that frame
    // still sees it as ongoing.
    return _isUpdatingTraits || _updatedInFrame == Engine::Time::Frame();
}

void TraitableEntity::ResetScore() {
    // A passenger about to leave keeps its score and actions, which GoDown still has to notify.
    if (WillGoDown()) return;
    _currentActions.clear();
    _traitScore = 0;
    _minimumScoreTraits.clear();
}

void TraitableEntity::PreUpdateTraits(Seat& seat) {
    if (WillGoDown()) return;
    _isUpdatingTraits = true;
    RunPass(seat, *_preUpdateType);
}

void TraitableEntity::UpdateTraits(Seat& seat) {
    if (WillGoDown()) return;
    RunPass(seat, *_normalUpdateType);
    // Needs the failures of both passes, so it must follow the normal one.
    WithdrawSettledComplaint();
    _isUpdatingTraits = false;
    _updatedInFrame = Engine::Time::Frame();
    PersonUpdated.Fire();
}

void TraitableEntity::ForceUpdateTraits() {
    // Without a seat there is nothing to judge, and the old score stays.
    Seat* seat = OccupiedSeat();
    if (!seat) return;
    ResetScore();
    PreUpdateTraits(*seat);
    UpdateTraits(*seat);
}

// Judges just the traits of the given pass and adds to the running score, so the two passes sum up
// and ResetScore must come before them.
void TraitableEntity::RunPass(Seat& seat, const Traits::TraitType& pass) {
    for (std::size_t i = 0; i < _traits.size(); ++i) {
        Trait& trait = *_traits[i];
        if (trait.TraitType() != &pass) continue;

        // Score, completion and failure must be read before the shared asset judges another
        // passenger.
        trait.UpdateTrait(seat);
        _traitScore += trait.GetScore();
        if (const auto line = _lineOfTrait[i]) _traitInfos[*line].IsCompleted = trait.IsMet();
        if (trait.HasFailed() && trait.CanComplain()) _minimumScoreTraits.emplace_back(trait);
    }
}

void TraitableEntity::StartAutoEngine() {
    if (!GetSeat() || WillGoDown()) return;
    // If the best and worst possible totals are equal, no seat can make a difference, so the
    // passenger counts as happy. This includes one without traits.
    const bool isHappy = IsPerfectScore() || _traitMaxScore == _traitMinScore;
    _personScoredEvent->Fire(Events::PersonScore(this, isHappy ? 1 : 0));
}

// Complaints

TraitableEntity::Complaint TraitableEntity::GetComplainNotification() {
    return _minimumScoreTraits.empty() ? nullptr : Complain(*Engine::Random::Pick(_minimumScoreTraits));
}

TraitableEntity::Complaint TraitableEntity::ForceComplain() {
    // Skips the chance, the setting and the repeated CanComplain test of Complain, so a seated
    // passenger with a recorded failure gets a complaint.
    return _minimumScoreTraits.empty() ? nullptr : FireComplain(*Engine::Random::Pick(_minimumScoreTraits));
}

TraitableEntity::Complaint TraitableEntity::Complain(Trait& trait) {
    const float chance = _complainChance->Value();
    const bool isAllowed = chance != 0 && trait.CanComplain() && _canShowComplains->Value();
    // With a chance of 0.25, a draw of 0.1 complains and one of 0.6 does not.
    return isAllowed && Engine::Random::Value() < chance ? FireComplain(trait) : nullptr;
}

TraitableEntity::Complaint TraitableEntity::FireComplain(Trait& trait) {
    Seat* seat = OccupiedSeat();
    if (!seat) return nullptr;

    // The asset still describes whichever passenger it judged last.
    trait.UpdateTrait(*seat);
    _lastComplainedTrait = trait;
    _lastComplainNotification =
        std::make_shared<Events::ComplainNotificationDto>(trait.GetLocalizedText(), _dialogNotificationType, this);
    return _lastComplainNotification;
}

void TraitableEntity::WithdrawSettledComplaint() {
    // A complaint stands as long as its trait is among the current failures.
    if (!_lastComplainedTrait || Utils::Contains(_minimumScoreTraits, _lastComplainedTrait)) return;
    _lastComplainedTrait = nullptr;
    // The stored notification is cleared before the event fires, so a listener finds no stale one
    // here.
    _hideNotification->Fire(std::exchange(_lastComplainNotification, nullptr));
}

// Moving and showing

void TraitableEntity::Sit(Seat& seat) {
    MovableEntity::Sit(seat);
    _peopleRepository->AddPerson(*this);
}

void TraitableEntity::ReSit(Seat& seat) {
    // Takes a seat without entering the repository again.
    MovableEntity::Sit(seat);
}

void TraitableEntity::LeaveSeat() {
    MovableEntity::LeaveSeat();
    _currentActions.clear();
    _traitScore = 0;
    // The lines stay on the card but lose their marks, since nothing is fulfilled without a seat.
    for (TraitInfo& line : _traitInfos) line.IsCompleted = false;
    PersonUpdated.Fire();
}

void TraitableEntity::MoveTo(Engine::Vector2 position) {
    // Offsets a kid by the same amount that ShrinkToKid takes off the legs, so the two cancel out
    // at the feet.
    MovableEntity::MoveTo(IsKid() ? position + _kidOffset : position);
}

Engine::Vector2 TraitableEntity::AdjustPosition(const Seat& seat, Engine::Vector2 position) const {
    // Only standing places need the kid's offset; on other seats the position is used unchanged.
    return seat.IsStandingPlace() && IsKid() ? position + _kidOffset : position;
}

void TraitableEntity::GoDown() {
    // Runs while the seat is still held, because an action may need it, for instance to leave it
    // dirty.
    for (const auto& action : _currentActions) action->OnGoDown(*this);
    // Emptying the seat re-scores the rest of the gang, who must not be missing this member by then.
    LeaveGangs();
    MovableEntity::GoDown();
}

void TraitableEntity::Grabbed() {
    if (_peopleIdleAnim) _peopleIdleAnim->StopAnimations();
    PressTween();
}

void TraitableEntity::Standing() {
    Settle();
    // A standing passenger faces the default way, whatever its last seat demanded.
    SetMirrored(false);
}

void TraitableEntity::Seated() {
    Settle();
    PressTween();
}

void TraitableEntity::Settle() {
    if (_peopleIdleAnim) _peopleIdleAnim->StartAnimations();
    // Particles play only if the passenger has settled in a seat, not when it is put down
    // elsewhere.
    if (_particlesPlace && GetSeat()) _particlesPlace->Play();
}

void TraitableEntity::ForceFaceState(FaceState state, bool lookLeft) {
    if (_peopleDresser) _peopleDresser->SetFaceState(state);
    // Looking left adds to the flip and does not reverse it: a flipped passenger stays mirrored
    // either way.
    SetMirrored(lookLeft || Flip());
}

void TraitableEntity::DefaultFace() {
    if (_peopleDresser) _peopleDresser->DefaultFace();
    SetMirrored(Flip());
}

void TraitableEntity::MarkAchievement() {
    if (_achievementConfig) _achievementConfig->MarkAsComplete();
}

}  // namespace People
