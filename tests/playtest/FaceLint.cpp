#include "tests/playtest/FaceLint.h"

#include <array>

#include "engine/Data/AssetStore.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Fields.h"
#include "game/MovePerson/MovePeopleMode.h"
#include "game/Seats/Seat.h"

namespace Playtest {

using namespace Engine;
using People::MovableEntity;

namespace {

/// From the middle of a grown-up's head: the nose, the forehead, the chin and both cheeks.
constexpr std::array<Vector2, 5> Features{{{0, 0}, {0, 0.22F}, {0, -0.2F}, {-0.26F, -0.08F}, {0.26F, -0.08F}}};

std::string PlaceOf(const MovableEntity& rider) {
    return rider.GetSeat() ? rider.GetSeat()->Owner().Name() : "the waiting area";
}

}  // namespace

void LintFaces(Findings& findings, const std::vector<MovableEntity*>& riders) {
    auto& mode = GetAsset<MovePerson::MovePeopleMode>("pointer/move-people");
    const LayerMask layers = *FindField<LayerMask>(mode, "personLayerMask");
    // A finger always searches as widely as a mouse that is already on someone.
    const std::array radii{*FindField<float>(mode, "peopleRadiusNonHovered"),
                           *FindField<float>(mode, "peopleRadiusHovered")};
    for (const MovableEntity* rider : riders) {
        const SceneObject* head = rider->Owner().Find("Rig/Pose/Body/Head");
        if (!head) continue;
        for (const Vector2 feature : Features) {
            for (const float radius : radii) {
                const auto* found =
                    Physics::FindNearest<MovableEntity>(head->LocalToWorld().Point(feature), radius, layers);
                if (found == rider) continue;
                findings.Add("pointing at a face in {0} picks {1}", PlaceOf(*rider),
                             found ? PlaceOf(*found) : "nobody");
            }
        }
    }
}

}  // namespace Playtest
