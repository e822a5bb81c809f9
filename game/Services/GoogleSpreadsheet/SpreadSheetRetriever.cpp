/*
 * Builds the query string for the spreadsheet script from the endpoint in the build settings,
 * escaping each caller's value so that a character such as & cannot split it into another
 * parameter.
 */
#include "game/Services/GoogleSpreadsheet/SpreadSheetRetriever.h"

#include "engine/Core/Global.h"
#include "game/Platforms/BuildSettings.h"

namespace Code::Services::GoogleSpreadsheet {

std::string RequestAddress(const std::string& spreadSheetId, const std::string& workSheetName,
                           const std::string& password, const std::vector<std::string>& parameters) {
    const auto escape = &Engine::WebRequest::Escape;
    const std::string& webServiceUrl = Engine::Global<Platforms::BuildSettings>().spreadsheetEndpoint;
    std::string address = Engine::Format("{0}?ssid={1}&sheet={2}&pass={3}", webServiceUrl, escape(spreadSheetId),
                                         escape(workSheetName), escape(password));
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // Values are numbered from 1: the parameters x and 7 become &val1=x&val2=7, followed by
        // &action=SetData.
        address += Engine::Format("&val{0}={1}", i + 1, escape(parameters[i]));
    }
    return address + (parameters.empty() ? "&action=GetData" : "&action=SetData");
}

}  // namespace Code::Services::GoogleSpreadsheet
