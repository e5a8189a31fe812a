/*
 * Turns a JSON tree into one string by recursion: Write picks the writer for a value's kind, and
 * the object and array writers call Write again for each child, one level deeper. All of them
 * append to the same output string, so the order of the calls is the order of the text. A value
 * starts where the caller left off, after any indentation and name, so a container indents only
 * its children and its own closing bracket. Names and string values share Quote, which reads UTF-8
 * as code points and writes them as UTF-16 units.
 */
#include "game/persistence/JsonPrinter.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace {

void Indent(int level, std::string& out) { out.append(static_cast<size_t>(level), '\t'); }

void AppendUnitEscape(uint32_t unit, std::string& out) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

// One UTF-16 code unit as the file writes it.
void AppendUnit(uint32_t unit, std::string& out) {
    switch (unit) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\b': out += "\\b"; return;
        case '\t': out += "\\t"; return;
        case '\n': out += "\\n"; return;
        case '\f': out += "\\f"; return;
        case '\r': out += "\\r"; return;
        default: break;
    }
    // Control characters without a short form above, DEL (127) and everything beyond it fail this
    // test and are escaped.
    if (unit >= 32 && unit <= 126) {
        out += static_cast<char>(unit);
    } else {
        AppendUnitEscape(unit, out);
    }
}

// Reads one code point from UTF-8 at i and moves i past it. A byte that starts no valid
// sequence reads as U+FFFD, so any text can be written.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    constexpr uint32_t kReplacement = 0xFFFD;
    // The lead byte is consumed before any check, so even a bad byte moves i on and the loop in
    // Quote comes to an end.
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    uint32_t cp = 0;
    uint32_t minimum = 0;
    // The high bits of the lead byte tell how many bytes follow and its low bits start the code
    // point; minimum is the smallest value that needs a sequence of that length.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so it is read afresh as a lead: in C3
        // 41 the C3 becomes U+FFFD and the letter A survives.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    // The bytes can be well formed and still be no character: C0 80 decodes to 0, below the
    // minimum of 0x80, and surrogates are not allowed in UTF-8.
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (cp < minimum || cp > 0x10FFFF || surrogate) return kReplacement;
    return cp;
}

}  // namespace

std::string JsonPrinter::Print(const nlohmann::ordered_json& value) {
    std::string out;
    Write(value, 0, out);
    return out;
}

std::string JsonPrinter::Quote(std::string_view utf8) {
    std::string out = "\"";
    for (size_t i = 0; i < utf8.size();) {
        const uint32_t cp = NextCodePoint(utf8, i);
        if (cp >= 0x10000) {  // beyond the basic plane: a surrogate pair, each unit escaped
            // U+1F600 leaves v = 0xF600; its upper ten bits, 0x3D, give D83D and its lower ten,
            // 0x200, give DE00.
            const uint32_t v = cp - 0x10000;
            AppendUnit(0xD800 + (v >> 10), out);
            AppendUnit(0xDC00 + (v & 0x3FF), out);
        } else {
            AppendUnit(cp, out);
        }
    }
    out += '"';
    return out;
}

void JsonPrinter::Write(const nlohmann::ordered_json& value, int level, std::string& out) {
    switch (value.type()) {
        case nlohmann::ordered_json::value_t::object: WriteObject(value, level, out); break;
        case nlohmann::ordered_json::value_t::array: WriteArray(value, level, out); break;
        case nlohmann::ordered_json::value_t::string:
            out += Quote(value.get_ref<const std::string&>());
            break;
        case nlohmann::ordered_json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; break;
        case nlohmann::ordered_json::value_t::number_integer:
        case nlohmann::ordered_json::value_t::number_unsigned:
        case nlohmann::ordered_json::value_t::number_float: WriteNumber(value, out); break;
        default: out += "null"; break;
    }
}

void JsonPrinter::WriteObject(const nlohmann::ordered_json& object, int level, std::string& out) {
    // Without this early return an empty object would be spread over two lines.
    if (object.empty()) {
        out += "{ }";
        return;
    }
    out += "{\n";
    // Counts down so that the last member gets no comma, which JSON forbids there.
    size_t left = object.size();
    for (const auto& [name, member] : object.items()) {
        Indent(level + 1, out);
        out += Quote(name);
        out += ": ";
        Write(member, level + 1, out);
        out += --left > 0 ? ",\n" : "\n";
    }
    Indent(level, out);
    out += '}';
}

void JsonPrinter::WriteArray(const nlohmann::ordered_json& array, int level, std::string& out) {
    if (array.empty()) {
        out += "[ ]";
        return;
    }
    out += "[\n";
    size_t left = array.size();
    for (const auto& element : array) {
        Indent(level + 1, out);
        Write(element, level + 1, out);
        out += --left > 0 ? ",\n" : "\n";
    }
    Indent(level, out);
    out += ']';
}

void JsonPrinter::WriteNumber(const nlohmann::ordered_json& number, std::string& out) {
    // std::to_chars writes the invariant form: no locale, no grouping, shortest exact digits.
    std::array<char, 32> buffer{};
    char* end = buffer.data();
    // The library also calls unsigned numbers integers, so they must be excluded here; read as
    // int64_t, a value above its maximum would come out negative.
    if (number.is_number_integer() && !number.is_number_unsigned()) {
        end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number.get<int64_t>()).ptr;
    } else if (number.is_number_unsigned()) {
        end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number.get<uint64_t>()).ptr;
    } else {
        end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number.get<double>()).ptr;
    }
    out.append(buffer.data(), end);
}
