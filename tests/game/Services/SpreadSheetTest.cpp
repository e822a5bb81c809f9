/*
 * Runs the spreadsheet retriever against a loopback server that gives one canned answer, and
 * checks both the request line it sends and what it makes of the reply. Each test hands a server
 * to the fixture's helper, which points the global build settings at it, steps the app until a
 * success or failure event fires, and returns the rows or nothing.
 */
#include <gtest/gtest.h>

#include "game/Platforms/BuildSettings.h"
#include "game/Services/GoogleSpreadsheet/SpreadSheetRetriever.h"
#include "tests/Fixtures/GameApp.h"
#include "tests/Support/LoopbackServer.h"

namespace {

using Rows = std::vector<int>;

class SpreadSheet : public testing::Test {
protected:
    /// What the retriever makes of the server's answer to a request with these values.
    std::optional<Rows> Ask(Testing::LoopbackServer& server, const std::vector<std::string>& values) {
        Engine::Global<Platforms::BuildSettings>().spreadsheetEndpoint = server.Url() + "/exec";
        auto& host = app.Load("name: Host").AddComponent<Engine::Component>();
        Code::Services::GoogleSpreadsheet::RuntimeSpreadSheetRetriever<Rows> retriever(host);
        std::optional<Rows> rows;
        bool failed = false;
        retriever.ResponseSuccessful.Register(&host, [&](const Rows& answer) { rows = answer; });
        retriever.ResponseFailed.Register(&host, [&] { failed = true; });
        // The password holds & and =, which would start another query parameter if sent raw; the
        // tests expect %26 and %3D.
        retriever.SetData("id", "Sheet 1", values, "hunter2&x=y");
        while (!rows && !failed) app.Step();
        EXPECT_FALSE(app.HasLogged("hunter2"));
        return rows;
    }

    Testing::GameApp app;
};

TEST_F(SpreadSheet, ReadsWithoutValuesAndWritesWithThem) {
    const std::string address = "GET /exec?ssid=id&sheet=Sheet%201&pass=hunter2%26x%3Dy";
    Testing::LoopbackServer reading("HTTP/1.0 200 OK\r\n\r\n[4,2]");
    EXPECT_EQ(Ask(reading, {}), (Rows{4, 2}));
    EXPECT_EQ(reading.RequestLine(), address + "&action=GetData HTTP/1.1");

    Testing::LoopbackServer writing("HTTP/1.0 200 OK\r\n\r\n[]");
    // An empty array is a success: the result holds empty rows, which differs from nullopt.
    EXPECT_EQ(Ask(writing, {"a", "b#"}), Rows());
    EXPECT_EQ(writing.RequestLine(), address + "&val1=a&val2=b%23&action=SetData HTTP/1.1");
}

TEST_F(SpreadSheet, AnErrorOrAnAnswerOfAnotherShapeFails) {
    // A failing status with a valid body, a body that is not JSON, and JSON that is an object
    // instead of an array.
    for (const char* answer :
         {"HTTP/1.0 500 Oops\r\n\r\n[]", "HTTP/1.0 200 OK\r\n\r\n<html>", "HTTP/1.0 200 OK\r\n\r\n{}"}) {
        Testing::LoopbackServer server(answer);
        EXPECT_EQ(Ask(server, {}), std::nullopt) << answer;
    }
}

}  // namespace
