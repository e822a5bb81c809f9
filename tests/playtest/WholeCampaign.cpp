/*
 * Plays the whole campaign through the menus as a player would, then restarts the game and counts
 * what was kept. Tour visits the towns in catalogue order; Visit opens a level from the map or
 * from the previous result, plays its walkthrough and leaves the result so that the next Visit can
 * start from there. Settle stands between these steps, because a click made while input is blocked
 * or something is still sliding could miss. A failure anywhere ends the tour, but the restart and
 * the totals still follow.
 */
#include "tests/playtest/WholeCampaign.h"

#include <iostream>
#include <set>

#include "engine/Data/SceneLoader.h"
#include "engine/Input/PlayerInput.h"
#include "game/Achievements/AchievementLibrary.h"
#include "game/Achievements/AchievementStat.h"
#include "game/UI/LevelSelect/LevelMenu.h"
#include "tests/Fixtures/Campaign.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/Support/Screenshots.h"
#include "tests/playtest/LevelPlayer.h"

namespace Playtest {

using namespace Engine;
using Levels::LevelData;
using Testing::Catalogue;

namespace {

/// "Heatherby/Level2" or "Heatherby/Epilogue".
std::string CardOf(const LevelData& level) {
    // A level name "heatherby-2" with ID 2 gives "Heatherby/Level2". The number comes from the
    // level's ID, not from the name.
    const std::string name = LevelName(level.Scene());
    std::string town = name.substr(0, name.find('-'));
    town.front() = static_cast<char>(std::toupper(town.front()));
    return level.EpilogueLevel() ? town + "/Epilogue" : Format("{0}/Level{1}", town, level.ID());
}

class Tourist {
public:
    explicit Tourist(const PlayOptions& options)
        : _options(options), _game(options.Devices()), _player(_game, options.input) {}

    bool Run() {
        try {
            Tour();
        } catch (const std::exception& failure) {
            Shoot("failed");
            // Logging the failure puts it among the errors taken below, which makes Run return
            // false.
            Log::Error("{0}: {1}", Global<SceneLoader>().CurrentScene(), failure.what());
        }
        // The totals are to show what was saved, so they are counted only after the restart.
        _game.QuitAndStartAgain();
        const std::vector<std::string> errors = _game.TakeErrors();
        // The set prints a repeated error once, in alphabetical order.
        for (const std::string& error : std::set(errors.begin(), errors.end())) std::cerr << error << '\n';
        // PrintTotals stands first so that the totals are printed even when there were errors.
        return PrintTotals() && errors.empty();
    }

private:
    void Tour() {
        Settle();
        _player.TakeUp();
        Shoot("menu");
        Click("Stop/Play");
        // While a town is visited, page is its index from zero. It goes up just before the
        // screenshot, so the first town's picture is "map-1".
        for (int page = 0; const auto& town : Catalogue().Cities()) {
            for (const auto& level : town->AllLevels()) Visit(*level, page);
            Shoot(Format("map-{0}", ++page));
        }
    }

    void Visit(const LevelData& level, int page) {
        const std::string name = LevelName(level.Scene());
        LevelPlayer levelPlayer(_game, _player, _options.shots.empty() ? "" : _options.shots + "/" + name);
        if (IsOnMap()) {
            // Turns one page at most, which is enough because the towns are visited in order.
            if (_game.Find<UI::LevelSelect::LevelMenu>("LevelMenu").CurrentCity() < page) TurnPage();
            _player.Click(CardOf(level));
        } else {
            _player.Click("Buttons/Next");
        }
        _game.Await(name, [&level] { return Global<SceneLoader>().CurrentScene() == level.Scene(); });
        // Set once the level's scene is current and before the first move, so that the game
        // expects the style of input that the player is about to use.
        Testing::Flag("tap-to-hold").SetValue(_options.input == Testing::InputStyle::Tap);

        levelPlayer.PlayToEnd(LoadWalkthrough(name));
        std::cout << Format("{0} {1}/{2}", name, LevelPlayer::Score(), LevelPlayer::MaxScore()) << std::endl;
        LeaveResult(level);
    }

    /// Within a town the result leads straight on; after its main levels the way is over the map.
    void LeaveResult(const LevelData& level) {
        Settle();
        // Except after a town's last main level, the result stays open, and the next Visit clicks
        // "Buttons/Next" on it.
        if (!Catalogue().IsLastLevelWithoutEpiloguesInCity(level.CityId(), level.ID())) return;
        if (Shows("Buttons/ToMap")) return Click("Buttons/ToMap");

        // Without a way to the map, this result leads to the credits, which have to run out before
        // the tour can go on.
        _game.Await("the credits to end", [this] { return Shows("CreditsMenu/Continue"); });
        Settle();
        Shoot("credits");
        Click("CreditsMenu/Continue");
    }

    void TurnPage() {
        using Testing::InputStyle;
        // Pointer styles click the button; gamepad and keyboard have a control of their own for
        // turning the page.
        if (_options.input != InputStyle::Gamepad && _options.input != InputStyle::Keyboard) return Click("NextTown");
        _player.Push(_options.input == InputStyle::Gamepad ? Control::RightShoulder : Control::KeyE);
        Settle();
    }

    void Click(const std::string& path) {
        _player.Click(path);
        Settle();
    }

    /// Runs until the input has been free long enough for any slide or card to have come to rest.
    void Settle() {
        constexpr int CalmFrames = 150;
        int calm = 0;
        _game.Await("the input to be free", [&] {
            // Looked up again whenever the reference has become empty, as the object may go with
            // its scene.
            if (!_input) _input = _game.Find<PlayerInput>("PlayerInput");
            // One blocked frame starts the count again, so 151 free frames in a row are needed.
            calm = _input->IsInputActive() ? calm + 1 : 0;
            return calm > CalmFrames;
        });
    }

    static bool IsOnMap() { return Global<SceneLoader>().CurrentScene() == "menu"; }
    bool Shows(const std::string& path) const { return _game.Find(path).IsActiveInHierarchy(); }

    void Shoot(const std::string& name) const {
        if (!_options.shots.empty()) Testing::SaveScreenshot(Format("{0}/{1}.png", _options.shots, name));
    }

    static bool PrintTotals() {
        std::size_t levels = 0;
        std::size_t perfected = 0;
        for (const auto& town : Catalogue().Cities()) {
            levels += town->AllLevels().size();
            perfected += town->PerfectedLevels();
        }
        const auto& achievements = GetAsset<Achievements::AchievementLibrary>("achievements/library").All();
        std::size_t earned = 0;
        for (const auto& achievement : achievements) {
            // An achievement with a stat is judged by whether the stat is at its maximum, and one
            // without by its completed mark.
            const bool isEarned = achievement->Stat() ? achievement->Stat()->IsAtMax() : achievement->Completed();
            std::cout << (isEarned ? "earned " : "MISSED ") << achievement->Key() << '\n';
            earned += isEarned ? 1 : 0;
        }
        std::cout << Format("{0}/{1} levels perfected, {2}/{3} achievements\n", perfected, levels, earned,
                            achievements.size());
        return perfected == levels && earned == achievements.size();
    }

    // Only a reference, so the options must outlive the Tourist.
    const PlayOptions& _options;
    Game _game;
    Testing::Player _player;
    Ref<PlayerInput> _input;
};

}  // namespace

bool PlayCampaign(const PlayOptions& options) {
    return Tourist(options).Run();
}

}  // namespace Playtest
