#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Events/NotificationDto.h"
#include "game/People/IPerson.h"
#include "game/People/MovableEntity.h"
#include "game/People/TraitExtra.h"
#include "game/People/Traits/Trait.h"

namespace Achievements {
class AchievementConfig;
}
namespace Events {
class BoolVariable;
class FloatVariable;
class IntVariable;
class StringListVariable;
}  // namespace Events

namespace People {

enum class FaceState;
class PeopleDresser;
class PeopleIdleAnim;
class PeopleRepository;
class PersonGang;
namespace Actions {
class PersonAction;
}

/// A passenger, or an object with a face: it has traits, the score they add up to, and complaints about the rest.
class TraitableEntity : public MovableEntity, public IPerson {
public:
    using Trait = Traits::Trait;
    using Complaint = std::shared_ptr<Events::ComplainNotificationDto>;

    /// After every scoring, and on leaving a seat.
    Engine::Signal<> PersonUpdated;

    void Describe(Engine::Fields& fields) override;

    // Who it is

    int GetAge() const { return _age; }
    bool IsKid() const;
    const PersonShape* GetShape() const { return _personShape.Get(); }
    int GetStopDown() const;
    /// The point over the head at which bubbles anchor.
    Engine::Vector2 ScorePosition() const { return _scorePosition->Position(); }
    void SetNameAndAge(std::string name, int age);
    /// The stop at which it boards; set before the entity is created.
    void SetInitStop(int stop) { _stopIn = stop; }

    // Its traits

    const std::vector<Engine::Ref<Trait>>& GetTraits() const { return _traits; }
    bool HasTrait(const Trait& asset) const;

    template <class T>
    bool HasTrait() const {
        return GetTrait<T>() != nullptr;
    }

    /// The first trait that is a `T`, or none.
    template <class T>
    T* GetTrait() const {
        for (const auto& trait : _traits) {
            if (trait->Is<T>()) return static_cast<T*>(trait.Get());
        }
        return nullptr;
    }

    template <class T>
    Engine::PooledVector<const TraitExtra*> GetTraitsExtra() const {
        Engine::PooledVector<const TraitExtra*> found;
        for (const TraitExtra& extra : _traitsExtra) {
            if (extra.Trait->Is<T>()) found.push_back(&extra);
        }
        return found;
    }

    /// What the trait is about for this passenger; none, empty or 0 when it does not have the trait.
    MovableEntity* GetAdditionalEntity(const Trait& trait) const;
    std::span<const Engine::Ref<MovableEntity>> GetAdditionalMovableEntities(const Trait& trait) const;
    PersonShape* GetAdditionalShape(const Trait& trait) const;
    const Seats::Food* GetAdditionalFood(const Trait& trait) const;
    int GetAdditionalNumber(const Trait& trait) const;

    /// The lines of its card.
    const std::vector<TraitInfo>& TraitInfos() const { return _traitInfos; }
    bool HasTraitThatChangesNeighbours() const;
    bool AffectsNeighbours() const;
    bool AffectsOnlyBackSeats() const { return _onlyBackSeats; }
    /// Sad rather than angry, when unhappy.
    bool GetsSad() const { return _getsSad; }

    /// Takes effect when the traits are next set.
    void AddTrait(Trait& trait);
    void SetTraits();
    void SwapTraits(std::vector<TraitExtra> extras);

    // What it is doing; traits decide that anew at every scoring

    const std::vector<Engine::Ref<Actions::PersonAction>>& GetActions() const { return _currentActions; }
    bool HasAction(const Actions::PersonAction& action) const;
    void AddActions(Actions::PersonAction& action);

    // Scoring. A passenger that is getting off keeps the score it had.

    bool IsPerfectScore() const { return _traitScore == _traitMaxScore; }
    /// From the start of a scoring to the end of that frame.
    bool IsUpdatingTraits() const;
    void ResetScore();
    void PreUpdateTraits(Seat& seat);
    void UpdateTraits(Seat& seat);
    /// The three passes for this passenger alone, without complaints. Does nothing while it has no seat.
    void ForceUpdateTraits();

    // Complaints. Each answers a record for the caller to fire, or none.

    /// About one unmet wish, if the player's setting and the moment allow it.
    Complaint GetComplainNotification();
    /// About one unmet wish, whatever the setting.
    Complaint ForceComplain();

    // Moving and showing

    void Sit(Seat& seat) override;
    /// Goes back to the seat's anchor, which has moved.
    void ReSit(Seat& seat);
    void LeaveSeat() override;
    void MoveTo(Engine::Vector2 position) override;
    void GoDown() override;
    virtual void Dance() {}
    virtual void StopDance() {}
    void ForceFaceState(FaceState state, bool lookLeft);
    void DefaultFace();
    void MarkAchievement();

protected:
    void OnCreate() override;
    void OnDestroy() override;

    void Grabbed() override;
    void Standing() override;
    void Seated() override;
    Engine::Vector2 AdjustPosition(const Seat& seat, Engine::Vector2 position) const override;

    Engine::Vector2 _kidOffset{0, -0.2F};

private:
    const TraitExtra* FindExtra(const Trait& trait) const;
    std::optional<TraitInfo> MakeCardLine(const TraitExtra& extra) const;
    std::string FlightName() const;
    /// Adds the trait to what the hover display shows.
    void WidenReach(const Trait& trait);
    void JoinGang(const TraitExtra& extra);
    void LeaveGangs();
    void AddToMaxScore();

    void RunPass(Seat& seat, const Traits::TraitType& pass);
    Complaint Complain(Trait& trait);
    Complaint FireComplain(Trait& trait);
    void WithdrawSettledComplaint();
    /// Reports this stop's verdict.
    void StartAutoEngine();
    void Settle();

    std::vector<TraitExtra> _traitsExtra;
    int _age = 30;
    int _stopIn = 0;
    int _maxPossibleScore = 100;
    Engine::Ref<PersonShape> _personShape;
    Engine::Ref<Achievements::AchievementConfig> _achievementConfig;

    Engine::Ref<Traits::TraitType> _preUpdateType;
    Engine::Ref<Traits::TraitType> _normalUpdateType;
    Engine::Ref<PeopleRepository> _peopleRepository;
    Engine::Ref<Events::IntVariable> _maxKidsAge;
    Engine::Ref<Events::IntVariable> _maxScore;
    Engine::Ref<Events::StringListVariable> _currentFlightList;
    Engine::Ref<Events::BaseEvent> _completeRound;
    Engine::Ref<Events::PersonScoredEvent> _personScoredEvent;
    Engine::Ref<Events::FloatVariable> _complainChance;
    Engine::Ref<Events::BoolVariable> _canShowComplains;
    Engine::Ref<Notifications::NotificationType> _dialogNotificationType;
    Engine::Ref<Events::NotificationEvent> _hideNotification;

    Engine::Ref<Engine::SceneObject> _scorePosition;
    Engine::Ref<Engine::ParticleSystem> _particlesPlace;
    Engine::Ref<PeopleIdleAnim> _peopleIdleAnim;
    Engine::Ref<PeopleDresser> _peopleDresser;

    // Derived from `_traitsExtra` by `SetTraits`.
    std::vector<Engine::Ref<Trait>> _traits;
    std::vector<TraitInfo> _traitInfos;
    std::vector<std::optional<std::size_t>> _lineOfTrait;  ///< For each of `_traits`, its place in `_traitInfos`.
    std::vector<Engine::Ref<PersonGang>> _gangs;
    int _traitMaxScore = 0;
    int _traitMinScore = 0;
    bool _affectsNeighbours = false;
    bool _onlyBackSeats = false;
    bool _getsSad = false;

    // The result of the latest scoring.
    int _traitScore = 0;
    std::vector<Engine::Ref<Actions::PersonAction>> _currentActions;
    std::vector<Engine::Ref<Trait>> _minimumScoreTraits;
    bool _isUpdatingTraits = false;
    std::optional<int> _updatedInFrame;
    Engine::Ref<Trait> _lastComplainedTrait;
    Complaint _lastComplainNotification;
};

}  // namespace People
