#pragma once
// A spreadsheet service on 127.0.0.1 over TLS, in a thread, for the importer's tests. It
// answers the token address only for a token signed with the service account's key and
// naming the expected account, scope and audience; it serves sheets by name only to the
// access token it handed out. Each connection carries one request.
#include <openssl/evp.h>

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "TestCertificates.h"

class LoopbackSheetsServer {
  public:
    using Rows = std::vector<std::vector<std::string>>;
    static constexpr const char* kAccessToken = "loopback-access-token";

    LoopbackSheetsServer(const KeyAndCertificate& tls, EVP_PKEY* accountPublicKey, std::string account,
                         std::string scope, std::string document);
    ~LoopbackSheetsServer();

    std::string TokenAddress() const;
    std::string SheetsAddress() const;

    void SetSheet(const std::string& name, Rows rows);
    void FailSheet(const std::string& name);  // answers 500 for it

    // What it saw: the signed-in claims and the ranges asked for, in order.
    int TokenRequests() const;
    int RefusedTokens() const;
    std::vector<std::string> Ranges() const;

  private:
    void Serve();
    void Handle(int socket);
    std::string Answer(const std::string& method, const std::string& target,
                       const std::map<std::string, std::string>& headers, const std::string& body);
    bool VerifyAssertion(const std::string& assertion) const;

    struct ssl_ctx_st* context = nullptr;
    EVP_PKEY* accountKey;
    std::string account, scope, document;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::map<std::string, Rows> sheets;
    std::set<std::string> failing;
    int tokenRequests = 0, refusedTokens = 0;
    std::vector<std::string> ranges;
    std::thread thread;
};
