#include "RemoteSheetsService.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {
using Json = nlohmann::json;
constexpr long kHttpOk = 200;
}  // namespace

RemoteSheetsService::RemoteSheetsService(HttpsClient http, std::string sheetsAddress, std::string accessToken)
    : http(std::move(http)), sheetsAddress(std::move(sheetsAddress)), accessToken(std::move(accessToken)) {}

SheetValues RemoteSheetsService::GetValues(const std::string& spreadsheetId, const std::string& range) {
    const std::string url =
        sheetsAddress + "/" + HttpsClient::Escape(spreadsheetId) + "/values/" + HttpsClient::Escape(range);
    const HttpResponse response = http.Get(url, {"Authorization: Bearer " + accessToken});
    if (response.status != kHttpOk)
        throw std::runtime_error(fmt::format("the spreadsheet service answered HTTP {}", response.status));
    const Json reply = Json::parse(response.body, nullptr, false);
    if (!reply.is_object()) throw std::runtime_error("the spreadsheet service's reply is not JSON");
    SheetValues values;
    if (!reply.contains("values")) return values;  // an empty range
    const Json& rows = reply["values"];
    if (!rows.is_array()) throw std::runtime_error("the reply's \"values\" is not a list of rows");
    for (size_t r = 0; r < rows.size(); ++r) {
        if (!rows[r].is_array())
            throw std::runtime_error(fmt::format("row {} of the reply is not a list of cells", r + 1));
        std::vector<std::string>& row = values.emplace_back();
        for (const Json& cell : rows[r])
            row.push_back(cell.is_string() ? cell.get<std::string>() : cell.dump());
    }
    return values;
}
