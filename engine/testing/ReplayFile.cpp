/*
 * Turns a replay into line-based text and back, checking the text strictly on the way in. Write
 * prints the sections in a fixed order and Reader expects that same order, so a change to one
 * needs the matching change in the other. Reader stops at the first problem, and ReplayFile::Read
 * puts the path in front of it. Read fills a local object and hands it over only when the whole
 * text was accepted, so a failed read leaves the caller's replay as it was.
 */
#include "engine/testing/ReplayFile.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string_view>
#include <system_error>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/RegularFile.h"
#include "engine/testing/FrameText.h"

namespace engine::testing {

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

// The cast matters: where char is signed, a byte of 128 or more would be negative and index
// outside the digits. The byte 123 splits into 7 and 11, giving "7b".
std::string ToHex(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += kHexDigits[byte >> 4];
        out += kHexDigits[byte & 15];
    }
    return out;
}

// Only the lower-case digits that ToHex writes count, so 'A' gives -1.
int HexValue(char c) {
    const size_t at = kHexDigits.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Undoes ToHex: "7b0a" gives 7 * 16 + 11 = 123, then 10. Empty text is valid and gives no bytes,
// which is how an empty save file reads back. On false, bytes may hold the part decoded so far.
bool FromHex(std::string_view hex, std::string& bytes) {
    if (hex.size() % 2 != 0) return false;
    bytes.clear();
    bytes.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexValue(hex[i]);
        const int low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes += static_cast<char>(high * 16 + low);
    }
    return true;
}

// The whole text must be the number: from_chars skips no leading space, and stop == end refuses a
// tail such as "12x". A number too big for T comes back as an error, but one merely outside min to
// max has already been stored in value when this returns false.
template <class T>
bool ReadNumber(std::string_view text, T min, T max, T& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end && value >= min && value <= max;
}

// Reads a replay's text line by line, naming the line of the first problem found.
class Reader {
public:
    Reader(std::string_view text, ReplayFile& out) : text_(text), out_(out) {}

    // The chain runs the sections in file order and ends at the first that fails. line_ is then
    // the last line Next handed out, or 0 when there was none, and then no line is named.
    bool Run(std::string& problem) {
        if (!Header() || !Settings() || !SaveFiles() || !Frames() || !Ending()) {
            problem = (line_ > 0 ? "line " + std::to_string(line_) + ": " : "") + problem_;
            return false;
        }
        problem.clear();
        return true;
    }

private:
    // The line is a view into text_, so the text must outlive it. at_ ends up just past the
    // newline and so never exceeds text_.size(), which the substr in Peek needs to not throw.
    bool Next(std::string_view& line) {
        if (at_ >= text_.size()) return Fail("the file ends early: it is cut short, or not a whole replay");
        const size_t end = text_.find('\n', at_);
        if (end == std::string_view::npos)
            return Fail("the file ends in the middle of a line: it is cut short");
        line = text_.substr(at_, end - at_);
        at_ = end + 1;
        ++line_;
        return true;
    }
    bool Peek(std::string_view word) const { return text_.substr(at_).starts_with(word); }
    bool Fail(std::string problem) {
        problem_ = std::move(problem);
        return false;
    }
    // "name value": the value after the expected first word.
    bool Field(std::string_view name, std::string_view& value) {
        std::string_view line;
        if (!Next(line)) return false;
        if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ' ') {
            return Fail("expected the \"" + std::string(name) + "\" line here");
        }
        value = line.substr(name.size() + 1);
        return true;
    }

    bool Header() {
        std::string_view line;
        if (!Next(line)) return false;
        const std::string magic = ReplayFile::kMagic;
        // Tested apart from the version below, so that a foreign file and a replay of another
        // format get different messages.
        if (!line.starts_with(magic + " ")) {
            return Fail("this is not a Candy Horde replay (it does not start with \"" + magic + "\")");
        }
        if (line != magic + " " + std::to_string(ReplayFile::kVersion)) {
            return Fail("the replay is of another format (\"" + std::string(line.substr(0, 40)) +
                        "\"); this game reads format " + std::to_string(ReplayFile::kVersion));
        }
        std::string_view value;
        if (!Field("seed", value)) return false;
        if (!ReadNumber<uint64_t>(value, 0, UINT64_MAX, out_.seed))
            return Fail("the seed is not a whole number");
        if (!Field("content", value)) return false;
        if (value.empty() || value.size() > 64 ||
            !std::all_of(value.begin(), value.end(), [](char c) { return HexValue(c) >= 0; })) {
            return Fail("the content fingerprint is not a hexadecimal number");
        }
        out_.contentFingerprint = value;
        return true;
    }

    // Only the first space splits, so a value may hold spaces or be empty, but a name can do
    // neither. The first line without "set " ends the loop unread and is left for the next
    // section.
    bool Settings() {
        while (Peek("set ")) {
            std::string_view value;
            if (!Field("set", value)) return false;
            const size_t space = value.find(' ');
            if (space == 0 || space == std::string_view::npos)
                return Fail("a setting needs a name and a value");
            if (out_.settings.size() >= ReplayFile::kMaxSettings) return Fail("too many settings");
            out_.settings.emplace_back(value.substr(0, space), value.substr(space + 1));
        }
        return true;
    }

    bool SaveFiles() {
        while (Peek("save ")) {
            std::string_view value;
            if (!Field("save", value)) return false;
            const size_t space = value.find(' ');
            const std::string name(value.substr(0, space));
            // SaveFolderCopy::Write joins this name to its folder, so a name with a path separator
            // must not get through.
            if (space == std::string_view::npos || !ReplayFile::IsPlainFileName(name)) {
                return Fail("a saved file needs a plain file name and its bytes");
            }
            if (out_.saveFiles.size() >= ReplayFile::kMaxSaveFiles) return Fail("too many saved files");
            const std::string_view hex = value.substr(space + 1);
            // Each byte takes two digits, so the limit is doubled; testing it here comes before
            // any decoding.
            if (hex.size() > 2 * ReplayFile::kMaxSaveFileBytes)
                return Fail("the saved file " + name + " is too large");
            ReplayFile::SavedFile file{name, {}};
            if (!FromHex(hex, file.bytes))
                return Fail("the bytes of the saved file " + name + " are damaged");
            out_.saveFiles.push_back(std::move(file));
        }
        return true;
    }

    bool Frames() {
        std::string_view value;
        if (!Field("frames", value)) return false;
        long long count = 0;
        if (!ReadNumber<long long>(value, 1, ReplayFile::kMaxFrames, count)) {
            return Fail("the frame count is not a whole number from 1 to " +
                        std::to_string(ReplayFile::kMaxFrames));
        }
        // One frame is carried through the loop, because each line holds only the changes from the
        // frame before it. Its values serve to check the lines; what is kept is their text.
        RecordedFrame frame;
        for (long long read = 0; read < count;) {
            std::string_view line;
            if (!Next(line)) return false;
            if (line.starts_with("r ")) {
                long long repeats = 0;
                // With 3600 frames announced and 1 read, a repeat may be 1 to 3599, and "r 59"
                // brings read to 60. This bound makes the loop end exactly at count.
                if (read == 0 || !ReadNumber<long long>(line.substr(2), 1, count - read, repeats)) {
                    return Fail("a repeat needs a frame before it and a count that stays within the frames");
                }
                out_.frames.back().repeats += repeats;
                read += repeats;
                continue;
            }
            std::string problem;
            if (!FrameText::Decode(line, frame, problem))
                return Fail("frame " + std::to_string(read + 1) + ": " + problem);
            out_.frames.push_back({std::string(line), 0});
            ++read;
        }
        return true;
    }

    // The digest ends at the first space and the rest, spaces included, is the outcome. The
    // newline after "end" must be the last byte of the text.
    bool Ending() {
        std::string_view value;
        if (!Field("fingerprint", value)) return false;
        const size_t space = value.find(' ');
        out_.fingerprint = value.substr(0, space);
        if (out_.fingerprint.empty()) return Fail("the fingerprint line has no digest");
        if (space != std::string_view::npos) out_.outcome = value.substr(space + 1);
        std::string_view line;
        if (!Next(line)) return false;
        if (line != "end") return Fail("expected the \"end\" line here");
        if (at_ != text_.size()) return Fail("there is more after the \"end\" line");
        return true;
    }

    std::string_view text_;
    ReplayFile& out_;
    size_t at_ = 0;
    int line_ = 0;
    std::string problem_;
};

}  // namespace

// Three equal texts in a row become one FrameLine with repeats 2, while frameCount_ grows by 3.
void ReplayFile::AddFrame(std::string text) {
    ++frameCount_;
    if (!frames.empty() && frames.back().text == text) {
        ++frames.back().repeats;
        return;
    }
    frames.push_back({std::move(text), 0});
}

std::string ReplayFile::Setting(const std::string& name) const {
    for (const auto& [key, value] : settings) {
        if (key == name) return value;
    }
    return "";
}

bool ReplayFile::IsPlainFileName(const std::string& name) {
    constexpr size_t kLongest = 200;
    // "." and ".." need their own test, since they consist of allowed characters yet name folders.
    if (name.empty() || name.size() > kLongest || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '-' || c == '_';
    });
}

bool ReplayFile::Write(const std::filesystem::path& path, std::string& error) const {
    std::ostringstream out;
    out << kMagic << ' ' << kVersion << '\n'
        << "seed " << seed << '\n'
        << "content " << contentFingerprint << '\n';
    for (const auto& [name, value] : settings) out << "set " << name << ' ' << value << '\n';
    for (const SavedFile& file : saveFiles) out << "save " << file.name << ' ' << ToHex(file.bytes) << '\n';
    out << "frames " << frameCount_ << '\n';
    for (const FrameLine& frame : frames) {
        out << frame.text << '\n';
        if (frame.repeats > 0) out << "r " << frame.repeats << '\n';
    }
    // The separating space is written only with an outcome, so a digest alone reads back with an
    // empty one.
    out << "fingerprint " << fingerprint << (outcome.empty() ? "" : " ") << outcome << '\n' << "end\n";
    return AtomicFile::Write(path, out.str(), error);
}

bool ReplayFile::Read(const std::filesystem::path& path, ReplayFile& out, std::string& error) {
    std::string text;
    std::string problem;
    switch (RegularFile::Read(path, text, problem, kMaxBytes)) {
        case RegularFile::Result::Missing: error = path.string() + ": there is no such file"; return false;
        case RegularFile::Result::Refused: error = path.string() + " " + problem; return false;
        case RegularFile::Result::Read: break;
    }
    ReplayFile read;
    Reader reader(text, read);
    if (!reader.Run(problem)) {
        error = path.string() + ": " + problem;
        return false;
    }
    // Reader has no access to the private frameCount_, so it is rebuilt here: a line with repeats
    // 59 adds 60.
    long long count = 0;
    for (const FrameLine& frame : read.frames) count += 1 + frame.repeats;
    read.frameCount_ = count;
    out = std::move(read);
    return true;
}

}  // namespace engine::testing
