/*
 * Scores pupils by their neighbours and teachers by the whole grid. The teacher rules read scores
 * and actions that other entities already hold, so those must be updated first for a current
 * answer.
 */
#include "game/People/Traits/SchoolTraits.h"

#include "game/People/Traits/RingScans.h"

namespace People::Traits::School {

void StudentNeedsHelp::UpdateTrait(Seat& seat) {
    ScoreIf(AnyEntityWith<StudentHelpOthers>(seat.GetTier1Seats()));
}

void StudentDoesntWantHelp::UpdateTrait(Seat& seat) {
    ScoreIf(!AnyEntityWith<StudentHelpOthers>(seat.GetTier1Seats()));
}

void StudentDoesntWantCopying::UpdateTrait(Seat& seat) {
    ScoreIf(!AnyEntityWith<StudentWantsToCopy>(seat.GetTier1Seats()));
}

void StudentTalk::UpdateTrait(Seat& seat) {
    // Two such pupils side by side each find the other, so both talk and both fail.
    const bool isTempted = AnyPersonWith<StudentTalk>(seat.GetTier1Seats());
    if (isTempted) Me(seat).AddActions(Talking());
    ScoreIf(!isTempted);
}

void StudentHasACrushOn::UpdateTrait(Seat& seat) {
    const MovableEntity* crush = RequireOther(seat);
    if (!crush) return ScoreNothing();
    // An empty first ring settles the matter before the scan, so a crush in the second ring does
    // not count there.
    ScoreIf(seat.GetTier1Seats().empty() || !Holds(Nearby(seat), crush));
}

void TeacherConcentrate::UpdateTrait(Seat& /*seat*/) {
    ScoreIf(!AnyEntity(WholeGrid(), [](const TraitableEntity& pupil) { return !pupil.IsPerfectScore(); }));
}

void TeacherTalk::UpdateTrait(Seat& /*seat*/) {
    ScoreIf(!AnyEntity(WholeGrid(), [this](const TraitableEntity& pupil) { return pupil.HasAction(Talking()); }));
}

}  // namespace People::Traits::School
