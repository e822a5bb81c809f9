/*
 * Holds the rules for every wish as small seat maps with the expected mood written beside each
 * passenger. A parameterized test builds each map in both seating orders, works out each noted
 * passenger's mood and compares it with the note. Further tests go through the trait assets
 * themselves, to make sure that each kind of rule occurs in the tables and that its texts exist in
 * three languages. The rest cover the wording of complaints and wishes whose target is missing or
 * destroyed.
 */
#include <set>
#include <typeindex>

#include <gmock/gmock.h>

#include "engine/Data/Yaml.h"
#include "game/Seats/SeatObjects/Speaker.h"
#include "game/Services/Localization/LocalizationUtility.h"
#include "game/Utils/Lists.h"
#include "tests/Fixtures/SeatMap.h"
#include "tests/Fixtures/SharedAssets.h"

namespace {

using Engine::GetAsset;
using People::Traits::Trait;
using Testing::SeatMap;

/// Seat maps whose notes say how a passenger should feel:
/// `:)` happy, `:(` complains, `:/` complains of the trait's second kind of failure, `:|` unhappy but silent.
struct Family {
    const char* name;
    // Spaces separate places, a dot is an empty seat and a slash starts a new row. Words joined by
    // commas belong to one occupant, an equals sign gives a wish its target, and what follows @
    // describes the seat. In "aisle@aisle:) aisle:( aisle@standing:/" three passengers share a
    // wish: the first has an aisle seat and is happy, the second has a plain seat and complains,
    // and the third stands and gives the other kind of complaint.
    std::vector<const char*> maps;
};

// clang-format off
const std::vector<Family> Families{
    {"Seats", {
        "window@window:) window:( no-window:) no-window@window:(",
        "aisle@aisle:) aisle:( aisle@standing:/",
        "sit:) sit@standing:( stand@standing:) stand:(",
        "face-forward:) face-forward@turned=30:) face-forward@turned=40:( face-forward@turned=180:(",
        "face-forward@standing:(",
        "special-seat@special:) special-seat:( no-special-seat:) no-special-seat@special:(",
        "sofa@sofa:) sofa@stool:( paddle@water:) paddle@standing:(",
        "snack:) clean-seat:) clean-seat@dirty:(",
    }},
    {"Company", {
        "alone:) . alone:( Bo",
        "alone:) item company:( exhibit=vase",
        "company:) Bo . company:(",
        "sit-with=Bo:) Bo . sit-with=Bo:(",
        "avoid=Bo:( Bo . avoid=Bo:)",
        "no-kids:( kid . no-kids:) Adult",
        "kid,playmate:) kid . kid,playmate:( Adult",
        "Box,item bag=Box&Case:) Case,item",
        "Box,item bag=Box&Case:( . Case,item",
        "bag:)",
        "near=Fan:( near=Fan:) . Fan,item far-from=Fan:( far-from=Fan:( far-from=Fan:)",
    }},
    {"Gangs", {
        "gang=choir:)",
        "gang=choir:) gang=choir:) gang=choir:)",
        "gang=choir:( gang=choir:( Stranger gang=choir:(",
        "gang=choir:( gang=scouts:) gang=choir:(",
        "gang=choir:| gang=choir:| gang=choir,waiting",
        "team=sales:) . Stranger team=sales:)",
        "team=sales:( / team=sales:(",
        "team=sales:| team=sales,waiting",
    }},
    {"Smells", {
        "smelly:) no-smells:( no-smells:( no-smells:)",
        "no-smells:( cologne:) / . . / no-smells:( smoky:)",
        "no-smells,blocked-nose:) smelly",
        "no-smells:) nachos no-nacho-smell:(",
        "no-stink:) cologne no-cologne:( no-smoke:)",
        "no-stink:( smelly no-cologne:) no-smoke:( smoky",
    }},
    {"Noise", {
        "music:) no-music:( no-music:( no-music:)",
        "music no-music,headphones:)",
        "mutters:) no-talking:( no-talking:( no-talking:)",
        "mutters no-talking,headphones:) loud-voice:) no-talking:)",
        "chat:) chat:) . no-talking:(",
        "chat:( Bo no-talking:)",
        "chat:) chatterbox:) . chat:) meeting=Bo Bo",
        "chatterbox:) Listener . no-talking:(",
        "chatterbox:( headphones . no-talking:)",
    }},
    {"Sleep", {
        "sleep:) Bo . music,headphones sleep:( sleep:(",
        "sleep,headphones:) music",
        "sleep:( . mutters",
        "sleep:( dances@music-1",
        "sleep:( sings,red-fan sings,red-fan",
        "stay-awake:( . . music stay-awake:) stay-awake,headphones:(",
        "stay-awake:) mutters / . . / stay-awake:) dances@music-1",
        "stay-awake:( sings,red-fan sings,red-fan",
        "exhibit=vase,sleep:( exhibit=vase,stay-awake:)",
    }},
    {"Wedding", {
        "with-family=bride:) . . bride-family=bride:) / with-family=bride:( family=friends",
        "with-family=bride,family=bride:(",
        "avoid-bride-family:( . bride-family=bride / avoid-bride-family:) groom-family=groom",
        "top-table:) . newlywed@special / top-table:( Bo@special",
        "eat=soup@food=soup:) . . eat=soup@food=pie:( . . eat=soup:/",
        "dont-eat=soup@food=soup:( . . dont-eat=soup@food=pie:) . . dont-eat=soup:)",
        "hungry:( hungry:) plate=pie not-hungry:( not-hungry:)",
    }},
    {"Grid", {
        "column=1:) column=1:( column=3:)",
        "row=1:( row=2:) / row=1:) row=2:(",
        "left-edge:) left-edge:( right-edge:( right-edge:)",
        "front-rows:( . / front-rows:) front-row:( / front-rows:) front-row:)",
        "back-standing@standing:) back-standing:| / back-standing@standing:) / back-standing@standing:(",
        "someone-in-front:) someone-in-front:( someone-in-front:( / item . # / someone-in-front:(",
        "nobody-in-front:( nobody-in-front:) / item . nobody-in-front:)",
        "item nobody-behind:) . / nobody-behind:( . nobody-behind:)",
        "Bo . / in-front-of=Bo:) in-front-of=Bo:(",
        // The middle is three columns of five and two of four, but one row of three and two of four.
        "centre:( centre:) centre:) centre:) centre:(",
        "centre:( centre:) centre:) centre:(",
        "centre:( / centre:) / centre:(",
        "centre:( / centre:) / centre:) / centre:(",
    }},
    {"Cinema", {
        "see-screen:( see-screen:) / hat:) Bo / see-screen:)",
        "no-phones:( . . no-phones:) / . phone:) no-phones:) / no-phones:)",
        "steal-popcorn:) popcorn:) steal-nachos:( . steal-popcorn:( nachos:) steal-nachos:)",
        "Al,date=Bo:) Bo,date=Al:) item . Stranger",
        "Al,date=Bo:/ Bo,date=Al:/ . Stranger",
        "Al,date=Bo:( . Bo,date=Al:(",
        // The stranger's rings do not reach Al, who learns of the company through Bo.
        "Al,date=Bo:/ Bo,date=Al:/ . / . . Stranger",
    }},
    {"Outdoors", {
        "dizzy-back:( dizzy-back:( dizzy-back:)",
        "dizzy-front:) dizzy-front:( dizzy-front:(",
        "sunburn:( sunburn:) sunscreen:) . sunburn@shade:) . sunburn,sunscreen:)",
        "sun:) sun@shade:(",
        "cool@cold:) cool:( warm:) warm@cold:( no-mosquitoes@cold:) no-mosquitoes@mosquitoes:(",
        "street-dance@standing:( street-dance@standing:) street-dance:( music",
        "street-dance,music@standing:)",
    }},
    {"School", {
        "needs-help:( needs-help:) helper:) no-help:( no-help:)",
        "copier:) no-copying:( no-copying:)",
        "whisperer:( whisperer:( . whisperer:)",
        "Bo crush=Bo:( crush=Bo:( crush=Bo:)",
        "crush=Bo:) / Bo",
        "class-happy@off-grid:) / . / window@window Bo",
        "class-happy@off-grid:( / . / window Bo",
        "class-happy:(",
        "class-quiet@off-grid:) / . / whisperer . whisperer",
        "class-quiet@off-grid:( / . / whisperer whisperer",
    }},
    {"Office", {
        "near-boss:( near-boss:) . boss:) . avoid-boss:( avoid-boss:)",
        "computer@computer:) computer:(",
        "video-call:( no-talking:) . . no-talking:( video-call@computer:)",
        "quiet-call@computer:) . . quiet-call:|",
        "video-call,quiet-call@computer:( . mutters",
        // Each is judged by its own desk, whoever used the call last.
        "video-call,quiet-call@computer:) . . video-call,quiet-call:(",
        "meeting=Bo:) Bo no-talking:( meeting=Bo:(",
        "meeting=Fan:( Fan,item",
    }},
    {"Museum", {
        "beside-place=saltwick:) from=saltwick beside-place=millbrook:( . beside-place=saltwick:(",
        "avoid-shape=vase:( exhibit=vase exhibit=gem,avoid-shape=vase:( avoid-shape=vase:)",
        "beside-star:( beside-star:) special-seat@special",
    }},
    {"Stadium", {
        "red-fan:) red-fan:) . blue-fan:)",
        "red-fan:( blue-fan:(",
        "red-fan:/ . blue-fan,sings:) blue-fan,sings:)",
        "red-fan:) . blue-fan,sings blue-fan",
        "no-talking:) . red-fan,sings blue-fan,sings . sleep:)",
        "banner-1:) banner-2:) banner-3:) banner-4:)",
        "banner-1:/ banner-3:/ banner-2:/ banner-4:/",
        "banner-1:( . banner-2:( banner-3:) banner-4:)",
        "banner-4:( # banner-1:(",
        "see-game:( see-game:( see-game@standing:) see-game:) see-game:) / banner-1 Al@standing Bo@standing Cy item@standing",
    }},
    {"Dating", {
        "wants-jazz:) likes-jazz:) . wants-jazz:( likes-books . wants-jazz:/",
        "no-jazz:( likes-jazz no-books:) . no-jazz:)",
    }},
    {"Band", {
        "dances:) dances@music-1:) dances@noise-1:(",
        "dances,wants-dance@music-1:) dances,wants-dance:( wants-dance@music-1:(",
        "dances,no-dance@music-1:( dances,no-dance:)",
        // The speaker stands on the first seat.
        "near-speaker:( near-speaker@music-1:) near-speaker@music-1:(",
        "far-from-speaker:) far-from-speaker@music-1:( far-from-speaker@music-1:)",
    }},
    {"Airport", {
        "flight,leaves=2:) flight,leaves=2@standing:/ flight,leaves=1:( flight,leaves=1@standing:)",
        ".@standing Bo@standing / flight,leaves=1@standing:/ flight,leaves=1@standing:)",
        ".@standing / flight,nobody-behind,leaves=1@standing:)",
        "charger@charger:) charger:(",
        "near-gate:( near-gate:) near-gate:( / . near-gate@standing:(",
        "peeks:( peeks:) watches-show,no-peeking:( no-peeking:)",
    }},
};
// clang-format on

/// With no language set, a complaint's text is its key.
std::string MoodOf(People::TraitableEntity& passenger) {
    // The score is asked first, so a passenger with a perfect score is happy without any complaint
    // being looked for. The result is the part of the note after the colon, which lets the caller
    // compare the two strings directly.
    if (passenger.IsPerfectScore()) return ")";
    const auto complaint = passenger.ForceComplain();
    if (!complaint) return "|";
    for (const auto& trait : passenger.GetTraits()) {
        // The complaint doesn't say which trait it came from, so its key is looked up in the
        // passenger's traits. The list it is found in decides between the two marks.
        if (Utils::Contains(trait->ComplainKeys(), complaint->LocalizedText())) return "(";
        if (Utils::Contains(trait->ExtraComplainKeys(), complaint->LocalizedText())) return "/";
    }
    // A key that belongs to none of the traits is returned as it is. It can't equal a note, so the
    // test fails and its message shows the stray key.
    return complaint->LocalizedText();
}

/// Stands at the origin, switched off, and outlasts every map.
void AddSpeaker() {
    Engine::SceneObject& object = Engine::Global<Engine::World>().Create("Speaker");
    // It is inactive, yet the characteristic still refers to it, so wishes about the distance to
    // the speaker have a position to measure from while the speaker itself does nothing.
    object.SetActive(false);
    Engine::World::KeepAcrossScenes(object);
    GetAsset<Seats::MusicCharacteristic>("characteristics/music-1")
        .SetSpeaker(object.AddComponent<Seats::SeatObjects::Speaker>());
}

class TraitRules : public testing::TestWithParam<Family> {};

// A verdict may not depend on who was seated first. A passenger scored before its neighbours
// arrive has to be scored again when they do, and building each map forwards and backwards brings
// out a rule that misses this.
TEST_P(TraitRules, GiveTheSameVerdictsWhoeverSitsDownFirst) {
    Testing::GameApp app;
    // Comes before the first map because the maps share one app, and the speaker has to be there
    // for each of them.
    AddSpeaker();
    for (const char* text : GetParam().maps) {
        for (const SeatMap::Order order : {SeatMap::Order::Forwards, SeatMap::Order::Backwards}) {
            const SeatMap map(app, text, order);
            for (const SeatMap::Cell& cell : map.Cells()) {
                // Cells without a note are empty seats or bystanders, such as a waiting gang
                // member who is there only to influence the others. A cell with a note must have a
                // seated occupant, because the next check dereferences it.
                if (cell.note.empty()) continue;
                EXPECT_EQ(MoodOf(*cell.seat->GetTraitableEntity()), cell.note)
                    << "row " << cell.row << ", column " << cell.column << " of " << text;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Every, TraitRules, testing::ValuesIn(Families),
                         [](const auto& info) { return info.param.name; });

std::vector<Trait*> EveryTrait() {
    std::vector<Trait*> traits;
    for (const std::string& name : Engine::Global<Engine::AssetStore>().ListNames()) {
        // Traits are recognized by their path prefix alone. The list holds plain pointers to
        // assets that belong to the store, so the callers create a GameApp first and keep it while
        // they use the result.
        if (name.starts_with("traits/")) traits.push_back(&GetAsset<Trait>(name));
    }
    return traits;
}

TEST(TraitAssets, EveryRuleAppearsInTheTables) {
    const Testing::GameApp app;
    std::set<std::string> wishes;
    for (const Family& family : Families) {
        for (const char* text : family.maps) {
            for (const SeatMap::Cell& cell : SeatMap::Parse(text)) {
                // Cuts off the target, so that "sit-with=Bo" becomes "traits/sit-with". Without an
                // equals sign, find returns npos and substr keeps the whole word. Passenger names
                // end up in the set too, as in "traits/Bo", but do no harm, because the set is
                // only asked about names of existing traits.
                for (const std::string& word : cell.occupant) wishes.insert("traits/" + word.substr(0, word.find('=')));
            }
        }
    }

    // Coverage is counted by C++ class and not by asset: if several assets share a class, one of
    // them in the tables is enough. That is why there are two passes. The first collects all
    // tested classes, and only then can the second judge an asset that comes before its tested
    // sibling.
    std::set<std::type_index> tested;
    for (const Trait* trait : EveryTrait()) {
        if (wishes.contains(trait->Name())) tested.insert(typeid(*trait));
    }
    for (const Trait* trait : EveryTrait()) EXPECT_TRUE(tested.contains(typeid(*trait))) << trait->Name();
}

TEST(TraitAssets, HaveACardLineAndTheirComplaintsInEveryLanguage) {
    using Services::Localization::LocalizationUtility;
    const Testing::GameApp app;
    for (const char* language : {"en", "es", "ja"}) {
        Testing::SetLanguage(language);
        for (const Trait* trait : EveryTrait()) {
            SCOPED_TRACE(trait->Name() + " in " + language);
            const std::string line = LocalizationUtility::GetValue(trait->TraitText());
            // A lookup that finds no translation hands back the key, so a text equal to its key
            // means that the entry is missing in this language.
            EXPECT_NE(line, trait->TraitText());
            // The placeholder and the flag must agree both ways: a trait with extra info needs a
            // place to put it, and one without would show a bare {0} on the card.
            EXPECT_EQ(line.find("{0}") != std::string::npos, trait->HasExtraInfo());
            // A trait either has no ordinary complaints at all or at least two to choose from. The
            // extra complaints are not held to this.
            EXPECT_NE(trait->ComplainKeys().size(), 1U);
            for (const auto* keys : {&trait->ComplainKeys(), &trait->ExtraComplainKeys()}) {
                for (const std::string& key : *keys) EXPECT_NE(LocalizationUtility::GetValue(key), key);
            }
        }
    }
}

TEST(TraitComplaints, SayWhatIsWrongWithThisPassengersSeat) {
    Testing::GameApp app;
    // Needed here because the expected words are English; with no language set, the text would be
    // just the key.
    Testing::SetLanguage("en");
    // In the food cases the neighbour has a similar wish and a different plate, so the words must
    // come from Al's own seat: "pie" and not "fish". The two flight cases differ only in which
    // passenger leaves at stop 1, and that alone turns a complaint about a gap into one about the
    // wrong flight.
    for (const auto& [text, words] : {std::pair{"Al,eat=soup@food=pie . . eat=soup@food=fish", "pie"},
                                      {"Al,dont-eat=soup@food=soup . . dont-eat=pie@food=pie", "soup"},
                                      {"Al,beside-place=saltwick beside-place=millbrook", "Saltwick"},
                                      {". . / Al,flight,leaves=1@standing flight@standing", "gap"},
                                      {". . / Al,flight@standing flight,leaves=1@standing", "not my flight"}}) {
        // ForceComplain is dereferenced unchecked, so each text has to leave Al with something to
        // complain about.
        EXPECT_THAT(SeatMap(app, text)["Al"].ForceComplain()->LocalizedText(), testing::HasSubstr(words)) << text;
    }
}

TEST(TraitParameters, AMissingOneIsLoggedAndScoringGoesOn) {
    Testing::GameApp app;
    // A wish to be near a missing target fails, while a wish to avoid one is fulfilled. A target
    // of the wrong kind counts as missing as well: in the date case Box exists but is an item, not
    // a person.
    for (const auto& [text, isHappy, error] :
         {std::tuple{"Al,sit-with .", false,
                     "Person --> Name.Al doesn't have a person assigned on trait traits/sit-with"},
          {"Al,avoid .", true, "Person --> Name.Al doesn't have a person assigned on trait traits/avoid"},
          {"Al,crush .", false, "Person --> Name.Al doesn't have a person assigned on trait traits/crush"},
          {"Al,date=Box Box,item", false, "Person --> Name.Al doesn't have a person assigned on trait traits/date"},
          {"Al,gang=bride .", false, "NO GANG IN Name.Al"},
          {"Al,team .", false, "NO GANG IN Name.Al"},
          {"Al,avoid-shape Bo", true, "Shape --> Name.Al doesn't have a shape assigned on trait traits/avoid-shape"}}) {
        EXPECT_EQ(SeatMap(app, text)["Al"].IsPerfectScore(), isHappy) << text;
        // Taking the errors also empties the list, so a message from one case can't satisfy the
        // next. Contains allows for further messages beside the expected one.
        EXPECT_THAT(app.TakeErrors(), testing::Contains(error));
    }
}

TEST(TraitParameters, ADestroyedEntityCountsAsNoneRatherThanMatchingAnEmptySeat) {
    Testing::GameApp app;
    // Once Gone is destroyed, its seat is empty and the wish points at nothing. If the two were
    // compared as they are, none would equal none, and Al would seem to sit beside the missing
    // passenger. So sitting with or in front of Gone must fail, and avoiding it must succeed.
    for (const auto& [text, isHappy] : {std::pair{"Gone Al,sit-with=Gone", false},
                                        {"Gone Al,avoid=Gone", true},
                                        {"Gone / Al,in-front-of=Gone", false},
                                        {"Gone,item Al,bag=Gone", true}}) {
        const SeatMap map(app, text);
        app.Find("Gone").Destroy();
        // The step completes the destruction. After that SetTraits rebuilds Al's list and
        // ForceUpdateTraits scores it, in that order, so that the verdict rests on the missing
        // target and not on an earlier score.
        app.Step();
        map["Al"].SetTraits();
        map["Al"].ForceUpdateTraits();
        EXPECT_EQ(map["Al"].IsPerfectScore(), isHappy) << text;
        // Clears whatever was logged about the missing target; the messages themselves are not
        // checked in this test.
        app.TakeErrors();
    }
}

}  // namespace
