#pragma once
// Keys and certificates made at run time for the importer's tests: a self-signed server
// certificate for 127.0.0.1, and a service account's PKCS#12 file.
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <filesystem>
#include <memory>
#include <string>

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertificatePtr = std::unique_ptr<X509, CertificateFree>;

struct KeyAndCertificate {
    KeyPtr key;
    CertificatePtr certificate;
};

// A fresh RSA key with a self-signed certificate naming `commonName`, valid for an hour,
// with the address 127.0.0.1 as its subject alternative name.
KeyAndCertificate MakeSelfSigned(const std::string& commonName);
void WritePem(const X509* certificate, const std::filesystem::path& file);
void WritePkcs12(const KeyAndCertificate& identity, const std::string& password,
                 const std::filesystem::path& file);
