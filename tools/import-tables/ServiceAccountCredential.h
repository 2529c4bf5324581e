#pragma once
// Signs the importer in as a service account. The account's private key comes from a
// PKCS#12 certificate file opened with its password; the key signs a token (RS256: the
// account as issuer, the scope asked for, the token address as audience, issued now and
// valid for an hour), which the token address exchanges for an access token. The password
// and the tokens are never logged or written anywhere.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class HttpsClient;

class ServiceAccountCredential {
  public:
    static constexpr int64_t kTokenLifetimeSeconds = 3600;

    // Throws std::runtime_error when the file is missing, is no PKCS#12 certificate, or
    // does not open with the password (the message never holds the password).
    static ServiceAccountCredential FromPkcs12(const std::filesystem::path& file,
                                               const std::string& password);

    // The signed token "header.claims.signature", each part base64url without padding.
    std::string SignedAssertion(const std::string& serviceAccountEmail, const std::string& scope,
                                const std::string& tokenAddress, int64_t nowSeconds) const;
    // Exchanges a fresh signed token for an access token; throws when refused.
    std::string RequestAccessToken(const HttpsClient& http, const std::string& serviceAccountEmail,
                                   const std::string& scope, const std::string& tokenAddress) const;

    static std::string Base64Url(const std::string& bytes);

  private:
    struct Key;
    std::shared_ptr<Key> key;
};
