/*
 * Tests the show at a stop, in which a thumb appears for each seated passenger, and the way
 * leavers get off around it. Board loads a seat map, adds the stop handler and listens to its
 * events. Thumbs are collected with their time of arrival, and the closing announcements land in
 * one list so that their order can be checked. A thumb counts as gone only when the test fires the
 * hide event with the same record.
 */
#include <gmock/gmock.h>

#include "engine/Core/Time.h"
#include "tests/Fixtures/SeatMap.h"
#include "tests/Fixtures/SharedAssets.h"

namespace {

using Engine::GetAsset;
using testing::ElementsAre;
using Testing::SeatMap;

/// Stands in for the stickers: keeps each thumb until the test takes it down.
class StopScoring : public testing::Test, public Engine::Object {
protected:
    struct Thumb {
        // Shared with the handler, because hiding a thumb means sending back this very record.
        std::shared_ptr<Events::ScoreNotificationDto> record;
        std::string name;
        double time = 0;
    };

    SeatMap Board(const std::string& text) {
        SeatMap map(app, text);
        app.Load(R"(
PersonStopHandler:
  showNotification: events/show-notification
  hideNotification: events/hide-notification
  scoreNotification: notifications/score
  personScored: events/person-scored
  personGoDownEvent: events/person-go-down
  objectParentGoDownEvent: events/object-parent-go-down
  triggerPeopleDown: events/trigger-people-down
  everyoneIsDown: events/everyone-is-down
  scoreFinishedEvent: events/score-finished
  scoreShowStarted: events/score-show-started
  isDialogOpen: variables/dialog-open
  scoreMultiplayer: variables/pace)");
        // Lets the handler start before the test plays a round. The passengers live in the scene,
        // so a test that doesn't need the map may drop the returned value.
        app.Step();
        GetAsset<Events::NotificationEvent>("events/show-notification").Register(this, &StopScoring::Keep);
        Testing::Event("score-finished").Register(this, [this] { heard.emplace_back("finished"); });
        Testing::Event("everyone-is-down").Register(this, [this] { heard.emplace_back("down"); });
        return map;
    }

    void Keep(const std::shared_ptr<Events::NotificationDto>& record) {
        // The event carries other kinds of notification too; for those the cast gives null and
        // they are ignored.
        const auto score = std::dynamic_pointer_cast<Events::ScoreNotificationDto>(record);
        if (score) thumbs.push_back({score, score->Person().Entity()->Name(), Engine::Time::Now()});
    }

    void HideThumbs() {
        // Nothing is removed from the list, so a later call also sends the records that were
        // hidden before. The handler has to put up with these repeats.
        for (const Thumb& thumb : thumbs)
            GetAsset<Events::NotificationEvent>("events/hide-notification").Fire(thumb.record);
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Thumb& thumb : thumbs) names.push_back(thumb.name);
        return names;
    }

    static void CompleteRound() { Testing::Event("complete-round").Fire(); }

    static void OpenDoors() {
        Testing::Integer("current-stop").SetValue(1);
        Testing::Event("trigger-people-down").Fire();
    }

    Testing::GameApp app;
    std::vector<Thumb> thumbs;
    std::vector<std::string> heard;
};

TEST_F(StopScoring, ShowsEachSeatedPassengerOnceFromRightToLeftAndBottomToTop) {
    const SeatMap map = Board("Al Bo Waiting,waiting / Cy Di item");
    // Nudged slightly off its column, Bo must still be grouped with Di below. The right column
    // goes first, and within it the lower row, which gives Di, Bo, Cy, Al. The waiting passenger,
    // the item and the repeated round add nothing.
    map["Bo"].Owner().SetPosition({1.04F, 0});
    CompleteRound();
    CompleteRound();
    app.Run(4);
    EXPECT_THAT(Names(), ElementsAre("Di", "Bo", "Cy", "Al"));
}

TEST_F(StopScoring, ThePaceShortensTheGapsButNotThePause) {
    Board("Al Bo Cy");
    Testing::Number("pace").SetValue(1.5F);
    float announced = 0;
    GetAsset<Events::FloatEvent>("events/score-show-started").Register(this, [&](float seconds) {
        announced = seconds;
    });
    const double start = Engine::Time::Now();
    CompleteRound();
    app.Run(4);

    constexpr double Slack = 2.5 * Testing::TestApp::FrameTime;
    // The announced length covers four gaps of 0.25 for three passengers, divided by the pace:
    // 0.25 / 1.5 * 4 is about 0.67 seconds. The opening pause stays at 2 seconds, while the gap
    // between thumbs shrinks from 0.24 to 0.16.
    EXPECT_FLOAT_EQ(announced, 0.25F / 1.5F * 4);
    EXPECT_NEAR(thumbs.at(0).time - start, 2, Slack);
    EXPECT_NEAR(thumbs.at(1).time - thumbs.at(0).time, 0.24 / 1.5, Slack);
}

TEST_F(StopScoring, AnUnhappyThumbCarriesAComplaintWhateverTheSettingAndLeavesTheBarsPitch) {
    Testing::Number("complain-chance").SetValue(0);
    Board("window Happy");
    CompleteRound();
    app.Run(3);

    // The show runs from right to left, so Happy is first and the passenger without its window
    // second. The complaint has to appear although the chance is set to 0.
    const auto& happy = *thumbs.at(0).record;
    const auto& unhappy = *thumbs.at(1).record;
    EXPECT_TRUE(happy.ScorePercentage() == 1 && !happy.Complain());
    EXPECT_TRUE(unhappy.ScorePercentage() == 0 && unhappy.Complain());
    EXPECT_FLOAT_EQ(unhappy.Pitch(), 1.01F);
    EXPECT_FLOAT_EQ(unhappy.BarPitch(), 1.005F);
}

TEST_F(StopScoring, NothingAdvancesWhileADialogIsOpen) {
    Board("Al");
    CompleteRound();
    Testing::Flag("dialog-open").SetValue(true);
    app.Run(3);
    Testing::Flag("dialog-open").SetValue(false);
    // The 3 seconds with the dialog open must not count toward the 2-second pause. After 1.9
    // seconds there is still no thumb, and at 2.1 there is one.
    app.Run(1.9F);
    EXPECT_TRUE(thumbs.empty());
    app.Run(0.2F);
    EXPECT_EQ(thumbs.size(), 1U);
}

TEST_F(StopScoring, FinishesOnlyOnceEvenIfEachThumbIsGoneBeforeTheNext) {
    Board("Al Bo Cy");
    CompleteRound();
    for (std::size_t shown = 1; shown <= 3; ++shown) {
        // With each thumb hidden before the next arrives, there are moments when none is showing.
        // Those must not be taken for the end of the show.
        EXPECT_TRUE(heard.empty());
        ASSERT_TRUE(app.RunUntil([&] { return thumbs.size() == shown; }));
        HideThumbs();
    }
    EXPECT_THAT(heard, ElementsAre("finished"));
}

TEST_F(StopScoring, DoorsThatOpenMidShowLoseNoThumbAndAnnounceNothingUntilTheLastHasLanded) {
    const SeatMap map = Board("Al,leaves=1 Bo Cy Di Ed Flo Gus Hal Ivy Jo,leaves=1");
    CompleteRound();
    OpenDoors();
    app.Run(8);
    EXPECT_EQ(thumbs.size(), 10U);
    // Both leavers have left their seats by now, yet all ten thumbs were shown. Both announcements
    // still wait for the thumbs to be hidden.
    EXPECT_FALSE(map.At(0).IsFilled() || map.At(9).IsFilled());
    EXPECT_TRUE(heard.empty());

    HideThumbs();
    app.Run(1);
    EXPECT_THAT(heard, ElementsAre("finished", "down"));
}

TEST_F(StopScoring, LeaversGoOneByOneAndOneThatHasBeenDestroyedIsSkipped) {
    const SeatMap map = Board("Al,leaves=1 Bo,leaves=1 Cy,leaves=1 Di");
    app.Run(3);
    OpenDoors();
    map["Al"].Owner().Destroy();
    app.Step(2);
    // Al is gone before the turn comes, so Cy leaves first, without a wait, and Bo follows within
    // the next second. Di has no stop set and stays. No round was played, so "finished" is never
    // heard.
    EXPECT_TRUE(map.At(1).IsFilled() && !map.At(2).IsFilled());
    app.Run(1);
    EXPECT_TRUE(!map.At(1).IsFilled() && map.At(3).IsFilled());
    EXPECT_THAT(heard, ElementsAre("down"));
}

}  // namespace
