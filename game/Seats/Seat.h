#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Core/Signal.h"
#include "engine/Motion/Tween.h"
#include "engine/Scene/SceneObject.h"
#include "game/Events/NotificationDto.h"
#include "game/Seats/SeatCharacteristic.h"
#include "game/Seats/SeatList.h"
#include "game/Seats/SeatType.h"

namespace Engine {
class Template;
}
namespace Events {
class BoolVariable;
}
namespace MidProgress {
class MidProgressSeatLoader;
}
namespace MovePerson {
class PeopleQueue;
}
namespace People {
class MovableEntity;
class Person;
class PersonShape;
class TraitableEntity;
}  // namespace People
namespace Render {
class ApplyColorAsset;
class ColorAsset;
}  // namespace Render
namespace Seats {
class Food;
class SeatFood;
class SeatRepository;
class SeatUpdater;
}  // namespace Seats

/// One place for one occupant, with all that wishes look at: its kind, its three rings of neighbours, its cell of
/// the grid, its food. Every change of occupant re-scores the neighbourhood.
class Seat final : public Engine::Component {
public:
    /// After every fill and every empty, once the neighbourhood has been re-scored.
    Engine::Signal<Seat&> OnSeatUpdated;

    void Describe(Engine::Fields& fields) override;

    // The place

    Engine::Vector2 SeatPosition() const { return _personPosition->Position(); }
    Engine::Vector2 ArrowPosition() const { return _arrowPosition->Position(); }
    const Seats::SeatType* SeatType() const { return _seatType.Get(); }
    bool IsStandingPlace() const { return _seatType->IsStandingSeat(); }
    bool IsWindowSeat() const { return _isWindowSeat; }
    bool IsAisleSeat() const { return _isAisleSeat; }
    bool IsSpecialSeat() const { return _isSpecialSeat; }
    /// Names the seat in a saved level.
    int GetSeatID() const;
    /// Moves the anchors to these local positions and the occupant with them. The caller re-scores.
    void ChangeSeatType(Seats::SeatType& type, Engine::Vector2 personPosition, Engine::Vector2 arrowPosition);

    /// Row 0 is the back row and column 0 the leftmost.
    int Row() const { return _row; }
    int Column() const { return _column; }
    void SetRowAndColumn(int column, int row);

    // The neighbours

    const SeatList& GetTier1Seats() const { return _tier1Seats; }
    const SeatList& GetTier2Seats() const { return _tier2Seats; }
    const SeatList& GetTier3Seats() const { return _tier3Seats; }
    /// The three rings as they were at creation, each seat once, and then this seat.
    const SeatList& GetAllSeats() const { return _allSeats; }
    void AddTier1Seat(Seat& seat) { _tier1Seats.emplace_back(seat); }
    void AddTier2Seat(Seat& seat) { _tier2Seats.emplace_back(seat); }
    void AddTier3Seat(Seat& seat) { _tier3Seats.emplace_back(seat); }

    // The occupant; a view of the wrong class is none

    bool IsFilled() const { return static_cast<bool>(_entity); }
    People::MovableEntity* GetEntity() const { return _entity.Get(); }
    People::TraitableEntity* GetTraitableEntity() const { return _traitableEntity.Get(); }
    People::Person* GetPerson() const { return _person.Get(); }
    const People::PersonShape* GetShape() const;

    /// The caller has taken the entity out of its previous seat.
    void FillSeat(People::MovableEntity& person);
    void EmptySeat();
    /// Seats a waiting entity without a sound. It keeps waiting if the seat is taken.
    void FillFromQueue(People::MovableEntity& entity, MovePerson::PeopleQueue& queue);

    // Scoring

    /// Re-scores every seat whose verdict can depend on this one.
    void UpdateNeighbours();
    void ResetSeat();
    void PreUpdateSeat();
    void UpdateSeat();
    std::shared_ptr<Events::ComplainNotificationDto> ComplainSeat();

    // What comes and goes during a level

    void AddSeatCharacteristic(Seats::SeatCharacteristic& characteristic);
    void RemoveSeatCharacteristic(const Seats::SeatCharacteristic& characteristic);
    bool HasSeatCharacteristic(const Seats::SeatCharacteristic& characteristic) const;

    template <class T>
    bool HasSeatCharacteristic() const {
        const auto isOfType = [](const auto& attached) { return attached.template As<T>() != nullptr; };
        return std::any_of(_seatCharacteristics.begin(), _seatCharacteristics.end(), isOfType);
    }

    template <class T>
    std::vector<T*> GetCharacteristicsOfType() const {
        std::vector<T*> found;
        for (const auto& attached : _seatCharacteristics) {
            if (T* typed = attached.As<T>()) found.push_back(typed);
        }
        return found;
    }

    const Seats::Food* GetFood() const { return _food.Get(); }
    /// A plate feeds its own seat and the first ring.
    void SetFood(Engine::Ref<Seats::Food> food);
    void RemoveFood();

    bool IsDirty() const { return _isDirty; }
    /// For the rest of the level. Either template may be none.
    void SetDirty(const Engine::Template* dirtyObject, const Engine::Template* standingDirty);

    // The hover display

    /// Colours this seat, and the rings that a held passenger would reach.
    void Hover(bool affectsNeighbours, bool onlyBackSeats);
    void UnHover();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    enum class Tier { Own, First, Second };

    Engine::Routine SeatDefaultPerson();
    void SetOccupant(People::MovableEntity* entity);
    void SetFoodInternal(Engine::Ref<Seats::Food> food) { _food = food; }
    void RemoveFoodInternal() { _food = nullptr; }
    void DisplayHover(Tier tier);
    void HideHover(Tier tier);
    void ShowRingPattern(bool shown);

    Engine::Ref<People::MovableEntity> _defaultPerson;
    Engine::Ref<Engine::SceneObject> _personPosition;
    Engine::Ref<Engine::SceneObject> _arrowPosition;
    Engine::Ref<Seats::SeatType> _seatType;
    bool _isWindowSeat = false;
    bool _isAisleSeat = false;
    bool _isSpecialSeat = false;
    SeatList _tier1Seats;
    SeatList _tier2Seats;
    SeatList _tier3Seats;
    Engine::Ref<Seats::SeatFood> _seatFood;
    Engine::Ref<Engine::SceneObject> _dirtyParent;
    Engine::Ref<Engine::SceneObject> _dirtyStandingParent;
    Engine::Ref<MidProgress::MidProgressSeatLoader> _midProgressSeatLoader;

    Engine::Ref<Seats::SeatUpdater> _seatUpdater;
    Engine::Ref<Seats::SeatRepository> _seatRepository;
    Engine::Ref<MovePerson::PeopleQueue> _peopleQueue;
    Engine::Ref<Events::BoolVariable> _canShowComplains;

    std::vector<Engine::Ref<Render::ApplyColorAsset>> _applyColorAsset;
    std::vector<Engine::Ref<Render::ColorAsset>> _tierColorAsset;
    Engine::Ref<Render::ColorAsset> _defaultColorAsset;
    std::vector<Engine::Ref<Engine::SceneObject>> _hoverPatternObjects;
    Engine::Ref<Engine::SceneObject> _highlightTransform;
    Engine::Vector2 _moveHighlightEndPosition{0.07F, 0.07F};
    float _moveHighlightTweenerDuration = 0.3F;
    Engine::Vector2 _highlightOriginalPosition;
    Engine::Tween _moveHighlightTweener;
    bool _hover = false;

    // The occupant is cast once, when it sits down, because every ring scan asks for it.
    Engine::Ref<People::MovableEntity> _entity;
    Engine::Ref<People::TraitableEntity> _traitableEntity;
    Engine::Ref<People::Person> _person;
    SeatList _allSeats;
    SeatList _seatsToUpdate;  ///< Kept between re-scores, so that they allocate nothing.
    std::vector<Engine::Ref<Seats::SeatCharacteristic>> _seatCharacteristics;
    Engine::Ref<Seats::Food> _food;
    int _row = 0;
    int _column = 0;
    bool _isDirty = false;
};
