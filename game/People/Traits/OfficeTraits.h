#pragma once

#include "game/People/PersonAction.h"
#include "game/People/Traits/NoiseTraits.h"
#include "game/People/Traits/TraitBases.h"
#include "game/Seats/SeatCharacteristic.h"

namespace People::Traits::Office {

/// Is in charge.
class Boss final : public ContentMarker {};

/// Wants no boss nearby.
class LazyWorker final : public Trait {
public:
    void UpdateTrait(Seat& seat) override;

private:
    bool _bossFound = false;
};

/// Wants a boss nearby.
class Minion final : public Trait {
public:
    void UpdateTrait(Seat& seat) override;

private:
    bool _bossFound = false;
};

/// Wants a desk with a computer.
class IWantAComputer final : public Trait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    Engine::Ref<Seats::SeatCharacteristic> _computerSeatCharacteristic;
};

/// Wants a computer, and then talks into it.
class IHaveAVideoCall final : public TalkTrait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;
    bool CanCallFrom(const Seat& seat) const;

private:
    Engine::Ref<Seats::SeatCharacteristic> _computerSeatCharacteristic;
};

/// Wants its call to work and to hear no other talk. It leaves complaining about the computer to the call.
class IHaveAVideoCall2 final : public DoesntWantLoudTalking {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;
    bool CanComplain() const override { return !_isOnlyVideoCall1 && Trait::CanComplain(); }

private:
    Engine::Ref<IHaveAVideoCall> _haveAVideoCall;
    bool _isOnlyVideoCall1 = false;
};

/// Wants one item or passenger nearby, or with `_wantToBeNextToObject` off, further away.
class IWantToBeNextToObject final : public Wedding::PersonTrait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;
    bool WantToBeNextToObject() const { return _wantToBeNextToObject; }

private:
    bool _wantToBeNextToObject = true;
};

/// Wants every other member of its gang in its third ring.
class IWantToBeWithGangTier3 final : public GangTrait {
protected:
    bool IsTogether(Seat& seat, const PersonGang& gang) override;
};

/// Wants one person beside it, and then talks.
class IWantToMeetWith final : public Wedding::PersonTrait {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateTrait(Seat& seat) override;

private:
    Engine::Ref<Actions::PersonAction> _talkingAction;
};

}  // namespace People::Traits::Office
