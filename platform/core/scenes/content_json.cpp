/*
 * Reads content files from disk and parses them into JSON, with faults that name a place in the
 * file. While the parser runs, a callback keeps a stack of frames, one per open object or array,
 * to catch repeated keys and build the pointer to them. Syntax errors and numbers out of range
 * arrive as exceptions and are reported by line and column instead. The text helpers for quoting
 * and pointers also serve the other content readers.
 */
#include "platform/core/scenes/content_json.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <unordered_set>

namespace rim {

namespace {

// 67108864 bytes; a file of exactly this size is still accepted.
constexpr uintmax_t kMaxFileBytes = 64u << 20;

// The keys of one object or the position in one array, while the parser is inside it.
struct Frame {
    bool array = false;
    size_t next = 0;  // arrays: elements seen so far
    std::string key;  // objects: the member being read
    std::vector<std::string> few;
    std::unordered_set<std::string> many;  // used once an object has many keys

    // Returns false for a key the object already has. The first 32 keys are compared one by one,
    // which needs no hashing for small objects; the 33rd copies them into the set, which takes
    // over from there.
    bool addKey(const std::string& k) {
        if (many.empty() && few.size() < 32) {
            for (const std::string& s : few)
                if (s == k) return false;
            few.push_back(k);
            return true;
        }
        if (many.empty()) many.insert(few.begin(), few.end());
        return many.insert(k).second;
    }
};

std::string lineColumn(std::string_view text, size_t byte) {
    size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    size_t line = 1, column = 1;
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..." ->
// "syntax error ..."
std::string parseMessage(const char* what) {
    std::string s = what;
    // The bracketed id has "parse_error" with an underscore, so this finds the readable part after
    // it.
    auto at = s.find("parse error");
    if (at != std::string::npos) {
        auto colon = s.find(": ", at);
        if (colon != std::string::npos) return s.substr(colon + 2);
    }
    // Other exceptions lack that phrase and lose just their bracketed id, leaving for example
    // "number overflow parsing '1E999'".
    auto bracket = s.find("] ");
    return bracket == std::string::npos ? s : s.substr(bracket + 2);
}

}  // namespace

std::string quoteText(std::string_view text) {
    // Counted in bytes without the quotes; a longer text keeps its first 80 and gets "..." before
    // the closing quote.
    constexpr size_t kMax = 80;
    if (text.size() <= kMax) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, kMax)) + "...\"";
}

// Escapes a key for use in a JSON pointer: "a/b~c" becomes "a~1b~0c". One pass over the input
// means that a tilde written by the escaping is not escaped again.
std::string pointerToken(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::optional<Json> parseContentJson(std::string_view text, const std::string& file,
                                     std::vector<SceneFileError>& errors) {
    std::vector<Frame> frames;
    size_t duplicates = 0;
    // Must run before a new frame is pushed, so that a nested object or array is counted in its
    // parent.
    auto element = [&] {
        if (!frames.empty() && frames.back().array) ++frames.back().next;
    };
    auto pointer = [&](const std::string& key) {
        std::string p;
        // The last frame is left out because its key is not updated yet; the caller passes the key
        // instead. In {"objects": [{"id": 1, "id": 2}]} the repeated key gets "/objects/0/id", the
        // array having counted one element.
        for (size_t i = 0; i + 1 < frames.size(); ++i)
            p += "/" + (frames[i].array ? std::to_string(frames[i].next - 1)
                                        : pointerToken(frames[i].key));
        return p + "/" + pointerToken(key);
    };
    Json::parser_callback_t callback = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
                element();
                frames.emplace_back();
                break;
            case Json::parse_event_t::array_start:
                element();
                frames.emplace_back();
                frames.back().array = true;
                break;
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                if (!frames.empty()) frames.pop_back();
                break;
            case Json::parse_event_t::key:
                if (!frames.empty()) {
                    std::string key = parsed.get<std::string>();
                    // Parsing goes on after a repeated key, so further ones are found in the same
                    // pass.
                    if (!frames.back().addKey(key)) {
                        ++duplicates;
                        errors.emplace_back(file, pointer(key),
                                            "the key " + quoteText(key) + " is given twice");
                    }
                    // Set for a repeated key too, so pointers to faults deeper inside it stay
                    // right.
                    frames.back().key = std::move(key);
                }
                break;
            case Json::parse_event_t::value:
                element();
                break;
        }
        // Returning false would make the parser drop the value from the document.
        return true;
    };
    try {
        // The last two arguments turn on exceptions, which the handlers below need, and let the
        // file contain comments.
        Json doc = Json::parse(text.begin(), text.end(), callback, true, true);
        // The parser itself accepts repeated keys, so the document is refused here.
        if (duplicates) return std::nullopt;
        return doc;
    } catch (const Json::parse_error& e) {
        errors.emplace_back(file, lineColumn(text, e.byte),
                            "malformed JSON: " + parseMessage(e.what()));
        return std::nullopt;
    } catch (const Json::out_of_range& e) {
        // A number too large for a double: "number overflow parsing '1E999'".
        std::string what = parseMessage(e.what());
        std::string where;
        // This exception carries no byte position, so the number is taken from between the quotes
        // in the message and searched for in the text. If it is not found, the place stays empty.
        auto open = what.find('\''), close = what.rfind('\'');
        if (open != std::string::npos && close > open) {
            size_t at = text.find(what.substr(open + 1, close - open - 1));
            if (at != std::string_view::npos) where = lineColumn(text, at + 1);
        }
        errors.emplace_back(file, where, "malformed JSON: " + what);
        return std::nullopt;
    }
}

// On failure, why is a phrase that callers append to the file's name, as in "the file
// content/vars/score does not exist".
bool readTextFile(const std::filesystem::path& file, std::string& text, std::string& why) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        why = std::filesystem::exists(file, ec) ? "is not a regular file" : "does not exist";
        return false;
    }
    // Tested before reading, so that an oversized file is not pulled into memory first.
    if (std::filesystem::file_size(file, ec) > kMaxFileBytes) {
        why = "is larger than 64 MiB";
        return false;
    }
    // Binary mode keeps the bytes as they are on disk, without line ending translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot be opened";
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        why = "cannot be read";
        return false;
    }
    return true;
}

}  // namespace rim
