// The importer against a spreadsheet service on the loopback address: it signs in with a
// token that the service verifies against the account's public key, over TLS that it
// verifies against the test's own authority, and writes the tables the game loads.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ImportTables.h"
#include "LoopbackSheetsServer.h"
#include "ShippedSheets.h"
#include "TestCertificates.h"
#include "core/CoreFixture.h"

namespace {

using Json = nlohmann::ordered_json;
constexpr const char* kPassword = "kitefrogmo";  // ten lower-case letters, as the authoring setup's
constexpr const char* kPasswordVariable = "SUNVALE_SHEETS_CERT_PASSWORD";

// The three key pairs are made once for the suite and shared, while each test gets its own work
// folder, settings and running service. SetUp leaves a state from which Import() succeeds, so a
// test changes only the one thing it wants to go wrong.
class ImportOverNetworkTest : public CoreFixture {
  protected:
    static void SetUpTestSuite() {
        serverIdentity = new KeyAndCertificate(MakeSelfSigned("127.0.0.1"));
        account = new KeyAndCertificate(MakeSelfSigned("table-import"));
        stranger = new KeyAndCertificate(MakeSelfSigned("someone-else"));
    }
    static void TearDownTestSuite() {
        delete serverIdentity;
        delete account;
        delete stranger;
    }

    void SetUp() override {
        CoreFixture::SetUp();
        // Beside the fixture's own folder, not inside it. Clearing it first matters because a run
        // that was cut short never reached TearDown.
        work = folder.string() + "-import";
        std::filesystem::remove_all(work);
        out = work / "Data";
        std::filesystem::create_directories(out);
        // The service's certificate is self-signed and so is its own authority: this one PEM is
        // enough as the importer's CA bundle.
        WritePem(serverIdentity->certificate.get(), work / "authority.pem");
        settings = Json::parse(ReadFile(ExampleSettingsFile()));
        ::setenv(kPasswordVariable, kPassword, 1);
        Prepare(*account, kPassword);
    }
    void TearDown() override {
        server.reset();
        ::unsetenv(kPasswordVariable);
        std::filesystem::remove_all(work);
        CoreFixture::TearDown();
    }

    // A service with the shipped tables' sheets, and settings that point at it.
    void Prepare(const KeyAndCertificate& certificateOwner, const std::string& password) {
        // The service only borrows the account's public key, which the certificate owns, so
        // account must outlive it. TearDown resets the server before TearDownTestSuite deletes the
        // key pairs.
        server.reset();
        // The service knows the account by its certificate's public key alone.
        server = std::make_unique<LoopbackSheetsServer>(
            *serverIdentity, X509_get0_pubkey(account->certificate.get()), settings["serviceAccountEmail"],
            settings["scope"], settings["spreadSheetIDMainData"]);
        ExportSheets(ShippedSheets(), work / "sheets");
        for (auto& [name, rows] : ExportedSheets(work / "sheets")) server->SetSheet(name, rows);
        // The owner may differ from the account the service was built with: given stranger, the
        // importer signs with a key that the service does not accept.
        WritePkcs12(certificateOwner, password,
                    work / "StreamingAssets" / settings["certificateName"].get<std::string>());
        // Each new service listens on a port of its own, so both addresses have to be written
        // again. Together with caBundle below, this also undoes what an earlier case did to the
        // settings.
        settings["tokenAddress"] = server->TokenAddress();
        settings["sheetsAddress"] = server->SheetsAddress();
        settings["caBundle"] = (work / "authority.pem").string();
        settings["dataFolder"] = work.string();
    }

    // The settings reach the disk only here, so a test may change them until it calls this.
    // Without clearing errors, a message from one case could satisfy the check of the next.
    int Import() {
        WriteFile(work / "settings.json", settings.dump(2));
        std::ostringstream report;
        errors.str("");
        return RunImport({work / "settings.json", std::nullopt, out}, report, errors);
    }

    std::filesystem::path work, out;
    Json settings;
    std::unique_ptr<LoopbackSheetsServer> server;
    std::ostringstream errors;
    static inline KeyAndCertificate *serverIdentity, *account, *stranger;
};

std::set<std::string> FilesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST_F(ImportOverNetworkTest, TheShippedTablesSheetsImportToTheShippedTablesWhichTheGameLoads) {
    ASSERT_EQ(Import(), 0) << errors.str();

    // One access token has to serve all the sheet requests of a run.
    EXPECT_EQ(server->TokenRequests(), 1);
    EXPECT_EQ(server->RefusedTokens(), 0);
    const std::vector<std::string> ranges = server->Ranges();
    // Ranges() keeps repeats, so reading a sheet twice would break this count just as skipping one
    // would.
    EXPECT_EQ(ranges.size(), 22u);
    EXPECT_NE(std::find(ranges.begin(), ranges.end(), "RoomData_Map01!A1:R"), ranges.end());
    EXPECT_NE(std::find(ranges.begin(), ranges.end(), "Special Request!A1:Z"), ranges.end());

    std::set<std::string> shipped = FilesIn(ShippedDataFolder());
    shipped.erase("README.md");
    EXPECT_EQ(FilesIn(out), shipped);
    for (const std::string& name : shipped)
        EXPECT_EQ(ReadFile(out / name), ReadFile(ShippedDataFolder() / name)) << name;

    // The game's own holder loads what was written.
    tables.clear();
    for (const std::string& name : FilesIn(out)) tables["Data/" + name] = ReadFile(out / name);
    Launch();
    ASSERT_FALSE(DataConfigLoader::LoadFailed()) << DataConfigLoader::LoadError();
    EXPECT_EQ(config->GetAreaDataConfig()->data.data.size(), 7u);
    EXPECT_EQ(config->GetAreaDataConfig()->GetRoomInfo("Room_2")->upgradeConditions[1].idCondition,
              "Storage_1");
    EXPECT_EQ(config->CustomerDataConfigReader()->data.data.back().baseInfo.dataLevel[0].speed, 5.0);
    EXPECT_EQ(config->ActionsConfigReader()->data.data.front().behaviorScript, "GuestQueue");
}

TEST_F(ImportOverNetworkTest, AFailedSignInOrSheetStopsTheImportAndLeavesTheTablesWhole) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* message;
    };
    // The spoil functions run after Prepare, so they act on the service and settings made for
    // their own case, not on those that exist when this array is built.
    const Case cases[] = {
        {"the server's certificate is not one the importer trusts", [this] { settings["caBundle"] = ""; },
         "sign-in as table-import@"},
        {"the token address is not https, which would send the signed token in the clear",
         [this] {
             std::string address = server->TokenAddress();
             settings["tokenAddress"] = "http" + address.substr(address.find(':'));
         },
         "is not an https address"},
        {"the certificate holds another account's key", [this] { Prepare(*stranger, kPassword); },
         "sign-in refused"},
        {"the password is wrong", [] { ::setenv(kPasswordVariable, "wrongfrogs", 1); },
         "does not open with the password"},
        {"no password is set", [] { ::unsetenv(kPasswordVariable); }, kPasswordVariable},
        {"the service fails one sheet", [this] { server->FailSheet("Booster"); },
         "sheet \"Booster\" (range Booster!A1:Z): the spreadsheet service answered HTTP 500"},
        {"a sheet holds a word where a number goes",
         [this] {
             server->SetSheet("LevelData", {{"1", "0"}, {"2", "ten"}});
         },
         "sheet \"LevelData\", row 2, cell B2: \"ten\" is not a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::setenv(kPasswordVariable, kPassword, 1);
        // Puts back the certificate, settings and sheets, so no case inherits the damage of the
        // one before; the password variable is restored just above for the same reason.
        Prepare(*account, kPassword);
        std::set<std::string> before;
        for (const std::string& name : FilesIn(ShippedDataFolder())) {
            if (name == "README.md") continue;
            // A marker instead of real table text: a file rewritten with its correct contents
            // would otherwise look untouched.
            WriteFile(out / name, "kept\n");
            before.insert(name);
        }
        c.spoil();
        EXPECT_EQ(Import(), 1);
        EXPECT_NE(errors.str().find(c.message), std::string::npos) << errors.str();
        EXPECT_EQ(errors.str().find(kPassword), std::string::npos);
        EXPECT_EQ(errors.str().find(LoopbackSheetsServer::kAccessToken), std::string::npos);
        // Equal sets of names mean that no table was deleted and no partly written extra file was
        // left behind.
        EXPECT_EQ(FilesIn(out), before);
        for (const std::string& name : before) EXPECT_EQ(ReadFile(out / name), "kept\n");
    }
}

}  // namespace
