/*
 * Plays small dialog graphs in a bubble scene and checks what is said, where the bubbles stand and
 * what remains afterwards. The fixture loads two graphs, starts one of them and moves through it
 * with simulated mouse clicks, running the app between clicks so that camera moves, typing and
 * closing can finish. Results are read from the shown text boxes, the dialog-open flag, the
 * achievement asset and the people in the scene.
 */
#include <gmock/gmock.h>

#include "engine/Widgets/RectTransform.h"
#include "game/Achievements/AchievementConfig.h"
#include "game/Dialog/MainDialogAnswers.h"
#include "game/Dialog/MainDialogTextBox.h"
#include "game/Dialog/SceneDialogGraph.h"
#include "game/People/Traits/Trait.h"
#include "game/Utils/Locators.h"
#include "tests/Fixtures/BubbleScene.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/Support/Player.h"

namespace Dialog {
namespace {

using Engine::GetAsset;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Showing;

// In both graphs one output leads to a question and its answers together, so the two are on screen
// at once. The question has no close button and no outputs; the dialog goes on through the chosen
// option. In Talk, option 0 leads to a step without a window and option 1 to a last line.
constexpr const char* Conversation = R"(
  Interview:
    template: level/dialog
    SceneDialogGraph:
      graph:
        start: {type: EntryPoint, outputs: {Output: [question, answers]}}
        question: {type: DialogLine, person: Koda, localizationKey: Window, showCloseButton: false}
        answers: {type: DialogLineWithOptions, person: Nat, localizationKey: Window, options: [Yes, No]}
  Talk:
    template: level/dialog
    SceneDialogGraph:
      graph:
        start: {type: EntryPoint, outputs: {Output: [hello]}}
        hello: {type: DriverDialogLine, driverTransformLocator: locators/driver, localizationKey: GoodMorningToEverybody,
                lookLeft: true, outputs: {Output: [question, answers]}}
        question: {type: DialogLine, person: Koda, localizationKey: Window, showCloseButton: false}
        answers: {type: DialogLineWithOptions, person: Koda, localizationKey: Window, options: [Yes, No],
                  outputs: {_options 0: [wish], _options 1: [thought]}}
        wish: {type: AddTraitToPerson, person: Nat, trait: traits/window}
        thought: {type: DialogLine, person: Nat, localizationKey: Pity, isThinking: true}
)";

class Dialogs : public testing::Test {
protected:
    Dialogs() { Testing::LoadBubbleScene(app, Conversation); }

    void Start() { app.Find<SceneDialogGraph>("Talk").StartDialog(); }
    // Looks inside the first shown view of the given type, so one must be on screen and the path
    // must exist in it.
    template <class View>
    Engine::SceneObject& PartOf(const std::string& path) {
        return *Showing<View>().at(0)->Owner().Find(path);
    }
    template <class View>
    void Click(const std::string& path) {
        player.Click(PartOf<View>(path));
        app.Run(1.5F);
    }
    // The two seconds cover the camera's move and the typing of the first line; the close button
    // stays hidden until the typing is done.
    void ReachTheQuestion() {
        Start();
        app.Run(2);
        Click<MainDialogTextBox>("Body/Close");
    }
    static void Skip() { Testing::Event("skip-all-dialog").Fire(); }
    static bool IsOpen() { return Testing::Flag("dialog-open").Value(); }
    static bool HasMetKoda() { return GetAsset<Achievements::AchievementConfig>("achievements/meet-koda").Completed(); }
    static std::vector<std::string> Said() { return Testing::TextsOf<MainDialogTextBox>(); }

    Testing::GameApp app;
    Testing::Player player{app, Testing::InputStyle::Mouse};
};

TEST_F(Dialogs, AFarSpeakerWaitsForTheCameraAndAClickFinishesTheTyping) {
    Start();
    // The speaker turns left at once, but the text waits for the camera: nothing is said at 0.4
    // seconds, and the line is there by 0.7.
    app.Run(0.4F);
    EXPECT_THAT(Said(), IsEmpty());
    EXPECT_LT(app.Find("Karon").LocalScale().x, 0);
    app.Run(0.3F);
    EXPECT_THAT(Said(), ElementsAre("Dialog.GoodMorningToEverybody"));
    EXPECT_FALSE(PartOf<MainDialogTextBox>("Body/Close").IsActive());

    // Body/Skip completes the typing of this line and leaves the dialog open, unlike the Skip
    // helper, which ends the whole dialog.
    player.Click(PartOf<MainDialogTextBox>("Body/Skip"));
    EXPECT_TRUE(PartOf<MainDialogTextBox>("Body/Close").IsActive());
    Click<MainDialogTextBox>("Body/Close");
    EXPECT_THAT(Said(), ElementsAre("Dialog.Window"));
    EXPECT_FALSE(PartOf<MainDialogTextBox>("Body/Close").IsActive());
    EXPECT_GT(app.Find("Karon").LocalScale().x, 0);
}

TEST_F(Dialogs, AnAnswerPicksItsBranchAndHearingItOutEarnsTheSpeakersAchievement) {
    ReachTheQuestion();
    Click<MainDialogAnswers>("Box/Panel/Second");
    EXPECT_THAT(Said(), ElementsAre("Dialog.Pity"));
    // Nat stands near the left edge.
    EXPECT_NEAR(Showing<MainDialogTextBox>().at(0)->Owner().Position().x, -5 + 1.5, 0.01);
    // The bubble is shifted 1.5 units inwards from the speaker, while its tail stays at the
    // speaker's own x.
    EXPECT_NEAR(PartOf<MainDialogTextBox>("Tail").Position().x, -5, 0.01);
    // The last line is still open here. The achievement is due once that line is closed and the
    // dialog has run to its end.
    EXPECT_FALSE(HasMetKoda());

    Click<MainDialogTextBox>("Body/Close");
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(HasMetKoda());
    EXPECT_THAT(Showing<Notifications::Notification>(), IsEmpty());
}

TEST_F(Dialogs, TheAnswersLeaveTheQuestionAndTheReplierInViewWhereverTheTwoStand) {
    const auto rectOf = [](Engine::SceneObject& part) { return Engine::RectTransform::Of(part).WorldRect(); };
    const auto& toInterface = GetAsset<Utils::WorldSpaceToUICamera>("locators/world-to-ui");
    constexpr std::array Heights{-5.0F, -3.5F, -1.75F, 0.15F, 1.1F, 2.0F};
    // All 36 pairs of heights are tried, from the bottom of the view to the top, since the answer
    // panel has to avoid both the question's bubble and the replier's face. Each round ends with a
    // skip so that the next dialog starts from a closed one.
    for (const float asker : Heights) {
        for (const float replier : Heights) {
            SCOPED_TRACE(Engine::Format("asked at {0}, answered at {1}", asker, replier));
            app.Find("Koda").SetPosition({0, asker});
            app.Find("Nat").SetPosition({-1.4F, replier});
            app.Find<SceneDialogGraph>("Interview").StartDialog();
            app.Run(1.5F);
            const Engine::Rect answers = rectOf(PartOf<MainDialogAnswers>("Box/Panel"));
            EXPECT_FALSE(answers.Overlaps(rectOf(PartOf<MainDialogTextBox>("Body"))));
            const Engine::Vector2 face = app.Find("Nat").Position() + Engine::Vector2{0, 0.8F};
            // The face is a point in the world and the panel lies in interface space, so the point
            // is converted before the two are compared.
            EXPECT_FALSE(answers.Contains(toInterface.GetUICameraPosition(face)));
            EXPECT_LT(answers.max.y, rectOf(app.Find("Notifications")).max.y);
            Skip();
            app.Run(1);
        }
    }
}

TEST_F(Dialogs, AStepWithNothingToCloseTakesEffectAndEndsTheDialog) {
    ReachTheQuestion();
    Click<MainDialogAnswers>("Box/Panel/First");
    EXPECT_FALSE(IsOpen());
    auto& nat = app.Find<People::Person>("Nat");
    // The trait is looked for after SetTraits has run, so what the dialog step added must hold
    // across that call.
    nat.SetTraits();
    EXPECT_TRUE(nat.HasTrait(GetAsset<People::Traits::Trait>("traits/window")));
}

TEST_F(Dialogs, ASkipInAnyFrameLeavesNothingBehindAndEarnsNothing) {
    constexpr int ClosesFirstLineAt = 45;
    // Skips after 0 to 89 frames, all in the same app, so anything left behind by one round would
    // disturb the next. Rounds up to 45 skip during the first line; from 46 on, the close event
    // has already been fired in frame 45 and the skip lands in what follows.
    for (int skipsAt = 0; skipsAt < 2 * ClosesFirstLineAt; ++skipsAt) {
        Start();
        for (int frame = 0; frame < skipsAt; ++frame) {
            if (frame == ClosesFirstLineAt) GetAsset<Events::IntEvent>("events/dialog-closed").Fire(-1);
            app.Step();
        }
        Skip();
        app.Run(1);
        ASSERT_FALSE(IsOpen()) << skipsAt;
        ASSERT_THAT(Showing<Notifications::Notification>(), IsEmpty()) << skipsAt;
        ASSERT_GT(app.Find("Karon").LocalScale().x, 0) << skipsAt;
    }
    EXPECT_FALSE(HasMetKoda());
}

TEST_F(Dialogs, TheSkipButtonShowsOnlyDuringOneAndTheOverlayReturnsHoweverSoonItEnds) {
    Engine::SceneObject& overlay = app.Load(
        "{position: [7, 20], RectTransform: {}, MoveOnDialogOpen: "
        "{dialogOpenedChanged: events/dialog-open-changed, position: 300, disableOnDialogOpen: true}}");
    // After 0.1 seconds the overlay is still on its way out and active; after 1 second it has been
    // switched off. In both cases it must come back to exactly (7, 20), not to a point it had
    // reached when the dialog ended.
    for (const float seconds : {0.1F, 1.0F}) {
        app.Step();
        EXPECT_FALSE(app.Find("SkipDialog").IsActive());
        Start();
        app.Run(seconds);
        EXPECT_EQ(overlay.IsActive(), seconds < 0.5F);
        player.Click("SkipDialog");
        app.Run(1);
        EXPECT_FALSE(IsOpen());
        EXPECT_TRUE(overlay.IsActive());
        EXPECT_EQ(overlay.GetComponent<Engine::RectTransform>()->AnchoredPosition(), (Engine::Vector2{7, 20}));
    }
}

TEST_F(Dialogs, AGraphThatLeadsNowhereIsRefused) {
    for (const auto& [outputs, problem] : {std::pair{"{Output: [nowhere]}", "no node 'nowhere'"},
                                           {"{Exit: []}", "unknown port 'Exit'"},
                                           {"{Output: [start]}", "nothing may lead to 'start'"}}) {
        // Doubled braces come out of Format as single ones, and {0} takes the outputs under test.
        // The graph is checked during loading, so Load itself throws.
        const std::string yaml = Engine::Format(
            "{{template: level/dialog, SceneDialogGraph: {{graph: {{start: {{type: EntryPoint, outputs: {0}}}}}}}}}",
            outputs);
        EXPECT_THAT([&] { app.Load(yaml); }, testing::ThrowsMessage<Engine::ContentError>(testing::HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace Dialog
