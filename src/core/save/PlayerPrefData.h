#pragma once
// The base of every save record: one value kept as one JSON text under one key of the
// key-value store, read when the record is made and written and flushed on every change.
//
// A stored text that does not parse, or has the wrong shape, is kept under the key
// "<key>.damaged", logged, and replaced by the last good value of this run or else the
// default; other records are untouched. A value that could not be written (a full disk)
// is kept in memory, read in place of the stored one, and written again at the next read
// or change.
#include <limits>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/store/PlayerPrefs.h"

namespace DataLoader::Runtime::ZendrikLocalData {

template <typename T>
class PlayerPrefData {
  public:
    T data{};

    virtual ~PlayerPrefData() = default;
    virtual T DefaultData() = 0;
    virtual std::string KeyData() = 0;

    virtual void OnLoad(const std::string& path) {
        const std::string key = KeyData();
        // A value that could not be written (a full disk) is newer than the stored one: it
        // stays, and is written again now.
        if (unsaved_) {
            unsaved_ = !Write(key);
            return;
        }
        if (!engine::PlayerPrefs::HasKey(key)) {
            data = DefaultData();
            return;
        }
        const std::string text = engine::PlayerPrefs::GetString(key);
        T value{};
        if (Decode(text, value)) {
            data = std::move(value);
            lastGood_ = std::make_unique<T>(data);
            return;
        }
        engine::log::Error("Save record \"{}\" does not read; kept as \"{}.damaged\"", key, key);
        engine::PlayerPrefs::SetString(key + ".damaged", text);
        data = lastGood_ ? *lastGood_ : DefaultData();
        Save(data);
    }

    virtual void Save(T value) {
        data = std::move(value);
        const std::string key = KeyData();
        const bool wasUnsaved = unsaved_;
        unsaved_ = !Write(key);
        if (unsaved_ && !wasUnsaved) engine::log::Error("Save record \"{}\" was not written", key);
    }

    // Reads the stored value again; the record's value is replaced by the fresh copy.
    T& GetData() {
        OnLoad("");
        return data;
    }

    // The JSON text of the value; records of other types than numbers implement these.
    virtual std::string Encode(const T& value) const = 0;
    virtual bool Decode(const std::string& text, T& value) const = 0;

    // Makes a record and loads it, as its most derived class.
    template <typename R>
    static std::unique_ptr<R> Create() {
        auto record = std::make_unique<R>();
        record->OnLoad("");
        return record;
    }

  private:
    bool Write(const std::string& key) {
        if (!engine::PlayerPrefs::SetString(key, Encode(data)) || !engine::PlayerPrefs::Save()) return false;
        lastGood_ = std::make_unique<T>(data);
        return true;
    }

    std::unique_ptr<T> lastGood_;
    bool unsaved_ = false;
};

// Integer and 64-bit integer records: the JSON text is the number's digits.
bool DecodeWholeNumber(const std::string& text, long long& value);

template <typename T>
class PlayerPrefNumber : public PlayerPrefData<T> {
  public:
    std::string Encode(const T& value) const override { return std::to_string(value); }
    bool Decode(const std::string& text, T& value) const override {
        long long parsed = 0;
        if (!DecodeWholeNumber(text, parsed)) return false;
        if (parsed < static_cast<long long>(std::numeric_limits<T>::min()) ||
            parsed > static_cast<long long>(std::numeric_limits<T>::max()))
            return false;
        value = static_cast<T>(parsed);
        return true;
    }
};

}  // namespace DataLoader::Runtime::ZendrikLocalData
