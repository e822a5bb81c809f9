/*
 * Turns the short description of those who board at a stop into scene objects. `AddBoarders`
 * checks each name, has `BoarderObject` build a template with its parameters and components, and
 * writes the result into the draft under the stop. The smaller functions each translate one part
 * of a boarder, such as its kind, wishes or seat. Wishes are looked up in the asset store, because
 * the trait itself decides which field its argument belongs in. Derived nodes take over the place
 * of the node they came from, so that a failure can point at it.
 */
#include "game/Authoring/Boarders.h"

#include "engine/Core/Format.h"
#include "engine/Data/AssetStore.h"
#include "game/Authoring/SeatMap.h"
#include "game/People/Traits/TraitBases.h"

namespace Authoring {

using Engine::Format;
using Engine::Node;

namespace {

struct Kind {
    std::string_view name;
    const char* component;
    const char* lookParameter;
};

constexpr std::array Kinds{Kind{"passenger", "Person", "species"}, Kind{"exhibit", "MovableObjectWithFace", "look"},
                           Kind{"item", "MovableObject", "look"}, Kind{"plate", "MovableObject", "look"}};

// A boarder without a kind is a passenger, the first entry. The result refers into `Kinds` itself,
// which `BoarderObject` relies on when it compares addresses.
const Kind& KindOf(const Node& boarder) {
    const Node* name = boarder.Find("kind");
    if (!name) return Kinds.front();
    const auto* kind = std::ranges::find(Kinds, name->Text(), &Kind::name);
    if (kind == Kinds.end()) name->Fail(Format("'{0}' is no kind of boarder", name->Text()));
    return *kind;
}

Node InFolder(const char* folder, const Node& name) {
    return Node(Format("{0}/{1}", folder, name.Text())).At(name.GetPlace());
}

/// The field of a trait's record that holds what the wish is about, and its value; no field for a plain wish.
Node::Entry Subject(const People::Traits::Trait& trait, const Node& argument) {
    using namespace People::Traits;
    // A missing argument is passed on as null rather than put through `InFolder`, so that
    // `TraitRecord` can tell that it is missing.
    const bool given = !argument.IsNull();
    if (trait.Is<Wedding::PersonTrait>()) return {"person", argument};
    if (trait.Is<MovableEntityTrait>()) return {"movableEntities", argument};
    if (trait.Is<PositionTraits::NumberTrait>()) return {"number", argument};
    if (trait.Is<Wedding::FamilyTrait>()) return {"shape", given ? InFolder("shapes", argument) : argument};
    if (trait.Is<Wedding::FoodTrait>()) return {"food", given ? InFolder("foods", argument) : argument};
    return {"", Node()};
}

/// A wish is a trait's key, or a map from that key to what it is about.
Node TraitRecord(const Node& wish) {
    // Two keys in one map would leave it open which of them is the trait; an empty map has none.
    if (wish.IsMap() && wish.Entries().size() != 1) wish.Fail("write each wish in braces of its own");
    const Node key = wish.IsMap() ? Node(wish.Entries().front().first).At(wish.GetPlace()) : wish;
    const Node argument = wish.IsMap() ? wish.Entries().front().second : Node();

    const Node trait = InFolder("traits", key);
    const auto [field, value] =
        Subject(Engine::Global<Engine::AssetStore>().Get<People::Traits::Trait>(trait), argument);
    // The two must agree: a trait with a subject needs an argument, and a plain one must not have
    // any. A plain trait passes as a bare key but fails, with the first message, as a map with a
    // value.
    if (field.empty() != argument.IsNull()) {
        wish.Fail(
            Format(field.empty() ? "'{0}' is not about anything" : "'{0}' must say what it is about", key.Text()));
    }
    return field.empty() ? Node::Map({{"trait", trait}}) : Node::Map({{"trait", trait}, {field, value}});
}

Node TraitRecords(const Node& wishes) {
    Node records = Node::List();
    for (const Node& wish : wishes.Items()) records.Append(TraitRecord(wish));
    return records;
}

Node Parameters(const Node& boarder, const Kind& kind) {
    Node parameters = Node::Map();
    if (boarder.Find("look")) parameters.Set(kind.lookParameter, boarder["look"]);
    for (const char* name : {"outfit", "accessory", "prop", "food"}) {
        if (boarder.Find(name)) parameters.Set(name, boarder[name]);
    }
    return parameters;
}

Node EntityFields(const Node& boarder) {
    // A label replaces the name in this field alone; the object's path and the stop's list still
    // use `name`.
    Node fields =
        Node::Map({{"name", boarder.Find("label") ? boarder["label"] : boarder["name"]}}).At(boarder.GetPlace());
    if (boarder.Find("age")) fields.Set("age", boarder["age"]);
    if (boarder.Find("owner")) fields.Set("owner", boarder["owner"]);
    if (boarder.Find("wishes")) fields.Set("traitsExtra", TraitRecords(boarder["wishes"]));
    if (boarder.Find("fixed")) fields.Set("canBeMoved", !boarder["fixed"].AsBool());
    if (boarder.Find("shape")) fields.Set("personShape", InFolder("shapes", boarder["shape"]));
    if (boarder.Find("achievement")) fields.Set("achievementConfig", InFolder("achievements", boarder["achievement"]));
    return fields;
}

// Turns [2, 3] into "r2c3", the name that `AddSeats` gives the seat, so row and column count from
// zero here too.
Node StartingSeat(const Node& cell) {
    if (cell.Items().size() != 2) cell.Fail("expected [row, column]");
    const Node seat = Node(SeatName(cell.Items()[0].AsInt(), cell.Items()[1].AsInt())).At(cell.GetPlace());
    return Node::Map({{"movableEntity", "."}, {"seat", seat}, {"peopleQueue", "seating/people-queue"}});
}

Node TraitSwaps(const Node& changes) {
    Node swaps = Node::List();
    for (const auto& [stop, wishes] : changes.Entries()) {
        swaps.Append(Node::Map({{"stop", Node(stop).At(wishes.GetPlace())}, {"traitExtras", TraitRecords(wishes)}}));
    }
    return Node::Map({{"traitsAndStop", swaps}, {"currentStop", "variables/current-stop"}, {"traitableEntity", "."}});
}

/// Gives a passenger one of the smiles and dances; by its name, so that it has the same in every level.
void AddHabits(Node& passenger, const std::string& name) {
    constexpr std::size_t Variants = 3;
    // For "Anna", 'A' is 65 and 65 % 3 + 1 gives Happy03; the length 4 gives Dance02. The cast
    // keeps the result for letters outside ASCII the same whether or not char is signed. The name
    // must not be empty, which `AddBoarders` has checked by now.
    const std::size_t smile = static_cast<unsigned char>(name.front()) % Variants + 1;
    const std::size_t dance = name.size() % Variants + 1;
    // Taken out, extended and put back, so that the fields from `EntityFields` stay beside the
    // dance.
    Node person = passenger["Person"];
    person.Set("selectedDance", Format("Dance0{0}", dance));
    passenger.Set("Person", person);
    passenger.Set("PeopleDresser", Node::Map({{"happyChosen", Format("Happy0{0}", smile)}}));
}

Node BoarderObject(const Node& boarder) {
    RejectUnknownKeys(boarder, {"name", "kind", "label", "look", "outfit", "accessory", "prop", "food", "age", "leaves",
                                "wishes", "changes", "seat", "fixed", "shape", "owner", "achievement"});
    const Kind& kind = KindOf(boarder);
    Node object = Node::Map({{"template", Format("people/{0}", kind.name)},
                             {"with", Parameters(boarder, kind)},
                             {kind.component, EntityFields(boarder)}});
    if (&kind == &Kinds.front()) AddHabits(object, boarder["name"].Text());
    if (boarder.Find("leaves")) object.Set("PersonGoDown", Node::Map({{"stopDown", boarder["leaves"]}}));
    if (boarder.Find("seat")) object.Set("SetSeatOnStart", StartingSeat(boarder["seat"]));
    if (boarder.Find("changes")) object.Set("SwapTraitsOnStop", TraitSwaps(boarder["changes"]));
    return object;
}

}  // namespace

void AddBoarders(SceneDraft& scene, const std::string& stop, const Node& boarders) {
    Node names = Node::List();
    for (const Node& boarder : boarders.Items()) {
        const Node& name = boarder.Get("name");
        if (name.Text().empty()) name.Fail("a boarder needs a name");
        // A second boarder of the same name would land on the same path and override the first
        // instead of joining it.
        if (std::ranges::count(names.Items(), name.Text(), &Node::Text) > 0)
            name.Fail(Format("'{0}' boards twice", name.Text()));
        scene.Override(stop + "/" + name.Text(), BoarderObject(boarder));
        names.Append(name);
    }
    // Written once all boarders are in, with bare names in the order of the file.
    scene.SetField(stop, "BusStop", "peopleAtStop", names);
}

}  // namespace Authoring
