/*
 * Plays levels by their walkthroughs and judges the scores. Play gives each level a Playthrough
 * with a Game of its own, and Run takes it round by round until no further round comes. With
 * resume on, the state of the level is written down as a set of text lines between rounds, the
 * game is restarted, and the lines must come out the same. A standard exception during play is
 * reported and fails only its own level, so the remaining ones are still played.
 */
#include "tests/playtest/Play.h"

#include <iostream>
#include <optional>
#include <set>

#include "engine/System/SystemInfo.h"
#include "game/Blocks/ObjectParent.h"
#include "game/InteractiveElements/InteractiveElementBinaryStateListener.h"
#include "game/People/TraitableEntity.h"
#include "game/Seats/Seat.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/Support/Screenshots.h"
#include "tests/playtest/LevelPlayer.h"

namespace Playtest {

using namespace Engine;

namespace {

/// One line for each thing about the level in play that quitting must not lose.
using Facts = std::set<std::string>;

// Visits the components whose owner is active in the hierarchy, and passes the owner's name along
// because most facts begin with it.
template <class T, class Visit>
void ForEachActive(Visit visit) {
    for (const T* component : Global<World>().FindAll<T>()) {
        if (component->Owner().IsActiveInHierarchy()) visit(*component, component->Owner().Name());
    }
}

// Gives, for example, "sits on" and the seat's name, then ", happy" and the traits. Whether
// someone is happy is told only of those seated, and traits only of a TraitableEntity, hence the
// cast.
std::string Describe(const People::MovableEntity& entity) {
    std::string text = entity.GetSeat() ? "sits on " + entity.GetSeat()->Owner().Name() : "waits";
    if (const auto* person = dynamic_cast<const People::TraitableEntity*>(&entity)) {
        if (entity.GetSeat()) text += person->IsPerfectScore() ? ", happy" : ", unhappy";
        for (const auto& trait : person->GetTraits()) text += ", " + trait->Name();
    }
    return text;
}

// Being a set, the facts do not depend on the order in which things are found. Two things that
// yield the same line become one, so a line has to name its subject closely enough.
Facts GatherFacts() {
    Facts facts{Format("stop {0}", LevelPlayer::CurrentStop()),
                Format("score {0}/{1}", LevelPlayer::Score(), LevelPlayer::MaxScore())};
    ForEachActive<People::MovableEntity>([&](const auto& entity, const std::string& name) {
        if (!entity.WillGoDown()) facts.insert(name + " " + Describe(entity));
    });
    ForEachActive<Seat>([&](const auto& seat, const std::string& name) {
        if (seat.IsDirty()) facts.insert(name + " is dirty");
    });
    ForEachActive<InteractiveElements::InteractiveElementBinaryStateListener>([&](const auto& prop, const auto&) {
        // Uses the path instead of the name, which tells props of the same name under different
        // parents apart.
        if (prop.Active()) facts.insert(prop.Owner().Path() + " is on");
    });
    ForEachActive<Blocks::ObjectParent>([&](const auto& block, const std::string& name) {
        if (!block.WillGoDown() && block.GetOccupiedInfo())
            facts.insert(name + " stands on " + block.GetOccupiedInfo()->MainTile->Owner().Path());
    });
    return facts;
}

// Looks both ways, for facts lost and facts gained. A changed value shows up as both: going from
// "stop 2" to "stop 1" lists the first as before and the second as after.
void RequireSame(const Facts& before, const Facts& after) {
    std::string differences;
    for (const std::string& fact : before) {
        if (!after.contains(fact)) differences += "\n  before: " + fact;
    }
    for (const std::string& fact : after) {
        if (!before.contains(fact)) differences += "\n  after:  " + fact;
    }
    if (!differences.empty()) throw std::runtime_error("resuming changed the level" + differences);
}

/// One level, from the splash to its end.
class Playthrough {
public:
    Playthrough(std::string level, const PlayOptions& options)
        : _level(std::move(level)), _options(options), _game(options.Devices()), _player(_game, options.input) {}

    /// True if the score is perfect and no error was logged.
    bool Run() {
        bool perfect = false;
        try {
            PlayToEnd();
            // Without the second condition a level that offers no points would count as perfect
            // with 0/0.
            perfect = LevelPlayer::Score() == LevelPlayer::MaxScore() && LevelPlayer::MaxScore() > 0;
        } catch (const std::exception& failure) {
            Report(failure.what());
        }
        const std::vector<std::string> errors = _game.TakeErrors();
        // The set prints a repeated error only once; the verdict below still rests on the full
        // list.
        for (const std::string& error : std::set(errors.begin(), errors.end())) Report("logged: " + error);
        std::cout << Format("{0} {1}/{2}", LevelName(_level), LevelPlayer::Score(), LevelPlayer::MaxScore())
                  << std::endl;
        return perfect && errors.empty();
    }

private:
    void PlayToEnd() {
        const Walkthrough walkthrough = LoadWalkthrough(LevelName(_level));
        Enter();
        // The first round has nothing to resume, so a level of three rounds is resumed twice.
        for (bool first = true; _levelPlayer->AwaitRound(); first = false) {
            if (_options.resume && !first) Resume();
            _levelPlayer->PlayRound(walkthrough);
        }
    }

    void Enter() {
        _player.TakeUp();
        // Serves the first start and every resumption. Each time the old level player is replaced
        // by a new one, which carries over nothing from before.
        _levelPlayer.emplace(_game, _player, _options.shots.empty() ? "" : _options.shots + "/" + LevelName(_level));
        _game.Enter(_level);
        // Only now, because every scene puts back the stored settings as it starts.
        Testing::Number("pace").SetValue(_options.pace);
        Testing::Flag("tap-to-hold").SetValue(_options.input == Testing::InputStyle::Tap);
    }

    void Resume() {
        const Facts before = GatherFacts();
        _game.QuitAndStartAgain();
        Enter();
        // The first facts were gathered while a round was waiting to be played, so the second must
        // wait for that point too, or the two could not be compared.
        if (!_levelPlayer->AwaitRound()) throw std::runtime_error("resuming ended the level");
        RequireSame(before, GatherFacts());
    }

    void Report(const std::string& problem) const { std::cerr << LevelName(_level) << ": " << problem << '\n'; }

    std::string _level;
    const PlayOptions& _options;
    Game _game;
    Testing::Player _player;
    std::optional<LevelPlayer> _levelPlayer;
};

}  // namespace

Testing::TestApp::Setup PlayOptions::Devices() const {
    // Captures copies instead of the options themselves, so the setup stays valid even if it is
    // called after they are gone.
    return [language = language, drawn = !shots.empty()](Application& application) {
        Global<Machine>().cultureName = language;
        if (drawn) Testing::WithGraphics()(application);
    };
}

bool Play(const std::string& level, const PlayOptions& options) {
    bool allPerfect = true;
    // Run stands on the left of the &&, so a level is played even when an earlier one has failed.
    for (const std::string& each : LevelsMeant(level)) allPerfect = Playthrough(each, options).Run() && allPerfect;
    return allPerfect;
}

}  // namespace Playtest
