#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Signal.h"
#include "engine/Data/JsonFields.h"
#include "engine/Scene/Component.h"
#include "engine/System/WebRequest.h"

namespace Code::Services::GoogleSpreadsheet {

/// The address of a request to the web script: a write when there are parameters, else a read.
/// It holds the password, so it is never logged.
std::string RequestAddress(const std::string& spreadSheetId, const std::string& workSheetName,
                           const std::string& password, const std::vector<std::string>& parameters);

/// Reads or appends rows of a worksheet through a web script that answers with the JSON of a `T`.
template <class T>
class SpreadSheetRetriever : public Engine::Object {
public:
    virtual void GetData(const std::string& spreadSheetId, const std::string& workSheetName,
                         const std::string& password) = 0;
    virtual void SetData(const std::string& spreadSheetId, const std::string& worksheetName,
                         const std::vector<std::string>& parameters, const std::string& password) = 0;

    Engine::Signal<const T&> ResponseSuccessful;
    Engine::Signal<> ResponseFailed;

protected:
    Engine::Routine SendRequest(std::string address) {
        // The routine runs on a component, which may outlive this retriever.
        const Engine::Ref<SpreadSheetRetriever> self = this;
        Engine::WebRequest request(address, _maxWaitTime);
        co_await Engine::Until([&request] { return request.IsDone(); });
        if (!self) co_return;
        if (const std::optional<T> answer = ReadAnswer(request)) {
            ResponseSuccessful.Fire(*answer);
        } else {
            ResponseFailed.Fire();
        }
    }

private:
    static constexpr int _maxWaitTime = 10;

    static std::optional<T> ReadAnswer(const Engine::WebRequest& request) {
        if (!request.Succeeded()) return std::nullopt;
        Engine::Log::Info(request.Text());
        try {
            return Engine::ReadJson<T>(request.Text());
        } catch (const Engine::JsonError&) {
            return std::nullopt;
        }
    }
};

/// Runs its requests as routines of a scene component.
template <class T>
class RuntimeSpreadSheetRetriever : public SpreadSheetRetriever<T> {
public:
    explicit RuntimeSpreadSheetRetriever(Engine::Component& host) : _monoBehaviour(host) {}

    void GetData(const std::string& spreadSheetId, const std::string& workSheetName,
                 const std::string& password) override {
        SetData(spreadSheetId, workSheetName, {}, password);
    }

    void SetData(const std::string& spreadSheetId, const std::string& worksheetName,
                 const std::vector<std::string>& parameters, const std::string& password) override {
        _monoBehaviour->StartRoutine(
            this->SendRequest(RequestAddress(spreadSheetId, worksheetName, password, parameters)));
    }

private:
    Engine::Ref<Engine::Component> _monoBehaviour;
};

}  // namespace Code::Services::GoogleSpreadsheet
