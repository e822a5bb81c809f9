/*
 * Scores the wishes of a sports crowd: rival fans, singing, banners and a free view. Most rules
 * scan the seats around the judged one and compare trait assets by address, since a team or a
 * banner piece is an asset of its own. Flags set while judging pick the complaint afterwards, so
 * the text must be read before the shared asset judges another seat.
 */
#include "game/People/Traits/SportStandsTraits.h"

#include "engine/Scene/Fields.h"
#include "game/People/Traits/RingScans.h"

namespace People::Traits::SportStands {
namespace {

const IHaveABannerPiece* BannerPieceIn(SeatSpan cell) {
    const TraitableEntity* holder = cell.empty() ? nullptr : cell.front()->GetTraitableEntity();
    return holder ? holder->GetTrait<IHaveABannerPiece>() : nullptr;
}

}  // namespace

void IAmAFan::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Required("singAction", _singAction);
}

void IAmAFan::UpdateTrait(Seat& seat) {
    const auto isRival = [this](const Person& person) {
        const auto* team = person.GetTrait<IAmAFan>();
        // The asset is the team, so a different address means a rival, and people without a team
        // are ignored.
        return team && team != this;
    };
    const auto isSingingRival = [&](const Person& person) { return isRival(person) && person.HasAction(*_singAction); };

    _otherFanNextToMe = AnyPerson(seat.GetTier1Seats(), isRival);
    // Skipped when a rival is already adjacent, so at most one flag is set and the nearer problem
    // picks the text.
    _otherFanSingingClose = !_otherFanNextToMe && AnyPerson(seat.GetTier2Seats(), isSingingRival);
    ScoreIf(!_otherFanNextToMe && !_otherFanSingingClose);
}

std::string IAmAFan::GetLocalizedText() const {
    return _otherFanNextToMe ? Trait::GetLocalizedText() : GetExtraText();
}

void IAmAFanSing::Describe(Engine::Fields& fields) {
    Trait::Describe(fields);
    fields.Required("singAction", _singAction);
}

void IAmAFanSing::UpdateTrait(Seat& seat) {
    const auto joinsIn = [myTeam = Me(seat).GetTrait<IAmAFan>()](const Person& person) {
        return person.GetTrait<IAmAFan>() == myTeam && person.HasTrait<IAmAFanSing>();
    };
    if (AnyPerson(seat.GetTier1Seats(), joinsIn)) Me(seat).AddActions(*_singAction);
    ScoreIf(true);
}

void IHaveABannerPiece::Describe(Engine::Fields& fields) {
    GridTrait::Describe(fields);
    fields.Optional("index", _index);
    fields.Optional("maxIndex", _maxIndex);
}

void IHaveABannerPiece::UpdateTrait(Seat& seat) {
    const bool needsRight = _index >= 0 && _index < _maxIndex;
    const bool needsLeft = _index != 0;
    // A piece with no neighbours to check never reaches `HoldsPiece`, so an old value would
    // otherwise remain.
    _someoneMissing = false;
    // With `_maxIndex` 3, piece 0 checks only for 1 on its right, piece 3 only for 2 on its left,
    // and piece 1 for both 2 and 0. A failure on the right skips the left, so `_someoneMissing`
    // describes the side that failed.
    ScoreIf((!needsRight || HoldsPiece(RightOf(seat), _index + 1)) &&
            (!needsLeft || HoldsPiece(LeftOf(seat), _index - 1)));
}

bool IHaveABannerPiece::HoldsPiece(SeatSpan cell, int index) {
    const IHaveABannerPiece* piece = BannerPieceIn(cell);
    _someoneMissing = !piece;
    return piece && piece->_index == index;
}

std::string IHaveABannerPiece::GetLocalizedText() const {
    return _someoneMissing ? Trait::GetLocalizedText() : GetExtraText();
}

void IWantToSeeTheGame::UpdateTrait(Seat& seat) {
    const auto towersOverMe = [&seat](const Seat& front) {
        return front.GetPerson() && front.IsStandingPlace() && !seat.IsStandingPlace();
    };
    ScoreIf(!AnyPersonWith<IHaveABannerPiece>(InFrontOf(seat)) && !AnySeat(InFrontOf(seat), towersOverMe));
}

}  // namespace People::Traits::SportStands
