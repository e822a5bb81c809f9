#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class SignInStatus { Success, InternalError, Canceled, Unavailable };
enum class SavedGameStatus { Success, TimeoutError, InternalError, AuthenticationError };

std::string_view NameOf(SignInStatus status);
std::string_view NameOf(SavedGameStatus status);

/// One achievement as the service knows it.
struct StoreAchievement {
    std::string Id;
    bool Completed = false;
};

/// What the service tells about an opened saved game.
struct SavedGame {
    std::string Name;
    double PlayedSeconds = 0;
};

/// The description that accompanies new contents of a saved game.
struct SavedGameUpdate {
    double PlayedSeconds = 0;
    std::string Description;
    std::optional<std::vector<std::uint8_t>> PngCover;
};

/// The calls that the game makes on Google Play Games Services. Every callback runs exactly once, from a later
/// `DeliverAnswers`.
class PlayGamesClient {
public:
    enum class DataSource { CacheOrNetwork };
    enum class ConflictPolicy { LongestPlayedTime };

    using SignInCallback = std::function<void(SignInStatus)>;
    using AchievementsCallback = std::function<void(const std::vector<StoreAchievement>&)>;
    using ReportCallback = std::function<void(bool success)>;
    using SavedGameCallback = std::function<void(SavedGameStatus, const SavedGame&)>;
    using DataCallback = std::function<void(SavedGameStatus, const std::string& bytes)>;

    virtual ~PlayGamesClient() = default;

    /// Called once a frame, on the main thread.
    virtual void DeliverAnswers() = 0;

    virtual void SignInSilently(SignInCallback done) = 0;
    virtual void SignInInteractively(SignInCallback done) = 0;
    virtual bool IsAuthenticated() const = 0;

    virtual void LoadAchievements(AchievementsCallback done) = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent, ReportCallback done) = 0;

    virtual void OpenSavedGame(const std::string& name, DataSource source, ConflictPolicy policy,
                               SavedGameCallback done) = 0;
    virtual void ReadSavedGame(const SavedGame& game, DataCallback done) = 0;
    virtual void CommitSavedGame(const SavedGame& game, const SavedGameUpdate& update, const std::string& bytes,
                                 SavedGameCallback done) = 0;
};

/// The client of a build without the service: it refuses every call, so the game plays signed out.
class UnavailablePlayGamesClient final : public PlayGamesClient {
public:
    void DeliverAnswers() override;

    void SignInSilently(SignInCallback done) override;
    void SignInInteractively(SignInCallback done) override;
    bool IsAuthenticated() const override { return false; }

    void LoadAchievements(AchievementsCallback done) override;
    void ReportProgress(const std::string& achievementId, double percent, ReportCallback done) override;

    void OpenSavedGame(const std::string& name, DataSource source, ConflictPolicy policy,
                       SavedGameCallback done) override;
    void ReadSavedGame(const SavedGame& game, DataCallback done) override;
    void CommitSavedGame(const SavedGame& game, const SavedGameUpdate& update, const std::string& bytes,
                         SavedGameCallback done) override;

private:
    template <class Callback, class... Answer>
    void AnswerLater(Callback done, Answer... answer) {
        _answers.emplace_back([done = std::move(done), answer...] { done(answer...); });
    }

    std::vector<std::function<void()>> _answers;
};

}  // namespace Engine
