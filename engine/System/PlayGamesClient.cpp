/*
 * Refuses the game's requests without calling back from inside them. A request binds its callback
 * and a fixed refusal into one function and queues it; `DeliverAnswers` later runs the queue in
 * the order of the requests.
 */
#include "engine/System/PlayGamesClient.h"

#include <array>
#include <utility>

namespace Engine {

// The names stand in the order of the enum; a new status needs its name at the same place, or `at`
// throws.
std::string_view NameOf(SignInStatus status) {
    constexpr std::array Names{"Success", "InternalError", "Canceled", "Unavailable"};
    return Names.at(static_cast<size_t>(status));
}

std::string_view NameOf(SavedGameStatus status) {
    constexpr std::array Names{"Success", "TimeoutError", "InternalError", "AuthenticationError"};
    return Names.at(static_cast<size_t>(status));
}

void UnavailablePlayGamesClient::DeliverAnswers() {
    // The queue is swapped for an empty one before the first callback runs. A callback may thus
    // make a new request without disturbing this loop, and its answer waits for the next delivery.
    for (const auto& answer : std::exchange(_answers, {})) answer();
}

void UnavailablePlayGamesClient::SignInSilently(SignInCallback done) {
    AnswerLater(std::move(done), SignInStatus::Unavailable);
}

void UnavailablePlayGamesClient::SignInInteractively(SignInCallback done) {
    AnswerLater(std::move(done), SignInStatus::Unavailable);
}

// This callback takes no status, so a refusal looks like an empty list.
void UnavailablePlayGamesClient::LoadAchievements(AchievementsCallback done) {
    AnswerLater(std::move(done), std::vector<StoreAchievement>());
}

void UnavailablePlayGamesClient::ReportProgress(const std::string&, double, ReportCallback done) {
    AnswerLater(std::move(done), false);
}

void UnavailablePlayGamesClient::OpenSavedGame(const std::string&, DataSource, ConflictPolicy, SavedGameCallback done) {
    AnswerLater(std::move(done), SavedGameStatus::AuthenticationError, SavedGame());
}

void UnavailablePlayGamesClient::ReadSavedGame(const SavedGame&, DataCallback done) {
    AnswerLater(std::move(done), SavedGameStatus::AuthenticationError, std::string());
}

void UnavailablePlayGamesClient::CommitSavedGame(const SavedGame& game, const SavedGameUpdate&, const std::string&,
                                                 SavedGameCallback done) {
    AnswerLater(std::move(done), SavedGameStatus::AuthenticationError, game);
}

}  // namespace Engine
