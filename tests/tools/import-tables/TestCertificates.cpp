/*
 * Builds RSA identities in memory with OpenSSL and writes them out as PEM or PKCS#12 files.
 * MakeSelfSigned produces the key and certificate pair, and the two writers only borrow it, so one
 * identity can be written several times. The failures checked here are thrown as
 * std::runtime_error.
 */
#include "TestCertificates.h"

#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

namespace {
constexpr unsigned kKeyBits = 2048;
constexpr long kValidSeconds = 3600;

// The certificate is passed as both issuer and subject because it signs itself. X509_add_ext
// stores a copy, so the extension made here must still be freed.
void AddExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension) throw std::runtime_error("certificate extension");
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}
}  // namespace

KeyAndCertificate MakeSelfSigned(const std::string& commonName) {
    KeyAndCertificate made;
    made.key.reset(EVP_RSA_gen(kKeyBits));
    made.certificate.reset(X509_new());
    X509* certificate = made.certificate.get();
    if (!made.key || !certificate) throw std::runtime_error("key generation");
    // The version field counts from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // The start lies an hour in the past, so a small clock difference cannot make the certificate
    // not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kValidSeconds);
    X509_set_pubkey(certificate, made.key.get());
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    // The subject must be complete before it is copied as the issuer, since the two have to match
    // in a self-signed certificate.
    X509_set_issuer_name(certificate, name);
    AddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1");
    // Signing comes last because the signature covers the fields and extensions set above.
    if (X509_sign(certificate, made.key.get(), EVP_sha256()) == 0)
        throw std::runtime_error("certificate signing");
    return made;
}

void WritePem(const X509* certificate, const std::filesystem::path& file) {
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) throw std::runtime_error("cannot write " + file.string());
    PEM_write_X509(out, certificate);
    std::fclose(out);
}

void WritePkcs12(const KeyAndCertificate& identity, const std::string& password,
                 const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    // The null and zeros mean no extra certificates and the library's default algorithms and
    // iteration counts. The identity keeps its key and certificate; only the PKCS12 object is
    // freed here.
    PKCS12* p12 = PKCS12_create(password.c_str(), "table-import", identity.key.get(),
                                identity.certificate.get(), nullptr, 0, 0, 0, 0, 0);
    if (!p12) throw std::runtime_error("PKCS#12 creation");
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) throw std::runtime_error("cannot write " + file.string());
    i2d_PKCS12_fp(out, p12);
    std::fclose(out);
    PKCS12_free(p12);
}
