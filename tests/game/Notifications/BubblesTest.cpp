/*
 * Sends notification records to a scene with Nat and Koda and checks which bubbles show, where,
 * for how long, and when they add to the score. The fixture builds the records, fires them through
 * the show and hide events and reads back the visible texts. Tests move the clock on themselves
 * with Run and Step, so the durations in them mark the moments at which bubbles appear, shrink or
 * go. The tutorial tests hang a hint on Nat and lead it through loading, seating, dialogs and
 * changes of language.
 */
#include <gmock/gmock.h>

#include "engine/Widgets/RectTransform.h"
#include "game/Notifications/DialogNotification.h"
#include "game/Notifications/NotificationType.h"
#include "game/Notifications/ScoreNotification.h"
#include "game/Seats/Seat.h"
#include "game/Services/Localization/LocalizationUtility.h"
#include "tests/Fixtures/BubbleScene.h"
#include "tests/Fixtures/SharedAssets.h"

namespace Notifications {
namespace {

using Engine::GetAsset;
using Services::Localization::LocalizationUtility;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Showing;

// A test has to load its bubble scene before it calls Complaint or Score, because both look up the
// passenger in the running app.
class Bubbles : public testing::Test {
protected:
    auto Complaint(const std::string& who, const std::string& text, bool replaces = false) {
        return std::make_shared<Events::ComplainNotificationDto>(
            text, replaces, GetAsset<NotificationType>("notifications/complaint"), &app.Find<People::Person>(who));
    }
    // Without a complaint the record carries a null pointer. With one, the score and the complaint
    // travel in the same record and are shown together.
    Record Score(const std::string& who, float score, std::shared_ptr<Events::ComplainNotificationDto> complaint = {}) {
        return std::make_shared<Events::ScoreNotificationDto>(GetAsset<NotificationType>("notifications/score"),
                                                              &app.Find<People::Person>(who), score, 1, 1, complaint);
    }
    static void Show(const Record& record) {
        GetAsset<Events::NotificationEvent>("events/show-notification").Fire(record);
    }
    static void Hide(const Record& record) {
        GetAsset<Events::NotificationEvent>("events/hide-notification").Fire(record);
    }
    static std::vector<std::string> Said() { return Testing::TextsOf<DialogNotification>(); }

    Testing::GameApp app;
};

TEST_F(Bubbles, OnlyAnOverridingComplaintReplacesTheTextAndRestartsTheTimer) {
    Testing::LoadBubbleScene(app);
    Show(Complaint("Nat", "Draught!"));
    Show(Complaint("Koda", "Kippers!"));
    app.Run(2);
    Show(Complaint("Nat", "Ignored"));
    Show(Complaint("Koda", "More kippers!", true));
    // Both bubbles began at 0 s. Koda's was restarted at 2 s by the overriding complaint, so at 4
    // s Nat's has run out while Koda's has had just two seconds. At 6 s that one is gone as well.
    EXPECT_THAT(Said(), ElementsAre("Draught!", "More kippers!"));
    app.Run(2);
    EXPECT_THAT(Said(), ElementsAre("More kippers!"));
    app.Run(2);
    EXPECT_THAT(Said(), IsEmpty());
}

TEST_F(Bubbles, OneTakenDownWhileShrinkingDoesNotTakeItsSuccessorWithIt) {
    Testing::LoadBubbleScene(app);
    const std::size_t pooled = Engine::Global<Engine::World>().FindAll<Notification>().size();
    for (int round = 0; round < 12; ++round) {
        const Record record = Complaint("Nat", "Again");
        Show(record);
        // Ends while the bubble is still showing but already shrinking. Hiding it at that moment
        // and showing another at once would let a leftover of the old animation close the new
        // bubble.
        app.Run(3.05F);
        ASSERT_THAT(Said(), ElementsAre("Again")) << round;
        Hide(record);
        // Hiding a null record has to be accepted without harm.
        Hide(nullptr);
    }
    // The twelve rounds must reuse the notifications that were there at the start, so their number
    // may not grow.
    EXPECT_EQ(Engine::Global<Engine::World>().FindAll<Notification>().size(), pooled);
}

TEST_F(Bubbles, OnePushedAsideKeepsItsTailOverThePassengerAndItsBodyOnScreen) {
    Testing::LoadBubbleScene(app);
    // At x = -8 the pushed bubble sits at -9, which leaves 0.6 to the limit of -9.6. The body has
    // to shift to the right to fit, while the tail stays over Koda at -8.
    for (const float x : {0.0F, -8.0F}) {
        app.Find("Koda").SetPosition({x, 0});
        const auto complaint = Complaint("Koda", "Who brought <b>that</b> kipper on board?");
        complaint->MoveLeft = true;
        Show(complaint);
        app.Run(1);
        const Engine::SceneObject& bubble = Showing<DialogNotification>().at(0)->Owner();
        const Engine::Rect body = bubble.Find("Body")->GetComponent<Engine::RectTransform>()->WorldRect();
        EXPECT_NEAR(bubble.Find("Tail")->Position().x, x, 0.01);
        EXPECT_NEAR(bubble.Position().x, x - 1, 0.01);
        EXPECT_GT(body.max.x, x);
        EXPECT_GT(body.min.x, -9.6);
        Hide(complaint);
    }
}

TEST_F(Bubbles, OnlyAThumbUpScoresAndOnlyWhenItReachesTheBar) {
    Testing::LoadBubbleScene(app);
    const auto& score = Testing::Integer("current-score");
    for (const auto& [pace, arrival] : {std::pair{1.0F, 2.3F}, {1.5F, 1.57F}}) {
        const int before = score.Value();
        Testing::Number("pace").SetValue(pace);
        // The same thumb is sent twice for Nat, but one bubble and one point are expected. Koda's
        // 0.99 falls short of a full score, so it earns nothing and brings its complaint along.
        Show(Score("Nat", 1));
        Show(Score("Nat", 1));
        Show(Score("Koda", 0.99F, Complaint("Koda", "Hmph")));
        EXPECT_EQ(Showing<ScoreNotification>().size(), 2U);
        EXPECT_THAT(Said(), ElementsAre("Hmph"));

        // Checks just before and just after the arrival: at pace 1 that is 2.25 s with the score
        // unchanged and 2.4 s with one point more.
        app.Run(arrival - 0.05F);
        EXPECT_EQ(score.Value(), before);
        app.Run(0.15F);
        EXPECT_EQ(score.Value(), before + 1);
        const Engine::SceneObject& thumb = *Showing<ScoreNotification>().at(0)->Owner().Find("ThumbUp");
        EXPECT_LT(Distance(thumb.Position(), app.Find("Bar").Position()), 0.01);
        // The bubbles must be gone before the next pace is tried, since its counts start from an
        // empty screen.
        app.Run(2);
        EXPECT_THAT(Showing<Notification>(), IsEmpty());
    }
}

TEST_F(Bubbles, TheFirstTutorialLeadsThroughAStopInAnyLanguageAndRetires) {
    Testing::LoadBubbleScene(app, "  Nat/Tutorial: {template: level/first-tutorial}\n  Seat: {template: seats/base}");
    Testing::SetLanguage("en");
    EXPECT_THAT(Said(), IsEmpty());
    Testing::Event("level-finished-loading").Fire();
    // The hint is already on screen, so a change of language has to translate it in place.
    Testing::SetLanguage("es");
    EXPECT_THAT(Said(), ElementsAre(testing::HasSubstr("asiento")));

    app.Find<Seat>("Seat").FillSeat(app.Find<People::Person>("Nat"));
    EXPECT_THAT(Said(), ElementsAre(LocalizationUtility::GetValue("Tutorial.Confirm")));
    Testing::Event("bus-started").Fire();
    EXPECT_THAT(Said(), IsEmpty());

    app.Run(3.1F);
    // The line is fetched while Spanish is set. The tutorial has retired by the time the language
    // changes, so the bubble must keep this text instead of turning Japanese.
    const std::string lastLine = LocalizationUtility::GetValue("Tutorial.Leave");
    Testing::SetLanguage("ja");
    EXPECT_THAT(Said(), ElementsAre(lastLine));
    EXPECT_THAT(app.Find("Tutorial").Components(), IsEmpty());
    app.Run(2);
    EXPECT_THAT(Said(), IsEmpty());
}

TEST_F(Bubbles, TheFirstTutorialKeepsQuietInALevelResumedWithItSeated) {
    Testing::LoadBubbleScene(app, "  Nat/Tutorial: {template: level/first-tutorial}\n  Seat: {template: seats/base}");
    // Nat is seated before loading finishes, as in a resumed level. The tutorial then has nothing
    // left to teach and must remove itself without a word.
    app.Find<Seat>("Seat").FillSeat(app.Find<People::Person>("Nat"));
    Testing::Event("level-finished-loading").Fire();
    app.Step();
    EXPECT_THAT(Said(), IsEmpty());
    EXPECT_THAT(app.Find("Tutorial").Components(), IsEmpty());
}

TEST_F(Bubbles, ThePinchHintWaitsOutADialogAndNeverComesBackAfterAZoom) {
    Testing::LoadBubbleScene(app, "  Nat/Tutorial: {template: level/pinch-tutorial}");
    auto& dialogOpen = Testing::Flag("dialog-open");
    Testing::Event("level-finished-loading").Fire();
    // The dialog opens before a frame has passed since loading, so the hint is held back from the
    // start and has to appear once the dialog closes.
    dialogOpen.SetValue(true);
    app.Step();
    EXPECT_THAT(Said(), IsEmpty());
    dialogOpen.SetValue(false);
    app.Run(10);
    EXPECT_EQ(Said().size(), 1U);

    Testing::Event("zoomed").Fire();
    // A language change makes a hint that is still listening show its text again, so silence here
    // proves that the zoom ended it for good.
    Testing::SetLanguage("es");
    EXPECT_THAT(Said(), IsEmpty());
}

}  // namespace
}  // namespace Notifications
