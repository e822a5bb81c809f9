/*
 * Checks when the shared variable assets announce a value and what a reset restores. The fixture
 * defines a flag, a number and a list, and collects the announcements of the first two in one
 * list, with bools stored as 0 and 1.
 */
#include <climits>

#include <gtest/gtest.h>

#include "game/Events/Variables.h"
#include "tests/Fixtures/GameApp.h"

namespace Events {
namespace {

using Engine::GetAsset;

struct Variables : testing::Test {
    Variables() {
        app.AddAssets(R"(
flag-changed: {type: BoolEvent}
flag: {type: BoolVariable, defaultValue: true, valueChanged: test/flag-changed}
count-changed: {type: IntEvent}
count: {type: IntVariable, defaultValue: 3, changedEvent: test/count-changed}
names: {type: StringListVariable, defaultValue: [a, b, a]})");
        GetAsset<BoolEvent>("test/flag-changed").Register(&app, [this](bool value) { heard.push_back(value); });
        GetAsset<IntEvent>("test/count-changed").Register(&app, [this](int value) { heard.push_back(value); });
    }

    Testing::GameApp app;
    std::vector<int> heard;
};

TEST_F(Variables, AFlagAnnouncesChangesAndResetsOnly) {
    auto& flag = GetAsset<BoolVariable>("test/flag");
    // Writing the value already held is silent, but a reset announces even when nothing changes.
    // So the 1 comes from Reset and the 0 from Toggle.
    flag.SetValue(true);
    flag.Reset();
    flag.Toggle();
    flag.SetValue(false);
    EXPECT_EQ(heard, (std::vector{1, 0}));
}

TEST_F(Variables, ANumberAnnouncesEveryWriteAndNeverClamps) {
    auto& count = GetAsset<IntVariable>("test/count");
    count.AddValue(0);
    count.SetMaxValue(5);
    // The maximum of 5 does not hold this back, and adding 1 then wraps round to INT_MIN.
    count.SetValue(INT_MAX);
    count.AddValue(1);
    count.Reset();
    EXPECT_EQ(heard, (std::vector{3, INT_MAX, INT_MIN, 3}));
}

TEST_F(Variables, EditsToTheDefaultListSurviveAReset) {
    auto& names = GetAsset<StringListVariable>("test/names");
    // Just the first "a" goes, and it goes from the default list itself. SetValue then swaps in
    // another list, so "c" is lost on reset while the removal stays.
    names.RemoveElement("a");
    names.SetValue(std::make_shared<StringListVariable::List>());
    names.AddElement("c");
    names.Reset();
    EXPECT_EQ(names.Value(), (StringListVariable::List{"b", "a"}));
}

}  // namespace
}  // namespace Events
