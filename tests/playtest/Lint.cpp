/*
 * Checks either one level or the whole content, prints what it measured and tells whether there
 * were no findings. Each subject is checked in a game of its own, and exceptions and log lines
 * become findings too. A full check depends on its order: the shared content yields the list of
 * levels and the trait classes to look for, the levels strike off the classes they use and note
 * their luck, and the campaign check judges what is left. A single level skips the shared and
 * campaign checks.
 */
#include "tests/playtest/Lint.h"

#include <map>

#include "engine/Core/TypeName.h"
#include "engine/Data/Expansion.h"
#include "engine/Data/Yaml.h"
#include "game/People/Traits/Trait.h"
#include "tests/playtest/FitLint.h"
#include "tests/playtest/Game.h"
#include "tests/playtest/LevelLint.h"
#include "tests/playtest/TextLint.h"

namespace Playtest {

using namespace Engine;

namespace {

/// The two levels that teach the game, which luck may win.
constexpr std::array Tutorials{"heatherby-1", "heatherby-2"};

/// Besides the traits, what a player must meet somewhere in the campaign.
constexpr std::array Furnishings{"AirConditioning",
                                 "BeachUmbrella",
                                 "Instrument",
                                 "Speaker",
                                 "StreetLightHandler",
                                 "InteractiveSeat",
                                 "MoveSeatFood",
                                 "MovableObjectWithFace",
                                 "ObjectParent",
                                 "ActivateObjectInteractiveElementListener",
                                 "Animator2StatesInteractiveElementListener",
                                 "AnimatorInteractiveElementListener",
                                 "Particle2StateInteractiveElementListener",
                                 "InteractiveElementSandCastleAchievement",
                                 "ParticleInteractiveElementListener",
                                 "RotateInteractiveElementListener",
                                 "ScaleInteractiveElementListener",
                                 "InteractableElementAchievement",
                                 "InteractableElementAchievementBall",
                                 "TrashElementAchievement",
                                 "AudioInteractiveElementListener",
                                 "DisableElementOnPlay"};

class Linter {
public:
    bool CheckAll() {
        CheckSharedContent();
        for (const std::string& level : _levels) CheckLevel(level);
        CheckCampaign();
        return Finish();
    }

    bool CheckOne(const std::string& level) {
        CheckLevel(level);
        return Finish();
    }

private:
    bool Finish() const {
        std::cout << Format("{0} findings\n", _findings.Count());
        return _findings.Count() == 0;
    }

    /// Whatever the check throws or the game logs meanwhile is a finding.
    void Check(const std::string& subject, const std::function<void(Game&)>& check) {
        _findings.SetSubject(subject);
        Game game;
        // The exception is caught here so that the lines logged before it are still collected
        // below.
        Try([&] { check(game); });
        for (const std::string& line : game.TakeErrors()) _findings.Add("logged: {0}", line);
        for (const std::string& line : game.TakeWarnings()) {
            // A first start rightly warns that there are no saves yet.
            if (!line.ends_with("does not exist, loading file failed.")) _findings.Add("logged: {0}", line);
        }
    }

    // Turns a failure into a finding and lets the caller go on. The rest of the failed step is
    // lost, so loops wrap each item by itself, and one bad template or asset does not hide the
    // next.
    void Try(const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& failure) {
            _findings.Add("{0}", failure.what());
        }
    }

    void CheckSharedContent() {
        Check("content", [this](Game& game) {
            // Listed first, so that the levels are still checked when one of the lints below
            // throws.
            _levels = ListContent("levels");
            LintLanguages(_findings);
            LintKeysOfWorld(_findings);
            LintLabels(_findings);
            LintBoxes(_findings, game);
            for (const std::string& name : ListContent("templates")) Try([&] { ExpandTemplate(name); });
            for (const std::string& name : Global<AssetStore>().ListNames())
                Try([&] { CheckAsset(GetAsset<Asset>(name)); });
        });
    }

    // A trait's class joins the set that the levels must use up. The name comes from the object
    // itself, as it does in LintLevel, so that the two match when CheckLevel erases it.
    void CheckAsset(Asset& asset) {
        LintKeysOf(_findings, asset);
        if (dynamic_cast<People::Traits::Trait*>(&asset)) _unusedTypes.insert(TypeName(typeid(asset)));
    }

    void CheckLevel(const std::string& level) {
        const std::string name = LevelName(level);
        Check(name, [&](Game& game) {
            game.Enter(level);
            // When this throws, the rest of the step is skipped: the level gets no entry for its
            // luck and strikes off no classes, so the campaign check may then report some of them
            // as missing.
            const LevelFigures figures = LintLevel(_findings, game, LoadYaml(LevelFile(level)), LoadWalkthrough(name));
            LintLabels(_findings);
            std::cout << Format(
                "{0}: up to {1} passengers; at its hardest stop {2} of {3} random seatings succeed, "
                "and they please {4}%\n",
                name, figures.mostPassengers, figures.luckySeatings, LevelFigures::RandomSeatings,
                RoundToInt(figures.luckyShare * 100));
            const bool teaches = std::ranges::count(Tutorials, name) > 0;
            // Multiplied out to stay in whole numbers, the limit is one percent: of 1000 seatings
            // 9 may succeed, and 10 are a finding.
            if (!teaches && figures.luckySeatings * 100 >= LevelFigures::RandomSeatings)
                _findings.Add("luck wins it too often");
            for (const std::string& type : figures.typesUsed) _unusedTypes.erase(type);
            _luck[name] = figures.luckyShare;
        });
    }

    // Compares each level with the first of its group, found by the name up to the hyphen:
    // "heatherby-2" is held against "heatherby-1". A larger share of pleased passengers means an
    // easier level. The first level meets itself and passes, and a group whose first level has no
    // figure is not compared.
    void CheckCampaign() {
        _findings.SetSubject("campaign");
        for (const auto& [level, luck] : _luck) {
            const auto first = _luck.find(level.substr(0, level.find('-')) + "-1");
            if (first != _luck.end() && luck > first->second)
                _findings.Add("{0} is easier than {1}", level, first->first);
        }
        if (!_unusedTypes.empty()) _findings.Add("no level has {0}", Join(_unusedTypes));
    }

    Findings _findings;
    std::vector<std::string> _levels;
    // Starts with the furnishings, gains the trait classes in CheckAsset and shrinks with each
    // level, so what remains is used nowhere. It is read only after a full check.
    std::set<std::string> _unusedTypes{Furnishings.begin(), Furnishings.end()};
    std::map<std::string, float> _luck;
};

}  // namespace

// The word "all" is reserved, and anything else is taken for the name of a level. Each call makes
// a new Linter, so no findings carry over between calls.
bool Lint(const std::string& level) {
    return level == "all" ? Linter().CheckAll() : Linter().CheckOne(level);
}

}  // namespace Playtest
