/*
 * Follows a passenger through a ride: how its traits set the maximum score, the lines on its card
 * and its effect on neighbours, how wishes change at stops, and what it leaves behind on getting
 * off. Most tests describe the seating as a line of text that SeatMap turns into seats and
 * passengers, then look passengers up by name and seats by index. Stops are driven through shared
 * variables and events, as ArriveAt does.
 */
#include <gmock/gmock.h>

#include "game/People/PeopleRepository.h"
#include "game/People/PersonShape.h"
#include "tests/Fixtures/SeatMap.h"
#include "tests/Fixtures/SharedAssets.h"

namespace {

using Engine::GetAsset;
using Testing::SeatMap;
using Testing::Wish;

class Passenger : public testing::Test {
protected:
    void ArriveAt(int stop) {
        // The stop number has to be in place before the event fires, since the passengers' turn to
        // leave is judged by it.
        Testing::Integer("current-stop").SetValue(stop);
        Testing::Event("trigger-people-down").Fire();
    }

    static std::vector<std::string> CardOf(const People::TraitableEntity& passenger) {
        std::vector<std::string> lines;
        for (const People::TraitInfo& line : passenger.TraitInfos()) {
            // Packs a card line into one string: a slash before extra text that is itself a
            // localization key, a space before plain text, and a final + or - for done or not. A
            // plain, unfulfilled row wish reads "Trait.Row 1,234-".
            lines.push_back(line.LocalizedText + (line.IsLocalized ? "/" : " ") + line.ExtraText +
                            (line.IsCompleted ? "+" : "-"));
        }
        return lines;
    }

    Testing::GameApp app;
};

TEST_F(Passenger, AddsTheStopsItRidesToTheLevelsMaximum) {
    // A passenger with no stop given rides to the last one, one with leaves=0 still counts for 1,
    // and an item adds nothing.
    for (const auto& [text, maximum] :
         {std::pair{"leaves=2", 2}, {"Al", SeatMap::LastStop}, {"leaves=0", 1}, {"item", 0}}) {
        const SeatMap map(app, text);
        EXPECT_EQ(Testing::Integer("max-score").Value(), maximum) << text;
    }
}

TEST_F(Passenger, CardNamesWhatEachWishIsAboutAndLosesItsTicksWhenLifted) {
    const SeatMap map(app, "Al,window,sit-with=Bo,family=friends,eat=pie,row=1234,flight,leaves=2 Bo");
    // Bo sits next to Al, which ticks the sit-with line, while the window, the pie and the row are
    // not to be had here. The number 1234 is shown with a thousands separator.
    EXPECT_THAT(CardOf(map["Al"]),
                testing::ElementsAre("Trait.Window -", "Trait.SitWith/Name.Bo+", "Trait.Family/Family.Friends+",
                                     "Trait.Eat/Food.Pie-", "Trait.Row 1,234-", "Trait.Flight CD2+"));
    map["Al"].LeaveSeat();
    EXPECT_THAT(CardOf(map["Al"]), testing::Each(testing::EndsWith("-")));
}

TEST_F(Passenger, AFlightListThatIsTooShortIsLoggedAndShowsNoName) {
    const SeatMap map(app, "Al,flight,leaves=4");
    // Stop 4 lies beyond the flight list. That is logged once, and the card line stays with an
    // empty name instead of being dropped.
    EXPECT_EQ(app.TakeErrors().size(), 1U);
    EXPECT_EQ(map["Al"].TraitInfos().at(0).ExtraText, "");
}

TEST_F(Passenger, TraitsDecideItsTemperAndHowFarItReaches) {
    struct Case {
        const char* text;
        bool getsSad, affectsNeighbours, onlyBackSeats;
    };
    // A hat alone reaches only the seats behind, and "smelly" lifts that limit whichever of the
    // two comes first. In the last case Al's own wish affects nobody; the chatterbox next door
    // makes the difference from the first case.
    for (const Case& expected : {Case{"Al,window", true, false, false},
                                 {"Al,alone", false, true, false},
                                 {"Al,alone,no-kids,window,sit", true, true, false},
                                 {"Al,window,hat,phone,sit", true, true, true},
                                 {"Al,hat,smelly", true, true, false},
                                 {"Al,smelly,hat", true, true, false},
                                 {"Al,window chatterbox", true, true, false}}) {
        SCOPED_TRACE(expected.text);
        const SeatMap map(app, expected.text);
        EXPECT_EQ(map["Al"].GetsSad(), expected.getsSad);
        EXPECT_EQ(map["Al"].AffectsNeighbours(), expected.affectsNeighbours);
        EXPECT_EQ(map["Al"].AffectsOnlyBackSeats(), expected.onlyBackSeats);
    }
}

TEST_F(Passenger, AnAddedTraitCountsOnlyOnceTheTraitsAreSetAgain) {
    const SeatMap map(app, "Al");
    map["Al"].AddTrait(*Wish("window").Trait);
    // Rescoring alone still works from the old list, so the score stays perfect. Only after
    // SetTraits does the new window wish count, and fail.
    map["Al"].ForceUpdateTraits();
    EXPECT_TRUE(map["Al"].IsPerfectScore());
    map["Al"].SetTraits();
    map["Al"].ForceUpdateTraits();
    EXPECT_FALSE(map["Al"].IsPerfectScore());
}

TEST_F(Passenger, ATraitOfNeitherPassNeverRunsButStillCountsInTheMaximum) {
    app.AddAssets("idle: {type: PrefersToSit, traitName: '', complainKeys: [Never]}");
    const SeatMap map(app, "Al");
    // The idle trait is the only one left, so whatever keeps the score from being perfect must be
    // its share of the maximum. It neither complains, although it has a key, nor gets a card line.
    map["Al"].SwapTraits({{.Trait = GetAsset<People::Traits::Trait>("test/idle")}});
    EXPECT_FALSE(map["Al"].IsPerfectScore());
    EXPECT_FALSE(map["Al"].ForceComplain());
    EXPECT_TRUE(map["Al"].TraitInfos().empty());
}

TEST_F(Passenger, KeepsItsSeatAndScoreUntilItsTurnToGetOffAndThenLeavesItsCrumbs) {
    const SeatMap map(app, "Al,alone,popcorn,leaves=1 . Bo,leaves=2 Cy,waiting,leaves=1");
    ArriveAt(1);
    EXPECT_TRUE(map["Al"].WillGoDown());
    // Bo rides on to stop 2, and Cy, whose stop this is, is still waiting and has no seat to
    // leave.
    EXPECT_FALSE(map["Bo"].WillGoDown() || map["Cy"].WillGoDown());

    // Bo now sits right beside Al, who wants to be alone. Al's stop has come, so the score must no
    // longer change.
    SeatMap::Move(map["Bo"], map.At(1));
    EXPECT_TRUE(map["Al"].IsPerfectScore());

    // Held as a Ref because the passenger is destroyed after getting off, and the handle then
    // tests false. The seat is freed and dirtied at once, before any frame passes.
    const Engine::Ref<People::TraitableEntity> leaver = map["Al"];
    leaver->GoDown();
    EXPECT_FALSE(map.At(0).IsFilled());
    EXPECT_TRUE(map.At(0).IsDirty());
    EXPECT_NE(map.At(0).Owner().Find("Anchor/Crumbs"), nullptr);
    app.Run(1);
    EXPECT_FALSE(leaver);
    EXPECT_THAT(GetAsset<People::PeopleRepository>("seating/people-repository").GetPeople(),
                testing::ElementsAre(&map["Bo"]));
}

TEST_F(Passenger, TheGangDoesNotMissAMemberWhoGetsOff) {
    const SeatMap map(app, "Al,gang=choir Bo,gang=choir Cy,gang=choir,leaves=1");
    ArriveAt(1);
    map["Cy"].GoDown();
    // Al and Bo still sit together, so the missing third member must not count as a member sitting
    // apart.
    EXPECT_TRUE(map["Al"].IsPerfectScore() && map["Bo"].IsPerfectScore());
}

TEST_F(Passenger, LeavesEveryGangWhenItsTraitsAreSwappedOrItIsDestroyed) {
    const SeatMap map(app, "Al,gang=choir,team=sales Bo,gang=choir,team=sales");
    map["Al"].SwapTraits({Wish("window")});
    map["Bo"].Owner().Destroy();
    // Destruction takes effect with the step. Al has left by swapping and Bo by being destroyed,
    // so both gangs must be empty.
    app.Step();
    EXPECT_EQ(map["Al"].GetShape(), nullptr);
    EXPECT_TRUE(GetAsset<People::PersonGang>("shapes/choir").People().empty());
    EXPECT_TRUE(GetAsset<People::PersonGang>("shapes/sales").People().empty());
}

TEST_F(Passenger, ChangesItsWishesAtAStopEvenIfAResumedLevelSkipsThatStop) {
    using Stops = std::vector<int>;
    // The last change at or before the current stop wins. Jumping straight to 3 applies the one
    // for stop 2, and jumping to 5 goes directly to the one for stop 4, even though the scene
    // lists them out of order.
    for (const auto& [stops, wish] : {std::pair{Stops{1}, "sit"},
                                      {Stops{1, 2}, "aisle"},
                                      {Stops{3}, "aisle"},
                                      {Stops{5}, "window"},
                                      {Stops{1, 2, 3, 4}, "window"}}) {
        Engine::Global<Engine::World>().UnloadScene();
        // The stop is put back to 0 before loading; otherwise the next passenger would start at
        // the previous case's last stop.
        Testing::Integer("current-stop").SetValue(0);
        app.Load(R"(
SwapTraitsOnStop:
  traitableEntity: Al
  currentStop: variables/current-stop
  traitsAndStop:
    - {stop: 4, traitExtras: [{trait: traits/window}]}
    - {stop: 2, traitExtras: [{trait: traits/aisle}]}
children:
  Al: {template: people/passenger, Person: {traitsExtra: [{trait: traits/sit}]}})");
        for (const int stop : stops) Testing::Integer("current-stop").SetValue(stop);
        EXPECT_THAT(app.Find<People::Person>("Test/Al").GetTraits(), testing::ElementsAre(Wish(wish).Trait))
            << stops.back();
    }
}

TEST_F(Passenger, SitsUprightButMirroredOnASeatThatFacesLeft) {
    const SeatMap map(app, "Al@turned=180 .@standing");
    const Engine::SceneObject& body = map["Al"].Owner();
    map["Al"].PressAnimation(false, false, false);
    app.Run(0.5F);
    // A seat turned by 180 degrees would put the passenger upside down. The rotation stays 0 and
    // the x scale becomes -1 instead, and moving to an unturned place has to undo that.
    EXPECT_EQ(body.Rotation(), 0);
    EXPECT_EQ(body.Scale(), (Engine::Vector2{-1, 1}));

    SeatMap::Move(map["Al"], map.At(1));
    map["Al"].PressAnimation(false, false, false);
    EXPECT_EQ(body.Scale(), (Engine::Vector2{1, 1}));
}

}  // namespace
