#pragma once
// The spreadsheet service, signed in: reads a range as
//   GET <sheets address>/<spreadsheet id>/values/<range>
// with the access token as a bearer token, and takes the reply's "values" (rows of
// cells; a number or a truth value in a cell is taken in its text form).
#include <string>

#include "HttpsClient.h"
#include "SheetsService.h"

class RemoteSheetsService : public SheetsService {
  public:
    RemoteSheetsService(HttpsClient http, std::string sheetsAddress, std::string accessToken);
    SheetValues GetValues(const std::string& spreadsheetId, const std::string& range) override;

  private:
    HttpsClient http;
    std::string sheetsAddress;
    std::string accessToken;
};
