/*
 * Exercises the helpers that fill in passengers for a scene: random names and ages, removal of
 * surnames, a search for duplicate names, and random traits. The fixture loads two groups with
 * four passengers in all. Draft carries the helpers, and the others exist for the duplicate check.
 */
#include <set>

#include <gtest/gtest.h>

#include "game/People/PeopleNamerAndAge.h"
#include "game/People/PeopleRandomTraits.h"
#include "game/People/Person.h"
#include "tests/Fixtures/GameApp.h"

namespace {

class AuthoringHelpers : public ::testing::Test {
protected:
    AuthoringHelpers() {
        _app.Load(R"(
children:
  First:
    children:
      Draft:
        template: people/passenger
        Person: {name: Nat, age: 90}
        PeopleNamerAndAge: {person: ., minAge: 4, maxAge: 6}
        PeopleRandomTraits: {person: ., peopleConfig: people/config}
      Other: {template: people/passenger, Person: {name: Val}}
  Second:
    children:
      Twin: {template: people/passenger, Person: {name: Nat}}
      Hidden: {template: people/passenger, Person: {name: Val}, active: false}
)");
    }

    People::Person& Draft() const { return _app.Find<People::Person>("Draft"); }
    People::PeopleNamerAndAge& Namer() const { return _app.Find<People::PeopleNamerAndAge>("Draft"); }

    Testing::GameApp _app;
};

TEST_F(AuthoringHelpers, DrawNamesAndAgesBelowTheMaximum) {
    Namer().SetRandomName();
    EXPECT_NE(Draft().Name(), "Nat");
    // Drawing just a name must leave the age alone, even though 90 lies outside the helper's own
    // range.
    EXPECT_EQ(Draft().GetAge(), 90);

    std::set<int> ages;
    for (int draw = 0; draw < 30; ++draw) {
        Namer().SetRandomNameAndAge();
        ages.insert(Draft().GetAge());
    }
    // The minimum of 4 is included and the maximum of 6 is not. Thirty draws make it very unlikely
    // that either age is missed.
    EXPECT_EQ(ages, (std::set{4, 5}));
}

TEST_F(AuthoringHelpers, KeepOnlyTheFirstWordOfAName) {
    for (const char* name : {"Ivy", "Ivy May Tarnley"}) {
        Draft().SetNameAndAge(name, 30);
        Namer().RemoveSurname();
        EXPECT_EQ(Draft().Name(), "Ivy");
    }
}

TEST_F(AuthoringHelpers, ReportEachActivePassengerWhoSharesAName) {
    Namer().CheckNamesOnScene();
    // Draft and Twin share a name across two groups, and each is reported, hence two equal lines.
    // The second Val is inactive, so that pair goes unreported.
    EXPECT_EQ(_app.TakeErrors(), (std::vector<std::string>{"DUPLICATE NAME Nat", "DUPLICATE NAME Nat"}));
}

TEST_F(AuthoringHelpers, AddOneToThreeTraits) {
    std::set<std::size_t> counts;
    for (int draw = 0; draw < 30; ++draw) {
        // Emptying the list first keeps draws from piling up over the rounds. SetTraits then has
        // to run before GetTraits reflects what was drawn.
        Draft().SwapTraits({});
        _app.Find<People::PeopleRandomTraits>("Draft").GetRandomTraits();
        Draft().SetTraits();
        counts.insert(Draft().GetTraits().size());
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{1, 2, 3}));
}

}  // namespace
