/*
 * Expands short level texts into full scenes and checks the seats, the save ids and the error
 * messages that come out. Object digs one named child out of the expanded scene, and Texts
 * flattens a list into a string that is easy to compare.
 */
#include <gmock/gmock.h>

#include "engine/Data/Yaml.h"
#include "game/Authoring/LevelFile.h"
#include "game/Authoring/SceneDraft.h"
#include "tests/Fixtures/GameApp.h"

namespace Authoring {
namespace {

using Engine::Node;

struct LevelFile : testing::Test {
    static Node Expand(const std::string& yaml) {
        return ExpandLevel(Engine::ParseYaml("venue: bus\n" + yaml, "level"));
    }

    // Looks among the children of each object in the draft. If a name occurs more than once, the
    // last one visited wins; if it is missing, the result is a default Node.
    static Node Object(const Node& scene, const std::string& name) {
        Node found;
        SceneDraft(scene).ForEachObject([&](const std::string&, const Node& object) {
            if (const Node* child = object["children"].Find(name)) found = *child;
        });
        return found;
    }

    static std::string Texts(const Node& list) {
        std::string texts;
        // A space follows the last item too, hence the trailing blanks in the expected strings.
        for (const Node& item : list.Items()) texts += (item.IsNull() ? "~" : item.Text()) + " ";
        return texts;
    }

    Testing::GameApp app;
};

TEST_F(LevelFile, RingsFollowTheVenuesRuleAndTheGridLosesItsMargins) {
    const Node scene = Expand(R"(
seats: |
  . W1 W1 .
  . A2 .  A1
  T .  .  .
legend: {T: {template: seats/bus, offGrid: true}}
rings: {first: [[0, 1]], second: [[1, 1]], third: group, links: {first: [[r0c1, r2c0]]}}
stops: [{}])");
    const Node seat = Object(scene, "r0c2")["Seat"];
    // The offset [0, 1] counts to the left as well: r0c1 is a neighbour, while r0c3 holds no seat.
    EXPECT_EQ(Texts(seat["tier1Seats"]), "r0c1 ");
    EXPECT_EQ(Texts(seat["tier2Seats"]), "r1c1 r1c3 ");
    // The digit after the letter is the group, and the other seats marked 1 are r0c1 and r1c3.
    EXPECT_EQ(Texts(seat["tier3Seats"]), "r0c1 r1c3 ");
    // The link is written from r0c1 to r2c0 but holds in the other direction too.
    EXPECT_EQ(Texts(Object(scene, "r2c0")["Seat"]["tier1Seats"]), "r0c1 ");

    const Node grid = Object(scene, "Seats")["BakedSeats"]["seats"];
    // Only T stands in column 0 and row 2, and it is off the grid, so two rows and columns 1 to 3
    // remain. Names keep the coordinates as written, and the gap at r1c2 stays as a null.
    ASSERT_EQ(grid.Items().size(), 2U);
    EXPECT_EQ(Texts(grid.Items()[1]), "r1c1 ~ r1c3 ");
}

TEST_F(LevelFile, SaveIdsSurviveReorderingAndNewcomers) {
    const auto idOfMoss = [](const std::string& boarders) {
        return Object(Expand("stops: [{boarding: [" + boarders + "]}, {}]"), "Moss")["MidProgressEntityLoader"]["id"]
            .AsInt();
    };
    // Moss is first of two in one list and last of three in the other, so the id can depend
    // neither on the place nor on the number of boarders.
    EXPECT_EQ(idOfMoss("{name: Moss}, {name: Fern}"), idOfMoss("{name: Ivy}, {name: Fern}, {name: Moss}"));
}

TEST_F(LevelFile, MistakesAreReportedWhereTheyWereWritten) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"stop: []\nstops: [{}]", "level:2: expected a map"},
        {"stops: [{bording: []}]", "level:2: unknown key 'bording'"},
        {"seats: W X\nstops: [{}]", "level:2: the legend has no 'X'"},
        {"stops: [{boarding: [{name: Moss, wishes: [widow]}]}]", "level:2: there is no asset 'traits/widow'"},
        {"stops: [{boarding: [{name: Moss, wishes: [sit-with]}]}]", "level:2: 'sit-with' must say what it is about"},
        {"stops: [{boarding: [{name: Moss, wishes: [{window: Fern}]}]}]", "level:2: 'window' is not about anything"},
        {"stops: [{boarding: [{name: Moss}, {name: Moss}]}]", "level:2: 'Moss' boards twice"},
        {"stops: [{}]\nobjects: {Nowhere/Lamp: {}}", "level:3: there is no object 'Nowhere'"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Expand(mistake.first); },
                    testing::ThrowsMessage<Engine::ContentError>(testing::HasSubstr(mistake.second)));
    }
}

}  // namespace
}  // namespace Authoring
