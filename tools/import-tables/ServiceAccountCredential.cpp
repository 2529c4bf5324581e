#include "ServiceAccountCredential.h"

#include <fmt/format.h>
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "HttpsClient.h"

namespace {
using Json = nlohmann::ordered_json;
constexpr const char* kGrantType = "urn:ietf:params:oauth:grant-type:jwt-bearer";
constexpr long kHttpOk = 200;
}  // namespace

struct ServiceAccountCredential::Key {
    EVP_PKEY* pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

ServiceAccountCredential ServiceAccountCredential::FromPkcs12(const std::filesystem::path& file,
                                                              const std::string& password) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(fmt::format("the certificate {} cannot be read", file.string()));
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    const std::string data = bytes.str();

    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(data.data(), static_cast<int>(data.size())),
                                                  &BIO_free);
    std::unique_ptr<PKCS12, decltype(&PKCS12_free)> p12(d2i_PKCS12_bio(bio.get(), nullptr), &PKCS12_free);
    if (!p12) {
        ERR_clear_error();
        throw std::runtime_error(fmt::format("{} is not a PKCS#12 certificate", file.string()));
    }
    EVP_PKEY* pkey = nullptr;
    X509* certificate = nullptr;
    STACK_OF(X509)* chain = nullptr;
    const int parsed = PKCS12_parse(p12.get(), password.c_str(), &pkey, &certificate, &chain);
    X509_free(certificate);
    sk_X509_pop_free(chain, X509_free);
    ERR_clear_error();
    if (parsed != 1 || !pkey) {
        EVP_PKEY_free(pkey);
        throw std::runtime_error(fmt::format(
            "the certificate {} does not open with the password given (wrong password?)", file.string()));
    }
    if (EVP_PKEY_get_base_id(pkey) != EVP_PKEY_RSA) {
        EVP_PKEY_free(pkey);
        throw std::runtime_error(fmt::format("the certificate {} holds no RSA key", file.string()));
    }
    ServiceAccountCredential credential;
    credential.key = std::make_shared<Key>();
    credential.key->pkey = pkey;
    return credential;
}

std::string ServiceAccountCredential::Base64Url(const std::string& bytes) {
    std::string encoded(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    encoded.resize(static_cast<size_t>(length));
    while (!encoded.empty() && encoded.back() == '=') encoded.pop_back();
    for (char& c : encoded) {
        if (c == '+')
            c = '-';
        else if (c == '/')
            c = '_';
    }
    return encoded;
}

std::string ServiceAccountCredential::SignedAssertion(const std::string& serviceAccountEmail,
                                                      const std::string& scope,
                                                      const std::string& tokenAddress,
                                                      int64_t nowSeconds) const {
    const Json header{{"alg", "RS256"}, {"typ", "JWT"}};
    const Json claims{{"iss", serviceAccountEmail},
                      {"scope", scope},
                      {"aud", tokenAddress},
                      {"iat", nowSeconds},
                      {"exp", nowSeconds + kTokenLifetimeSeconds}};
    const std::string signingInput = Base64Url(header.dump()) + "." + Base64Url(claims.dump());

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    size_t length = 0;
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key->pkey) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &length,
                       reinterpret_cast<const unsigned char*>(signingInput.data()),
                       signingInput.size()) != 1) {
        ERR_clear_error();
        throw std::runtime_error("the sign-in token cannot be signed");
    }
    std::string signature(length, '\0');
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(signingInput.data()),
                       signingInput.size()) != 1) {
        ERR_clear_error();
        throw std::runtime_error("the sign-in token cannot be signed");
    }
    signature.resize(length);
    return signingInput + "." + Base64Url(signature);
}

std::string ServiceAccountCredential::RequestAccessToken(const HttpsClient& http,
                                                         const std::string& serviceAccountEmail,
                                                         const std::string& scope,
                                                         const std::string& tokenAddress) const {
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string form = "grant_type=" + HttpsClient::Escape(kGrantType) +
                             "&assertion=" + SignedAssertion(serviceAccountEmail, scope, tokenAddress, now);
    const HttpResponse response = http.PostForm(tokenAddress, form);
    const Json reply = Json::parse(response.body, nullptr, false);
    if (response.status != kHttpOk) {
        // The service's own words, when it gives them, say why (an unknown account, a bad clock).
        std::string why = reply.is_object() && reply.contains("error") ? reply["error"].dump() : "";
        throw std::runtime_error(
            fmt::format("sign-in refused by {}: HTTP {} {}", tokenAddress, response.status, why));
    }
    if (!reply.is_object() || !reply.contains("access_token") || !reply["access_token"].is_string())
        throw std::runtime_error(fmt::format("sign-in at {} gave no access token", tokenAddress));
    return reply["access_token"].get<std::string>();
}
