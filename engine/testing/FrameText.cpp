/*
 * Turns a recorded frame into one line of text and back. A line is the time step followed by
 * space-separated name=value parts for whatever differs from the previous frame, so decoding
 * starts from that previous frame and overwrites the named fields. Encode and ReadPart must agree
 * on the names and value formats: a part added to one needs its counterpart in the other. Reading
 * is strict: a malformed number, an unknown name or a value out of range fails the line.
 */
#include "engine/testing/FrameText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

namespace engine::testing {

namespace {

void AppendFloat(std::string& out, float value) {
    char buffer[32];
    // The shortest text that reads back as the same float.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating null, so the end comes from result.ptr.
    out.append(buffer, result.ptr);
}

void AppendVector(std::string& out, Vector2 value) {
    AppendFloat(out, value.x);
    out += ',';
    AppendFloat(out, value.y);
}

// Packs the three flags into 0 to 7: held and pressed together give 1 + 2 = 3, released alone
// gives 4. FromBits undoes it.
int Bits(const InputButton& button) {
    return (button.held ? 1 : 0) | (button.pressed ? 2 : 0) | (button.released ? 4 : 0);
}

InputButton FromBits(int bits) { return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0}; }

// Gives finger:x:y:phase for each touch, joined by commas, such as 2:10.5:20:0. No touches give an
// empty text, which ReadTouches accepts. These separators are free to use because numbers written
// here contain neither.
std::string TouchesText(const std::vector<Touch>& touches) {
    std::string out;
    for (const Touch& touch : touches) {
        if (!out.empty()) out += ',';
        out += std::to_string(touch.fingerId);
        out += ':';
        AppendFloat(out, touch.position.x);
        out += ':';
        AppendFloat(out, touch.position.y);
        out += ':';
        out += std::to_string(static_cast<int>(touch.phase));
    }
    return out;
}

// Writes " name=value" when the value differs from the frame before.
class Changes {
public:
    // Holds a reference to the line being built, so the string must outlive this object.
    explicit Changes(std::string& out) : out_(out) {}
    template <class T, class Write>
    void Add(std::string_view name, const T& before, const T& now, Write write) {
        if (before == now) return;
        out_ += ' ';
        out_ += name;
        out_ += '=';
        write(out_, now);
    }

private:
    std::string& out_;
};

void WriteBool(std::string& out, bool value) { out += value ? '1' : '0'; }
// Bits is at most 7, so one digit is enough.
void WriteButton(std::string& out, const InputButton& value) { out += static_cast<char>('0' + Bits(value)); }
void WriteFloat(std::string& out, float value) { AppendFloat(out, value); }

// Names each button by prefix and index, so k12 is element 12 of the array. Reordering the array
// would change what existing lines mean.
template <size_t N>
void AddButtons(Changes& changes, char prefix, const std::array<InputButton, N>& before,
                const std::array<InputButton, N>& now) {
    for (size_t i = 0; i < N; ++i) {
        std::string name(1, prefix);
        name += std::to_string(i);
        changes.Add(name, before[i], now[i], WriteButton);
    }
}

bool ReadFloat(std::string_view text, float& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number, so 1.5x fails because stop is before the end. from_chars
    // also accepts inf and nan, which isfinite turns away.
    return error == std::errc() && stop == end && std::isfinite(value);
}

// Both bounds are inclusive. Empty text fails, as from_chars finds no digits. The number is stored
// before the range check, so value may have changed even when this returns false.
bool ReadInt(std::string_view text, int min, int max, int& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && value >= min && value <= max;
}

// Returns at least one part and keeps empty ones: empty text gives one empty part, and "a,,b"
// gives three. The parts are views into text, which must stay alive while they are used.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

bool ReadVector(std::string_view text, Vector2& value) {
    const std::vector<std::string_view> parts = Split(text, ',');
    return parts.size() == 2 && ReadFloat(parts[0], value.x) && ReadFloat(parts[1], value.y);
}

bool ReadBool(std::string_view text, bool& value) {
    int number = 0;
    if (!ReadInt(text, 0, 1, number)) return false;
    value = number == 1;
    return true;
}

bool ReadButton(std::string_view text, InputButton& button) {
    int bits = 0;
    if (!ReadInt(text, 0, 7, bits)) return false;
    button = FromBits(bits);
    return true;
}

bool ReadTouch(std::string_view text, Touch& touch) {
    const std::vector<std::string_view> parts = Split(text, ':');
    int phase = 0;
    // The size check comes first so that the indexing after it stays within parts. The phase is
    // read as a plain int and limited to Ended before it is cast to the enum.
    if (parts.size() != 4 || !ReadInt(parts[0], 0, std::numeric_limits<int>::max(), touch.fingerId) ||
        !ReadFloat(parts[1], touch.position.x) || !ReadFloat(parts[2], touch.position.y) ||
        !ReadInt(parts[3], 0, static_cast<int>(TouchPhase::Ended), phase)) {
        return false;
    }
    touch.phase = static_cast<TouchPhase>(phase);
    return true;
}

bool ReadTouches(std::string_view text, std::vector<Touch>& touches) {
    // The list is replaced as a whole, not merged with the previous frame's touches.
    touches.clear();
    // Split would turn empty text into one empty part, which ReadTouch refuses, so the case of no
    // touches is handled here.
    if (text.empty()) return true;
    const std::vector<std::string_view> parts = Split(text, ',');
    if (parts.size() > FrameText::kMaxTouches) return false;
    for (std::string_view part : parts) {
        if (!ReadTouch(part, touches.emplace_back())) return false;
    }
    return true;
}

bool ReadScreen(std::string_view text, RecordedFrame& frame) {
    const std::vector<std::string_view> parts = Split(text, ',');
    // 32768 pixels; together with the minimum of 1 this rules out empty and negative screens.
    constexpr int kMaxSide = 1 << 15;
    return parts.size() == 2 && ReadInt(parts[0], 1, kMaxSide, frame.screenWidth) &&
           ReadInt(parts[1], 1, kMaxSide, frame.screenHeight);
}

// kN, aN and bN: the part's letter and an index below count.
template <size_t N, class T, class Read>
bool ReadIndexed(std::string_view index, std::string_view value, std::array<T, N>& values, Read read) {
    int at = 0;
    // The index is checked against 0 to N - 1 before it reaches the array; && keeps read from
    // running on a bad one.
    return ReadInt(index, 0, static_cast<int>(N) - 1, at) && read(value, values[static_cast<size_t>(at)]);
}

bool ReadPart(std::string_view name, std::string_view value, RecordedFrame& frame) {
    InputSnapshot& in = frame.input;
    if (name == "f") return ReadBool(value, frame.focused);
    if (name == "w") return ReadScreen(value, frame);
    if (name == "p") return ReadVector(value, in.pointerPosition);
    if (name == "pb") return ReadButton(value, in.pointer);
    if (name == "pt") return ReadBool(value, in.pointerTouch);
    if (name == "s") return ReadVector(value, in.scrollDelta);
    if (name == "t") return ReadTouches(value, in.touches);
    // -1 is allowed here, unlike the finger ids inside a touch, which start at 0.
    if (name == "pf") return ReadInt(value, -1, std::numeric_limits<int>::max(), in.primaryFinger);
    if (name == "g") return ReadBool(value, in.gamepadConnected);
    // Stops an empty name, such as in the part "=1", before substr(1), which would throw on it.
    // What remains is a prefix letter with an index, such as k12.
    if (name.size() < 2) return false;
    const std::string_view index = name.substr(1);
    if (name[0] == 'k') return ReadIndexed(index, value, in.keys, ReadButton);
    if (name[0] == 'b') return ReadIndexed(index, value, in.padButtons, ReadButton);
    if (name[0] == 'a')
        return ReadIndexed(index, value, in.axes, [](std::string_view text, float& axis) {
            // Values outside -1 to 1 fail the line instead of being clamped.
            return ReadFloat(text, axis) && axis >= -1.f && axis <= 1.f;
        });
    return false;
}

std::string Quoted(std::string_view text) {
    // Keeps error messages short: longer text is cut after 40 characters and marked with dots.
    constexpr size_t kShown = 40;
    std::string quoted = "\"";
    quoted += text.substr(0, kShown);
    if (text.size() > kShown) quoted += "...";
    quoted += '"';
    return quoted;
}

}  // namespace

// The step is written even when unchanged, so a frame with no other change is a lone number. If
// key 3 goes down and focus is lost, the line could read "0.016 f=0 k3=3". A value that returns to
// its default is a change too and gets written, for example k3=0.
std::string FrameText::Encode(const RecordedFrame& previous, const RecordedFrame& frame) {
    std::string out;
    AppendFloat(out, frame.dt);
    Changes changes(out);
    const InputSnapshot& was = previous.input;
    const InputSnapshot& is = frame.input;
    changes.Add("f", previous.focused, frame.focused, WriteBool);
    // Width and height are compared as a pair, so a change to one writes both, as ReadScreen
    // expects.
    changes.Add("w", std::pair(previous.screenWidth, previous.screenHeight),
                std::pair(frame.screenWidth, frame.screenHeight),
                [](std::string& text, std::pair<int, int> size) {
                    text += std::to_string(size.first);
                    text += ',';
                    text += std::to_string(size.second);
                });
    changes.Add("p", was.pointerPosition, is.pointerPosition, AppendVector);
    changes.Add("pb", was.pointer, is.pointer, WriteButton);
    changes.Add("pt", was.pointerTouch, is.pointerTouch, WriteBool);
    changes.Add("s", was.scrollDelta, is.scrollDelta, AppendVector);
    changes.Add("t", was.touches, is.touches,
                [](std::string& text, const std::vector<Touch>& touches) { text += TouchesText(touches); });
    changes.Add("pf", was.primaryFinger, is.primaryFinger,
                [](std::string& text, int finger) { text += std::to_string(finger); });
    AddButtons(changes, 'k', was.keys, is.keys);
    changes.Add("g", was.gamepadConnected, is.gamepadConnected, WriteBool);
    for (size_t i = 0; i < is.axes.size(); ++i) {
        std::string name = "a";
        name += std::to_string(i);
        changes.Add(name, was.axes[i], is.axes[i], WriteFloat);
    }
    AddButtons(changes, 'b', was.padButtons, is.padButtons);
    return out;
}

// Fields not named in the line keep what frame already holds, so the caller passes the previous
// frame. Parts are applied as they are read: on failure, those before the bad one have already
// changed frame.
bool FrameText::Decode(std::string_view line, RecordedFrame& frame, std::string& problem) {
    const std::vector<std::string_view> parts = Split(line, ' ');
    constexpr float kMaxStep = 10.f;
    // Split returns at least one part, so parts[0] exists even for an empty line, which then fails
    // as a number.
    if (!ReadFloat(parts[0], frame.dt) || frame.dt < 0.f || frame.dt > kMaxStep) {
        problem = "the time step " + Quoted(parts[0]) + " is not a number of seconds from 0 to 10";
        return false;
    }
    for (size_t i = 1; i < parts.size(); ++i) {
        // Splits at the first equals sign. Two spaces in a row make an empty part, which has none
        // and is refused.
        const size_t equals = parts[i].find('=');
        if (equals == std::string_view::npos ||
            !ReadPart(parts[i].substr(0, equals), parts[i].substr(equals + 1), frame)) {
            problem =
                "the part " + Quoted(parts[i]) + " is not one a frame has, or its value is out of range";
            return false;
        }
    }
    return true;
}

}  // namespace engine::testing
