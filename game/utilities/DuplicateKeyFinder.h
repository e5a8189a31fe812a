#pragma once
// Finds keys written twice in one JSON object. The JSON reader would silently keep the last
// one, which hides copy-and-paste mistakes in content files and loses a value of a save file.
// It reads the text as a stream of events and builds nothing, so a long list costs no more
// than its length. Only the first kMaxRecorded paths are kept (each costs as much as the file
// is deep); the rest are counted.
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class DuplicateKeyFinder : public nlohmann::json_sax<nlohmann::json> {
public:
    // Reads the whole text; false when it is not valid JSON (what was found before the fault
    // stands).
    bool Scan(const std::string& text);

    static constexpr size_t kMaxRecorded = 100;

    // Field paths of the first repeated keys ("bullet.radius", "waves[2].name"), in text order.
    const std::vector<std::string>& duplicates() const { return duplicates_; }
    // Every repeated key, recorded or not.
    size_t count() const { return count_; }

    // The reader's events.
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool key(string_t& name) override;
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    struct Frame {
        bool isArray = false;
        int index = -1;   // arrays: index of the current element
        std::string key;  // objects: the current key
        std::set<std::string> keys;
    };

    bool Value();
    bool Open(bool isArray);
    bool Close();
    std::string PathOf(const std::string& key) const;

    std::vector<Frame> frames_;
    std::vector<std::string> duplicates_;
    size_t count_ = 0;
};
