/*
 * Runs a small HTTPS service on the loopback address that issues an access token for a signed
 * assertion and then serves sheet rows to requests carrying that token. One background thread
 * accepts connections and takes each through a TLS handshake, a single request and a single reply
 * before it accepts the next. The test's thread fills in sheets and reads counters meanwhile, so
 * both sides take the same mutex around that shared state. The keys, account, scope and document
 * are fixed before the thread starts and are read without it.
 */
#include "LoopbackSheetsServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

using Json = nlohmann::json;
// Bounds how long an idle service takes to notice that it should stop.
constexpr int kPollMilliseconds = 20;
constexpr int kReadTimeoutSeconds = 2;
constexpr size_t kMaxRequestBytes = 1 << 20;
constexpr int64_t kLifetimeSeconds = 3600, kClockSlackSeconds = 300;

// Undoes form and URL encoding: "Special%20Request%21A1" and "Special+Request%21A1" both give
// "Special Request!A1". A percent sign with fewer than two characters after it is kept as it
// stands.
std::string Unescape(const std::string& text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            plain += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else if (text[i] == '+') {
            plain += ' ';
        } else {
            plain += text[i];
        }
    }
    return plain;
}

// Maps the URL alphabet back to the standard one and restores the padding that JWTs leave out,
// since EVP_DecodeBlock takes whole groups of four. Text that does not decode gives an empty
// string.
std::string Base64UrlDecode(std::string text) {
    for (char& c : text) c = c == '-' ? '+' : c == '_' ? '/' : c;
    while (text.size() % 4) text += '=';
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) return {};
    // EVP_DecodeBlock counts padding as decoded zero bytes, so they are cut off here. "TQ" becomes
    // "TQ==", decodes to 3 bytes, and less 2 for padding leaves the single byte "M".
    size_t padding = 0;
    for (size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) ++padding;
    bytes.resize(static_cast<size_t>(length) - padding);
    return bytes;
}

std::string Reply(int status, const std::string& body) {
    return fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: "
        "close\r\n\r\n{}",
        status, status == 200 ? "OK" : "Error", body.size(), body);
}

}  // namespace

// Throws if TLS or the socket cannot be set up. accountPublicKey is kept as a bare pointer without
// taking a reference, so the caller must keep the key alive as long as the service.
LoopbackSheetsServer::LoopbackSheetsServer(const KeyAndCertificate& tls, EVP_PKEY* accountPublicKey,
                                           std::string account, std::string scope, std::string document)
    : accountKey(accountPublicKey),
      account(std::move(account)),
      scope(std::move(scope)),
      document(std::move(document)) {
    SSL_CTX* ssl = SSL_CTX_new(TLS_server_method());
    if (!ssl || SSL_CTX_use_certificate(ssl, tls.certificate.get()) != 1 ||
        SSL_CTX_use_PrivateKey(ssl, tls.key.get()) != 1)
        throw std::runtime_error("TLS context");
    context = ssl;
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname then reads back which it was, for use in
    // the addresses.
    address.sin_port = 0;
    socklen_t size = sizeof(address);
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listener, 16) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("loopback socket");
    port = ntohs(address.sin_port);
    // Started last, because Serve() uses the listener and the TLS context at once, and the token
    // check needs the port.
    thread = std::thread([this] { Serve(); });
}

// The thread must be joined before the listener and context are released, as it may still be using
// both. If a connection is being handled, the join waits for it to finish.
LoopbackSheetsServer::~LoopbackSheetsServer() {
    stopping = true;
    thread.join();
    ::close(listener);
    SSL_CTX_free(context);
}

std::string LoopbackSheetsServer::TokenAddress() const {
    return fmt::format("https://127.0.0.1:{}/token", port);
}
std::string LoopbackSheetsServer::SheetsAddress() const {
    return fmt::format("https://127.0.0.1:{}/sheets", port);
}

void LoopbackSheetsServer::SetSheet(const std::string& name, Rows rows) {
    std::lock_guard lock(mutex);
    sheets[name] = std::move(rows);
}
void LoopbackSheetsServer::FailSheet(const std::string& name) {
    std::lock_guard lock(mutex);
    failing.insert(name);
}
int LoopbackSheetsServer::TokenRequests() const {
    std::lock_guard lock(mutex);
    return tokenRequests;
}
int LoopbackSheetsServer::RefusedTokens() const {
    std::lock_guard lock(mutex);
    return refusedTokens;
}
std::vector<std::string> LoopbackSheetsServer::Ranges() const {
    std::lock_guard lock(mutex);
    return ranges;
}

void LoopbackSheetsServer::Serve() {
    // The poll timeout brings the loop back to check stopping even when no client connects; a
    // plain accept would block there.
    while (!stopping) {
        pollfd waiting{listener, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
        const int socket = ::accept(listener, nullptr, nullptr);
        if (socket < 0) continue;
        // Connections are handled one at a time, so a client that stalls would hold up the others
        // and the destructor without these limits.
        timeval timeout{kReadTimeoutSeconds, 0};
        ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
        ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
        Handle(socket);
        ::close(socket);
    }
}

void LoopbackSheetsServer::Handle(int socket) {
    SSL* ssl = SSL_new(context);
    SSL_set_fd(ssl, socket);
    if (SSL_accept(ssl) != 1) {
        // A client that does not trust the certificate hangs up here.
        SSL_free(ssl);
        ERR_clear_error();
        return;
    }
    std::string request;
    char buffer[4096];
    size_t headerEnd = std::string::npos, wanted = 0;
    for (;;) {
        // Done once the headers, the 4 bytes of the blank line and the announced body are in. With
        // headerEnd at 100 and Content-Length 50, that is 154 bytes. Without a Content-Length,
        // wanted stays 0 and the headers are enough.
        if (headerEnd != std::string::npos && request.size() >= headerEnd + 4 + wanted) break;
        const int got = SSL_read(ssl, buffer, sizeof(buffer));
        if (got <= 0 || request.size() > kMaxRequestBytes) break;
        request.append(buffer, static_cast<size_t>(got));
        if (headerEnd == std::string::npos && (headerEnd = request.find("\r\n\r\n")) != std::string::npos) {
            const size_t length = request.find("Content-Length: ");
            // The position check keeps a body that happens to contain these words from being taken
            // for a header.
            if (length != std::string::npos && length < headerEnd)
                wanted = std::stoul(request.substr(length + 16));
        }
    }
    if (headerEnd != std::string::npos) {
        std::map<std::string, std::string> headers;
        size_t lineEnd = request.find("\r\n");
        const std::string requestLine = request.substr(0, lineEnd);
        // The last header line ends at headerEnd itself, so the step past it ends the loop.
        for (size_t at = lineEnd + 2; at < headerEnd;) {
            const size_t next = request.find("\r\n", at);
            const std::string line = request.substr(at, next - at);
            const size_t colon = line.find(": ");
            if (colon != std::string::npos) headers[line.substr(0, colon)] = line.substr(colon + 2);
            at = next + 2;
        }
        const size_t space = requestLine.find(' ');
        const std::string method = requestLine.substr(0, space);
        // The target lies between the first and last spaces of the request line, as in "GET
        // /sheets/x HTTP/1.1".
        const std::string target = requestLine.substr(space + 1, requestLine.rfind(' ') - space - 1);
        const std::string answer = Answer(method, target, headers, request.substr(headerEnd + 4));
        SSL_write(ssl, answer.data(), static_cast<int>(answer.size()));
    }
    SSL_shutdown(ssl);
    SSL_free(ssl);
    ERR_clear_error();
}

std::string LoopbackSheetsServer::Answer(const std::string& method, const std::string& target,
                                         const std::map<std::string, std::string>& headers,
                                         const std::string& body) {
    // Held for the whole answer, so a sheet cannot change halfway through a reply. VerifyAssertion
    // and TokenAddress, called under it, do not lock again.
    std::lock_guard lock(mutex);
    if (method == "POST" && target == "/token") {
        ++tokenRequests;
        std::map<std::string, std::string> form;
        for (size_t at = 0; at <= body.size();) {
            size_t next = body.find('&', at);
            if (next == std::string::npos) next = body.size();
            const std::string pair = body.substr(at, next - at);
            const size_t equals = pair.find('=');
            if (equals != std::string::npos)
                form[Unescape(pair.substr(0, equals))] = Unescape(pair.substr(equals + 1));
            // Pairs are split before they are unescaped, so an encoded "&" or "=" stays inside its
            // value. Stepping past the end also finishes the loop, even for an empty body.
            at = next + 1;
        }
        // An absent field reads as an empty string, which fails the check. Refused requests count
        // in both tokenRequests and refusedTokens.
        if (form["grant_type"] != "urn:ietf:params:oauth:grant-type:jwt-bearer" ||
            !VerifyAssertion(form["assertion"])) {
            ++refusedTokens;
            return Reply(401, R"({"error":"invalid_grant"})");
        }
        return Reply(
            200, Json{{"access_token", kAccessToken}, {"token_type", "Bearer"}, {"expires_in", 3600}}.dump());
    }
    const std::string prefix = "/sheets/" + document + "/values/";
    if (method != "GET" || !target.starts_with(prefix)) return Reply(404, R"({"error":"not found"})");
    auto authorization = headers.find("Authorization");
    if (authorization == headers.end() || authorization->second != std::string("Bearer ") + kAccessToken)
        return Reply(401, R"({"error":"unauthenticated"})");
    const std::string range = Unescape(target.substr(prefix.size()));
    // Recorded after the token check but before the sheet is looked up, so failed and unknown
    // sheets appear in Ranges() while unauthorised requests do not.
    ranges.push_back(range);
    // Only the sheet's name selects the reply: "LevelData!A1:Z" gives "LevelData", and all its
    // rows are sent whatever the cells asked for.
    const std::string sheet = range.substr(0, range.rfind('!'));
    if (failing.count(sheet)) return Reply(500, R"({"error":"backend"})");
    auto it = sheets.find(sheet);
    if (it == sheets.end()) return Reply(400, R"({"error":"no such sheet"})");
    Json reply{{"range", range}, {"majorDimension", "ROWS"}};
    // An empty sheet is answered without a "values" member at all, not with an empty list.
    if (!it->second.empty()) reply["values"] = it->second;
    return Reply(200, reply.dump());
}

bool LoopbackSheetsServer::VerifyAssertion(const std::string& assertion) const {
    const size_t first = assertion.find('.'), second = assertion.find('.', first + 1);
    if (first == std::string::npos || second == std::string::npos) return false;
    // The signature covers the first two parts with the dot between them, still encoded: for
    // "aaa.bbb.ccc" that is "aaa.bbb".
    const std::string signingInput = assertion.substr(0, second);
    const std::string signature = Base64UrlDecode(assertion.substr(second + 1));
    EVP_MD_CTX* verify = EVP_MD_CTX_new();
    const bool signedByAccount =
        EVP_DigestVerifyInit(verify, nullptr, EVP_sha256(), nullptr, accountKey) == 1 &&
        EVP_DigestVerify(verify, reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                         reinterpret_cast<const unsigned char*>(signingInput.data()),
                         signingInput.size()) == 1;
    EVP_MD_CTX_free(verify);
    ERR_clear_error();
    if (!signedByAccount) return false;
    // With exceptions turned off, text that is not JSON gives a discarded value, which the
    // is_object checks below turn away.
    const Json header = Json::parse(Base64UrlDecode(assertion.substr(0, first)), nullptr, false);
    const Json claims =
        Json::parse(Base64UrlDecode(assertion.substr(first + 1, second - first - 1)), nullptr, false);
    if (!header.is_object() || header.value("alg", "") != "RS256" || header.value("typ", "") != "JWT")
        return false;
    // The audience must equal this service's own token address, port included, so an assertion
    // made for another instance's port fails.
    if (!claims.is_object() || claims.value("iss", "") != account || claims.value("scope", "") != scope ||
        claims.value("aud", "") != TokenAddress())
        return false;
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const int64_t iat = claims.value("iat", int64_t{0}), exp = claims.value("exp", int64_t{0});
    // The issue time may be up to 300 seconds off in either direction, but the lifetime must be
    // exactly 3600. With now at 1000000, an iat of 999700 passes if exp is 1003300. An absent iat
    // reads as 0 and is far too old.
    return std::abs(iat - now) <= kClockSlackSeconds && exp - iat == kLifetimeSeconds;
}
