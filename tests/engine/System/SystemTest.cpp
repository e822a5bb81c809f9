/*
 * Checks what the engine learns from its surroundings: the user's language, the size of the screen
 * and answers from the web. Locales are plain strings run through two conversions, and the screen
 * belongs to a test app. Web requests go to a small local server, so no network is needed.
 */
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/System/Screen.h"
#include "engine/System/SystemInfo.h"
#include "engine/System/WebRequest.h"
#include "tests/Support/LoopbackServer.h"
#include "tests/Support/TestApp.h"

namespace {

using namespace Engine;

TEST(SystemInfo, ReadsTheLanguageFromALocale) {
    using enum SystemLanguage;
    // In a list such as es:en the first entry counts. A territory can decide the variant, as in
    // zh_TW, while a modifier such as @valencia is ignored. fil must not be shortened to fi, which
    // is Finnish.
    const std::pair<const char*, SystemLanguage> cases[] = {{"ja_JP.UTF-8", Japanese},
                                                            {"es:en", Spanish},
                                                            {"zh_TW.UTF-8", ChineseTraditional},
                                                            {"zh", Chinese},
                                                            {"ca_ES@valencia", Catalan},
                                                            {"fil_PH", Unknown},
                                                            {"C.UTF-8", Unknown},
                                                            {"", Unknown}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageOfCulture(SystemInfo::CultureOfLocale(locale)), language) << locale;
}

TEST(Screen, AnnouncesANewSizeOnce) {
    Testing::TestApp app;
    int announcements = 0;
    Screen::Resized().Register(&app, [&] { ++announcements; });
    Screen::SetResolution({1280, 720}, FullScreenMode::Windowed);
    app.Step(3);
    EXPECT_EQ(announcements, 1);
}

std::optional<std::string> Get(const std::string& url) {
    // The loop has no limit of its own: a request that fails must also become done.
    WebRequest request(url, 1);
    while (!request.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return request.Succeeded() ? std::optional(request.Text()) : std::nullopt;
}

TEST(WebRequest, SucceedsOnlyWithATimelyGoodAnswerFromAWebServer) {
    // The temporary server lives until the whole expression has been evaluated, and so until Get
    // has its answer.
    EXPECT_EQ(Get(Testing::LoopbackServer("HTTP/1.0 200 OK\r\n\r\nhello").Url()), "hello");
    EXPECT_EQ(Get(Testing::LoopbackServer("HTTP/1.0 404 Not Found\r\n\r\nsorry").Url()), std::nullopt);
    EXPECT_EQ(Get(Testing::LoopbackServer("").Url()), std::nullopt);
    EXPECT_EQ(Get("file://" + Testing::SourceFolder() + "/CMakeLists.txt"), std::nullopt);
}

}  // namespace
