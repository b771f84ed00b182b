#include "platform/core/scenes/content_json.h"

#include "platform/core/name_suggest.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <unordered_set>

namespace rim {

namespace {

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

namespace {

// Builds the document from the parser's events, keeping the keys of every open object to
// refuse one given twice. Each event costs the same whatever came before it, so a parse
// takes time in proportion to the text (the library's callback parser looks through the
// whole parent container after each value it closes, which made long arrays quadratic).
class ContentSax {
public:
    ContentSax(const std::string& file, std::vector<SceneFileError>& errors)
        : file_(file), errors_(errors) {}

    Json root;
    size_t duplicates = 0;
    // The first syntax fault, if any.
    bool failed = false;
    size_t failedAt = 0;
    int failedId = 0;
    std::string failedWhat;

    bool null() { return put(Json(nullptr)); }
    bool boolean(bool v) { return put(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return put(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return put(Json(v)); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return put(Json(v)); }
    bool string(Json::string_t& v) { return put(Json(std::move(v))); }
    bool binary(Json::binary_t& v) { return put(Json::binary(std::move(v))); }

    bool start_object(size_t) { return open(Json::object(), false); }
    bool start_array(size_t) { return open(Json::array(), true); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(Json::string_t& k) {
        Frame& f = frames_.back();
        if (!f.addKey(k)) {
            ++duplicates;
            errors_.emplace_back(file_, pointer(k), "the key " + quoteText(k) + " is given twice");
        }
        f.key = std::move(k);
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception& e) {
        failed = true;
        failedAt = position;
        failedId = e.id;
        failedWhat = e.what();
        return false;
    }

private:
    // Places a value in the open container (or as the document) and gives its address.
    Json* place(Json&& value) {
        if (containers_.empty()) {
            root = std::move(value);
            return &root;
        }
        Json& parent = *containers_.back();
        Frame& f = frames_.back();
        if (f.array) {
            ++f.next;
            auto& items = parent.get_ref<Json::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        // A repeated key keeps its first value; the document is refused anyway.
        auto& members = parent.get_ref<Json::object_t&>();
        return &members.emplace(f.key, std::move(value)).first->second;
    }

    bool put(Json&& value) {
        place(std::move(value));
        return true;
    }

    bool open(Json&& empty, bool array) {
        containers_.push_back(place(std::move(empty)));
        frames_.emplace_back();
        frames_.back().array = array;
        return true;
    }

    bool close() {
        containers_.pop_back();
        frames_.pop_back();
        return true;
    }

    std::string pointer(const std::string& key) const {
        std::string p;
        for (size_t i = 0; i + 1 < frames_.size(); ++i)
            p += "/" + (frames_[i].array ? std::to_string(frames_[i].next - 1)
                                         : pointerToken(frames_[i].key));
        return p + "/" + pointerToken(key);
    }

    const std::string& file_;
    std::vector<SceneFileError>& errors_;
    std::vector<Json*> containers_;
    std::vector<Frame> frames_;
};

}  // namespace

std::optional<Json> parseContentJson(std::string_view text, const std::string& file,
                                     std::vector<SceneFileError>& errors) {
    if (text.size() > kMaxContentFileBytes) {
        errors.emplace_back(file, "", "the file is larger than 64 MiB");
        return std::nullopt;
    }
    ContentSax sax(file, errors);
    if (Json::sax_parse(text.begin(), text.end(), &sax, Json::input_format_t::json, true, true)) {
        if (sax.duplicates) return std::nullopt;
        return std::move(sax.root);
    }
    // Ids below 200 are syntax faults; 406 is a number too large for a double:
    // "number overflow parsing '1E999'".
    if (sax.failedId < 200) {
        errors.emplace_back(file, lineColumn(text, sax.failedAt),
                            "malformed JSON: " + parseMessage(sax.failedWhat.c_str()));
        return std::nullopt;
    }
    std::string what = parseMessage(sax.failedWhat.c_str());
    std::string where;
    auto open = what.find('\''), close = what.rfind('\'');
    if (open != std::string::npos && close > open) {
        size_t at = text.find(what.substr(open + 1, close - open - 1));
        if (at != std::string_view::npos) where = lineColumn(text, at + 1);
    }
    errors.emplace_back(file, where, "malformed JSON: " + what);
    return std::nullopt;
}

bool readTextFile(const std::filesystem::path& file, std::string& text, std::string& why) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        if (std::filesystem::exists(file, ec)) {
            why = "is not a regular file";
            return false;
        }
        // A slip of the name: offer the files beside it.
        std::vector<std::string> siblings;
        for (const auto& e : std::filesystem::directory_iterator(file.parent_path(), ec))
            if (e.path().extension() == ".json") siblings.push_back(e.path().stem().string());
        why = "does not exist" + didYouMean(file.stem().string(), siblings);
        return false;
    }
    if (std::filesystem::file_size(file, ec) > kMaxContentFileBytes) {
        why = "is larger than 64 MiB";
        return false;
    }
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
