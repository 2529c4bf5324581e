#include "GoogleSheetsHandler.h"

#include <fmt/format.h>
#include <openssl/crypto.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "HttpsClient.h"
#include "ImportError.h"
#include "RemoteSheetsService.h"
#include "ServiceAccountCredential.h"
#include "SheetImporters.h"

namespace {

using Json = nlohmann::json;
constexpr const char* kStreamingAssets = "/StreamingAssets/";

const std::set<std::string> kMembers = {"spreadSheetIDMainData",
                                        "spreadSheetIDEventData",
                                        "applicationName",
                                        "pullDataMain",
                                        "serviceAccountEmail",
                                        "certificateName",
                                        "tokenAddress",
                                        "sheetsAddress",
                                        "scope",
                                        "dataFolder",
                                        "caBundle",
                                        "loaders"};
const std::set<std::string> kLoaderMembers = {"type",   "sheetID", "dataSheetsInRage",
                                              "active", "range",   "rangeLevel"};

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& why) {
    throw ImportError(fmt::format("settings {}: {}", file.string(), why));
}

void CheckMembers(const std::filesystem::path& file, const Json& object, const std::set<std::string>& known,
                  const std::string& where) {
    for (const auto& [name, value] : object.items())
        if (!known.count(name)) Refuse(file, fmt::format("{}\"{}\" is not a setting", where, name));
}

template <typename T>
T Get(const std::filesystem::path& file, const Json& object, const char* name, T fallback) {
    if (!object.contains(name)) return fallback;
    try {
        return object.at(name).get<T>();
    } catch (const std::exception&) {
        Refuse(file, fmt::format("\"{}\" has the wrong kind of value", name));
    }
}

// The password, wiped from memory when it goes.
class Secret {
  public:
    explicit Secret(const char* text) : text(text ? text : "") {}
    ~Secret() { OPENSSL_cleanse(text.data(), text.size()); }
    const std::string& Text() const { return text; }

  private:
    std::string text;
};

}  // namespace

GoogleSheetsHandler::GoogleSheetsHandler(const std::filesystem::path& settingsFile,
                                         DataslateUtility& assets) {
    std::ifstream stream(settingsFile, std::ios::binary);
    if (!stream) Refuse(settingsFile, "cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    const Json settings = Json::parse(text.str(), nullptr, false);
    if (!settings.is_object()) Refuse(settingsFile, "is not a JSON object");
    CheckMembers(settingsFile, settings, kMembers, "");

    spreadSheetIDMainData = Get<std::string>(settingsFile, settings, "spreadSheetIDMainData", "");
    spreadSheetIDEventData = Get<std::string>(settingsFile, settings, "spreadSheetIDEventData", "");
    applicationName = Get<std::string>(settingsFile, settings, "applicationName", "sunvale-import-tables");
    pullDataMain = Get<bool>(settingsFile, settings, "pullDataMain", true);
    serviceAccountEmail = Get<std::string>(settingsFile, settings, "serviceAccountEmail", "");
    certificateName = Get<std::string>(settingsFile, settings, "certificateName", "");
    tokenAddress = Get<std::string>(settingsFile, settings, "tokenAddress", "");
    sheetsAddress = Get<std::string>(settingsFile, settings, "sheetsAddress", "");
    scope = Get<std::string>(settingsFile, settings, "scope", "");
    caBundle = Get<std::string>(settingsFile, settings, "caBundle", "");
    const std::filesystem::path base = settingsFile.parent_path();
    dataFolder = (base / Get<std::string>(settingsFile, settings, "dataFolder", ".")).lexically_normal();
    // "tools/" -> "tools": the certificate's path is the folder + "/StreamingAssets/...".
    if (!dataFolder.has_filename() && dataFolder.has_parent_path() && dataFolder != dataFolder.root_path())
        dataFolder = dataFolder.parent_path();
    if (!caBundle.empty() && std::filesystem::path(caBundle).is_relative())
        caBundle = (base / caBundle).string();

    if (!settings.contains("loaders") || !settings["loaders"].is_array())
        Refuse(settingsFile, "\"loaders\" must list the importers");
    for (const Json& entry : settings["loaders"]) {
        if (!entry.is_object()) Refuse(settingsFile, "each importer is an object");
        const std::string kind = Get<std::string>(settingsFile, entry, "type", "");
        const std::string sheet = Get<std::string>(settingsFile, entry, "sheetID", "");
        CheckMembers(settingsFile, entry, kLoaderMembers, fmt::format("importer \"{}\": ", sheet));
        std::unique_ptr<GoogleSheetsLoader> loader = MakeSheetLoader(kind, assets);
        if (!loader)
            Refuse(settingsFile, fmt::format("importer \"{}\": \"{}\" is no kind of importer", sheet, kind));
        CheckSheetName(sheet);
        loader->sheetID = sheet;
        loader->dataSheetsInRage = Get<std::string>(settingsFile, entry, "dataSheetsInRage", "");
        loader->active = Get<bool>(settingsFile, entry, "active", true);
        // A block size given to an importer that has none would be dropped without a word.
        const bool rooms = kind == "RoomDataRemoteLoader", characters = kind == "CharactersDataRemoteLoader";
        if ((entry.contains("range") && !rooms) || (entry.contains("rangeLevel") && !characters))
            Refuse(settingsFile, fmt::format("importer \"{}\": \"range\" (rows per area) belongs to "
                                             "RoomDataRemoteLoader, \"rangeLevel\" (rows per character) to "
                                             "CharactersDataRemoteLoader",
                                             sheet));
        const int blockSize = Get<int>(settingsFile, entry, rooms ? "range" : "rangeLevel", 1);
        if (blockSize < 1)
            Refuse(settingsFile, fmt::format("importer \"{}\": a block holds at least one row", sheet));
        if (auto* roomLoader = dynamic_cast<RoomDataRemoteLoader*>(loader.get()))
            roomLoader->range = blockSize;
        if (auto* castLoader = dynamic_cast<CharactersDataRemoteLoader*>(loader.get()))
            castLoader->rangeLevel = blockSize;
        loaders.push_back(std::move(loader));
    }
}

void GoogleSheetsHandler::PullData() {
    RequestAuthentication();
}

void GoogleSheetsHandler::RequestAuthentication() {
    certificatePath = kStreamingAssets + certificateName;
    const Secret password(std::getenv(kPasswordVariable));
    if (password.Text().empty())
        throw ImportError(fmt::format("sign-in: set the certificate's password in {}", kPasswordVariable));
    HttpsClient http(applicationName, caBundle);
    std::string accessToken;
    try {
        const ServiceAccountCredential credential =
            ServiceAccountCredential::FromPkcs12(dataFolder.string() + certificatePath, password.Text());
        accessToken = credential.RequestAccessToken(http, serviceAccountEmail, scope, tokenAddress);
    } catch (const std::exception& failure) {
        throw ImportError(fmt::format("sign-in as {}: {}", serviceAccountEmail, failure.what()));
    }
    sheetsService = std::make_unique<RemoteSheetsService>(http, sheetsAddress, accessToken);
    OPENSSL_cleanse(accessToken.data(), accessToken.size());
    Load(*sheetsService, SpreadsheetId());
}

void GoogleSheetsHandler::Load(SheetsService& service, const std::string& spreadsheetId) {
    for (const auto& loader : loaders)
        if (loader->active) loader->Load(service, spreadsheetId);
}
