#pragma once
// A small HTTPS client for the importer's two services. Only https addresses are taken,
// and the server's certificate and host name are always checked, against the system's
// authorities or the given bundle. Transport failures throw std::runtime_error; an HTTP
// error status is returned for the caller to report.
#include <string>
#include <vector>

struct HttpResponse {
    long status = 0;
    std::string body;
};

class HttpsClient {
  public:
    // `userAgent` names the application to the service; an empty `caBundle` means the
    // system's certificate authorities.
    HttpsClient(std::string userAgent, std::string caBundle);

    HttpResponse Get(const std::string& url, const std::vector<std::string>& headers) const;
    // Sends an application/x-www-form-urlencoded body.
    HttpResponse PostForm(const std::string& url, const std::string& form) const;

    // Percent-encodes everything but unreserved characters.
    static std::string Escape(const std::string& text);

  private:
    HttpResponse Send(const std::string& url, const std::vector<std::string>& headers,
                      const std::string* form) const;

    std::string userAgent;
    std::string caBundle;
};
