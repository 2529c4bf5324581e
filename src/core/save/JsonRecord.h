#pragma once
// Save records whose value is a plain struct: the record's .cpp gives the struct's JSON
// form (members in declaration order) through ToJson/FromJson; this base turns it into
// the stored text and rejects texts of the wrong shape.
#include <string>

#include "core/save/PlayerPrefData.h"

namespace DataLoader::Runtime::ZendrikLocalData {

// Implemented next to each record with the JSON library; throws on a wrong shape.
template <typename T>
std::string EncodeRecord(const T& value);
template <typename T>
void DecodeRecord(const std::string& text, T& value);

template <typename T>
class JsonRecord : public PlayerPrefData<T> {
  public:
    std::string Encode(const T& value) const override { return EncodeRecord(value); }
    bool Decode(const std::string& text, T& value) const override {
        try {
            DecodeRecord(text, value);
            return true;
        } catch (const std::exception& error) {
            engine::log::Warn("Save text does not read: {}", error.what());
            return false;
        }
    }
};

}  // namespace DataLoader::Runtime::ZendrikLocalData
