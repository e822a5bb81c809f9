/*
 * Stands in for the games service, with public fields that steer its behaviour and hold its data.
 * Each request goes through Later, which either throws or queues an answer, already bound to
 * success or failure. DeliverAnswers counts the delays down and runs the answers that are due.
 * Stored data therefore changes on delivery, not when the request is made.
 */
#pragma once

#include <algorithm>
#include <list>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/System/PlayGamesClient.h"

namespace Testing {

/// A working games service that can fail, throw at or delay any call.
class FakePlayGames : public Engine::PlayGamesClient {
public:
    // Both ways of signing in count as SignIn.
    enum class Call { SignIn, LoadAchievements, Report, Open, Read, Commit };

    struct Version {
        std::string bytes;
        Engine::SavedGameUpdate update;
    };

    Engine::SignInStatus silentSignIn = Engine::SignInStatus::Success;
    Engine::SignInStatus interactiveSignIn = Engine::SignInStatus::Success;
    std::map<std::string, bool> achievements;
    /// More than one are in conflict until the next opening.
    std::vector<Version> versions;
    // Read when a call is made, so a later change does not affect answers already queued.
    std::set<Call> failing;
    // These calls throw straight at the caller and queue nothing.
    std::set<Call> throwing;
    /// Frames by which the next call of a kind is late.
    std::map<Call, int> nextDelay;

    void DeliverAnswers() override {
        std::vector<std::function<void()>> due;
        for (auto& [frames, answer] : _waiting) {
            // Compares before counting down: a delay of 0 is due now and drops to -1, which marks
            // it for removal, while a delay of 2 is due at the third delivery.
            if (frames-- == 0) due.push_back(answer);
        }
        std::erase_if(_waiting, [](const auto& waiting) { return waiting.first < 0; });
        // Run only after the queue has been tidied, because an answer may make a new call, which
        // adds to the queue. That call waits for the next delivery.
        for (const auto& answer : due) answer();
    }

    void SignInSilently(SignInCallback done) override { SignIn(silentSignIn, done); }
    void SignInInteractively(SignInCallback done) override { SignIn(interactiveSignIn, done); }
    bool IsAuthenticated() const override { return _authenticated; }

    void LoadAchievements(AchievementsCallback done) override {
        Later(Call::LoadAchievements, [=, this](bool works) {
            std::vector<Engine::StoreAchievement> list;
            for (const auto& [id, completed] : achievements) list.push_back({id, completed});
            done(works ? list : decltype(list)());
        });
    }

    void ReportProgress(const std::string& id, double percent, ReportCallback done) override {
        Later(Call::Report, [=, this](bool works) {
            // Only exactly 100 percent counts as completed; a lower report stores false.
            if (works) achievements[id] = percent == 100;
            done(works);
        });
    }

    void OpenSavedGame(const std::string& name, DataSource, ConflictPolicy, SavedGameCallback done) override {
        Later(Call::Open, [=, this](bool works) {
            const auto playedTime = [](const Version& version) { return version.update.PlayedSeconds; };
            // Settles a conflict in favour of the longest played time, even if the call is set to
            // fail: of 10 and 30 seconds, 30 stays. With no versions it makes an empty one, so
            // front() has something to answer.
            versions = {versions.empty() ? Version() : std::ranges::max(versions, {}, playedTime)};
            done(Status(works), {name, playedTime(versions.front())});
        });
    }

    void ReadSavedGame(const Engine::SavedGame&, DataCallback done) override {
        // A successful read needs a version to be there, as an answered opening or a successful
        // commit leaves one.
        Later(Call::Read, [=, this](bool works) { done(Status(works), works ? versions.front().bytes : ""); });
    }

    void CommitSavedGame(const Engine::SavedGame& game, const Engine::SavedGameUpdate& update, const std::string& bytes,
                         SavedGameCallback done) override {
        Later(Call::Commit, [=, this](bool works) {
            if (works) versions = {{bytes, update}};
            done(Status(works), game);
        });
    }

private:
    static Engine::SavedGameStatus Status(bool works) {
        return works ? Engine::SavedGameStatus::Success : Engine::SavedGameStatus::TimeoutError;
    }

    void SignIn(Engine::SignInStatus status, const SignInCallback& done) {
        // Ignores `failing`, since the status fields already choose the outcome.
        Later(Call::SignIn, [=, this](bool) {
            _authenticated = status == Engine::SignInStatus::Success;
            done(status);
        });
    }

    void Later(Call call, const std::function<void(bool works)>& answer) {
        if (throwing.contains(call)) throw std::runtime_error("the client broke down");
        // Taking the delay resets it to 0, so it slows one call only.
        _waiting.emplace_back(std::exchange(nextDelay[call], 0), std::bind_front(answer, !failing.contains(call)));
    }

    bool _authenticated = false;
    std::list<std::pair<int, std::function<void()>>> _waiting;
};

}  // namespace Testing
