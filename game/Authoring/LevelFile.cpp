/*
 * Expands a short level file into the full description of a scene. `WithVenueDefaults` first lays
 * the level's keys over those of its venue; `ExpandLevel` then opens a `SceneDraft` from the scene
 * template and lets each helper add its part. Seats come before the luggage floor, which hangs
 * under them, and stops before the level script, which lists them by name. The level's own objects
 * go over what has been built, and save ids come last, once the objects are in place.
 */
#include "game/Authoring/LevelFile.h"

#include "engine/Core/Format.h"
#include "engine/Data/Yaml.h"
#include "game/Authoring/Boarders.h"
#include "game/Authoring/DialogScript.h"
#include "game/Authoring/Luggage.h"
#include "game/Authoring/SaveIds.h"
#include "game/Authoring/SceneDraft.h"
#include "game/Authoring/SeatMap.h"

namespace Authoring {

using Engine::Node;

namespace {

// Counts from zero. `AddStop` and `ConnectScript` both take the name from here and must pass the
// same index for the same stop.
std::string StopName(int index) {
    return Engine::Format("Stop {0}", index);
}

void AddDialogs(SceneDraft& scene, const std::string& stop, const Node& dialogs) {
    RejectUnknownKeys(dialogs, {"arrive", "complete", "leave"});
    for (const auto& [moment, field] : {std::pair{"arrive", "openDoorDialog"},
                                        {"complete", "confirmButtonPressedDialog"},
                                        {"leave", "peopleAboutToLeaveDialog"}}) {
        if (!dialogs.Find(moment)) continue;
        // Outside the stop, which is switched off as the vehicle drives on.
        const std::string runner = stop + " " + moment;
        scene.Override(runner, Node::Map({{"template", "level/dialog"}}));
        scene.SetField(runner, "SceneDialogGraph", "graph", ExpandDialog(dialogs[moment]));
        scene.SetField(stop, "BusStop", field, runner);
    }
}

void AddStop(SceneDraft& scene, const Node& level, int index) {
    const Node& stop = level["stops"].Items()[index];
    RejectUnknownKeys(stop, {"boarding", "dialogs", "distance", "backgrounds", "blocks"});
    const std::string name = StopName(index);
    scene.Override(name, level.Get("stop"));
    AddBoarders(scene, name, stop["boarding"]);
    AddDialogs(scene, name, stop["dialogs"]);
    // Blocks alone are enough to enter, so that `Get` is asked for the platform they stand on
    // instead of the blocks being passed over.
    if (level.Find("platform") || stop.Find("blocks")) AddPlatform(scene, name, level.Get("platform"), stop["blocks"]);
}

Node RouteEntry(const Node& stop, int index) {
    // Used from the second stop on; without a distance of its own, the first stop gets 0.
    constexpr int DefaultDistance = 5;
    Node backgrounds = Node::List();
    for (const auto& [position, prefab] : stop["backgrounds"].Entries()) {
        backgrounds.Append(Node::Map({{"position", position}, {"prefab", prefab}}));
    }
    return Node::Map({{"busStop", StopName(index)},
                      {"distance", stop.Find("distance") ? stop["distance"] : Node(index == 0 ? 0 : DefaultDistance)},
                      {"customBackgrounds", backgrounds}});
}

/// Hands the stops to whichever level script the venue's scene has.
void ConnectScript(SceneDraft& scene, const Node& stops) {
    Node route = Node::List();
    Node names = Node::List();
    for (int index = 0; const Node& stop : stops.Items()) {
        // Both lines must use the same number, so the increment waits until the second.
        names.Append(StopName(index));
        route.Append(RouteEntry(stop, index++));
    }
    // The first kind of script found is the only one connected. Distances and backgrounds reach a
    // `BusLine` alone; the others get bare stop names.
    if (const auto line = scene.FindComponent("BusLine")) {
        scene.SetField(*line, "BusLine", "busStops", route);
    } else if (const auto rounds = scene.FindComponent("MultipleStopSameSpotLevel")) {
        scene.SetField(*rounds, "MultipleStopSameSpotLevel", "busStops", names);
    } else if (const auto single = scene.FindComponent("SingleStopLevel")) {
        if (stops.Items().size() > 1) stops.Fail("this venue has only one round");
        scene.SetField(*single, "SingleStopLevel", "busStop", StopName(0));
    } else {
        stops.Fail("the venue's scene has no level script");
    }
}

/// What Nat and Alexis say over the result.
void SetRemarks(SceneDraft& scene, const Node& remarks) {
    for (const char* speaker : {"Nat", "Alexis"}) {
        // The bubble may lie deeper in the scene, so its path is looked up. Remarks of "Beach"
        // give Nat the key "LevelEnd.Beach.Nat".
        const std::string words = scene.Resolve(Engine::Format("{0}Says/Bubble/Words", speaker), remarks);
        scene.SetField(words, "LocalizedText", "localizeKey",
                       Engine::Format("LevelEnd.{0}.{1}", remarks.Text(), speaker));
    }
}

/// A map keeps those of the venue's keys that the level leaves out; anything else is replaced whole.
Node Overlaid(Node venueValue, const Node& levelValue) {
    // Goes one level deep: a venue's {A: x, B: y} under a level's {B: z} becomes {A: x, B: z},
    // with B replaced whole even if y and z are maps.
    if (!venueValue.IsMap() || !levelValue.IsMap()) return levelValue;
    for (const auto& [key, value] : levelValue.Entries()) venueValue.Set(key, value);
    return venueValue;
}

}  // namespace

Node WithVenueDefaults(const Node& level) {
    const Node& venue = level.Get("venue");
    if (std::ranges::count(Engine::ListContent("venues"), venue.Text()) == 0) {
        venue.Fail(Engine::Format("there is no venue '{0}'", venue.Text()));
    }
    Node merged = Engine::LoadYaml(Engine::ContentFile("venues", venue.Text())).At(level.GetPlace());
    for (const auto& [key, value] : level.Entries()) merged.Set(key, Overlaid(merged[key], value));
    return merged;
}

Node ExpandLevel(const Node& file) {
    const Node level = WithVenueDefaults(file);
    RejectUnknownKeys(level, {"venue", "scene", "with", "seats", "columns", "rows", "legend", "rings", "rescore",
                              "stop", "stops", "floor", "platform", "remarks", "objects"});
    const Node& stops = level.Get("stops");
    // `ConnectScript` may name stop 0 without looking, so there has to be one.
    if (stops.Items().empty()) stops.Fail("a level needs a stop");

    SceneDraft scene(Node::Map({{"template", level.Get("scene")}, {"with", level["with"]}}));
    // If the scene has no "Seats" yet, the plain name comes back and `AddSeats` creates it at the
    // top.
    const std::string seats = scene.Resolve("Seats", level["scene"]);
    AddSeats(scene, seats, level);
    if (const Node* floor = level.Find("floor")) AddFloor(scene, seats, *floor);
    for (int index = 0; index < std::ssize(stops.Items()); ++index) AddStop(scene, level, index);
    ConnectScript(scene, stops);
    if (const Node* remarks = level.Find("remarks")) SetRemarks(scene, *remarks);
    // Each path is resolved in the draft as it then stands, so an entry can reach objects that the
    // stops or an earlier entry added.
    for (const auto& [path, object] : level["objects"].Entries()) scene.Override(scene.Resolve(path, object), object);
    AssignSaveIds(scene, level);
    return scene.Description();
}

}  // namespace Authoring
