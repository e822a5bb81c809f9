// Tests the game by playing it: the real application on the real content, at a fixed step.

#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "tests/playtest/DesignTools.h"
#include "tests/playtest/Lint.h"
#include "tests/playtest/Monkey.h"
#include "tests/playtest/Play.h"
#include "tests/playtest/Saving.h"
#include "tests/playtest/Skipping.h"
#include "tests/playtest/WholeCampaign.h"

namespace {

using namespace Playtest;

constexpr const char* LevelHelp = "A name such as heatherby-1, or the path of a level file";

// An answer's position in the name list becomes the enum value, so this works only while NamesOf
// lists the names in the order of the enumerators, counted from 0. The membership check runs
// before the callback, so the search finds its name; without it, an unknown word would become a
// value past the last enumerator.
void AddInputOption(CLI::App& command, Testing::InputStyle& input) {
    constexpr auto Names = NamesOf(Testing::InputStyle{});
    const std::vector<std::string> names(Names.begin(), Names.end());
    // Runs during parsing, after this function has returned. So it holds its own copy of the
    // names, while the referenced input must outlive the parse.
    const auto choose = [names, &input](const std::string& name) {
        input = static_cast<Testing::InputStyle>(std::ranges::find(names, name) - names.begin());
    };
    command.add_option_function<std::string>("--input", choose, "What to play with")->check(CLI::IsMember(names));
}

void AddLanguageOption(CLI::App& command, std::string& language) {
    command.add_option("--language", language, "What to play in")->check(CLI::IsMember({"en", "es", "ja"}));
}

void AddShotsOption(CLI::App& command, std::string& folder) {
    command.add_option("--shots", folder, "Save screenshots in this folder")->type_name("DIR");
}

/// The commands, and what the command line chose for them.
class Commands {
public:
    // Only registers the commands; their callbacks run later, inside the parse. They capture
    // `this`, and the options point into the fields, so the object must neither move nor die
    // before parsing ends.
    explicit Commands(CLI::App& commandLine) {
        AddPlay(commandLine);
        AddCampaign(commandLine);
        AddMonkey(commandLine);
        AddSkip(commandLine);
        AddSaves(commandLine);
        AddTool(commandLine, "lint", "Check one level's data, or all the content", Lint);
        // Unlike lint, which falls back to "all", these two work on a single level and so insist
        // on being given one.
        AddTool(commandLine, "solve", "Search for a level's walkthrough", Solve).required();
        AddTool(commandLine, "score", "Read lines NAME ROW COLUMN, and say who is happy at the first stop", Score)
            .required();
    }

    // Stays false until a command's callback has stored its result.
    bool Passed() const { return _passed; }

private:
    void AddPlay(CLI::App& commandLine) {
        CLI::App& play = *commandLine.add_subcommand("play", "Follow a level's walkthrough, or those of all levels");
        play.add_option("level", _level, std::string(LevelHelp) + ", or all")->required();
        AddInputOption(play, _options.input);
        play.add_option("--pace", _options.pace, "The gameplay pace setting")->check(CLI::PositiveNumber);
        AddLanguageOption(play, _options.language);
        AddShotsOption(play, _options.shots);
        play.add_flag("--resume", _options.resume, "Quit and start again after every stop");
        play.callback([this] { _passed = Play(_level, _options); });
    }

    void AddCampaign(CLI::App& commandLine) {
        CLI::App& campaign =
            *commandLine.add_subcommand("campaign", "Perfect every level, from the splash through the menus");
        AddInputOption(campaign, _options.input);
        AddLanguageOption(campaign, _options.language);
        AddShotsOption(campaign, _options.shots);
        campaign.callback([this] { _passed = PlayCampaign(_options); });
    }

    void AddMonkey(CLI::App& commandLine) {
        CLI::App& monkey = *commandLine.add_subcommand("monkey", "Send random input, in the menus and in the levels");
        monkey.add_option("level", _level, std::string(LevelHelp) + ", or all");
        // The default shown in the help is read from the field here, at registration, so it
        // follows the initializer.
        monkey.add_option("--seed", _monkey.seed, "The same seed gives the same run")->capture_default_str();
        monkey.add_option("--frames", _monkey.frames, "How long to go on")->capture_default_str();
        AddShotsOption(monkey, _monkey.shots);
        monkey.add_flag("--trace", _monkey.traced, "Print each act and each line of the log");
        monkey.callback([this] { _passed = RunMonkey(_level, _monkey); });
    }

    void AddSkip(CLI::App& commandLine) {
        CLI::App& skip = *commandLine.add_subcommand("skip", "Skip each dialog at each of its frames, and play on");
        skip.add_option("level", _level, std::string(LevelHelp) + ", or all");
        // The check turns a stride of zero or less into a usage error before SkipDialogs sees it.
        skip.add_option("--every", _stride, "Try only every so many frames")->check(CLI::PositiveNumber);
        skip.callback([this] { _passed = SkipDialogs(_level, _stride); });
    }

    void AddSaves(CLI::App& commandLine) {
        CLI::App& saves = *commandLine.add_subcommand("saves", "Play through kills, a full disk and a read-only one");
        saves.add_option("--kills", _kills, "How often to kill the game as it saves")->capture_default_str();
        saves.callback([this] { _passed = DisturbSaving(_kills); });
    }

    /// A command that takes only a level; answers that option.
    CLI::Option& AddTool(CLI::App& commandLine, const char* name, const char* help, bool (*run)(const std::string&)) {
        // The callback reads `_level` when it runs, since at registration it still holds the
        // default. Returning the option lets the caller chain `required()`.
        CLI::App& tool = *commandLine.add_subcommand(name, help);
        tool.callback([this, run] { _passed = run(_level); });
        return *tool.add_option("level", _level, LevelHelp);
    }

    // Shared by the commands that take a level. One command runs per start, so they cannot
    // overwrite each other's choice; if the argument is left out, "all" stands.
    std::string _level = "all";
    PlayOptions _options;
    MonkeyOptions _monkey;
    int _stride = 1;
    int _kills = 1000;
    bool _passed = false;
};

}  // namespace

// The try covers the whole body because the commands do their work inside the parse, and
// CLI11_PARSE catches only CLI11's own parse errors. Anything else a command throws ends up in the
// handler below, as a message and a failing exit code.
int main(int argc, char** argv) try {
    CLI::App commandLine("Plays and checks the game without a display.");
    // Exactly one command, so the result in `_passed` belongs to a single run.
    commandLine.require_subcommand(1);
    Commands commands(commandLine);
    // Returns from main by itself after a usage error or `--help`. Past this line the chosen
    // command has already finished, and only its verdict is left to report.
    CLI11_PARSE(commandLine, argc, argv);
    return commands.Passed() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
