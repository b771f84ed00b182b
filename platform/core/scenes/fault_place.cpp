/*
 * Turns a content file name and a JSON pointer into a readable "file:line:column" prefix for fault
 * messages. A static object registers placeFault() as the fault placer during start-up, but it
 * gives empty text until setFaultContentFolder() has named a folder. On a fault the file is read
 * again and walked once to map pointers to byte offsets; lines and columns are counted later, on
 * lookup. The last file's text and map stay in a one-entry cache checked against the modification
 * time, so a run of faults in one file costs one walk.
 */
#include "platform/core/scenes/fault_place.h"

#include <cctype>
#include <memory>
#include <vector>

#include "platform/core/reflect/read_context.h"
#include "platform/core/scenes/content_json.h"

namespace rim {

namespace {

// A tolerant walk over JSON with comments: records the offset of every value by pointer.
// Malformed text simply stops the walk; the positions found so far stay.
class Walker {
public:
    Walker(std::string_view t, std::unordered_map<std::string, size_t>& out) : t_(t), out_(out) {}
    void run() {
        std::string path;
        skip();
        value(path, 0);
    }

private:
    void skip() {
        while (i_ < t_.size()) {
            char c = t_[i_];
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++i_;
            } else if (c == '/' && i_ + 1 < t_.size() && t_[i_ + 1] == '/') {
                while (i_ < t_.size() && t_[i_] != '\n') ++i_;
            } else if (c == '/' && i_ + 1 < t_.size() && t_[i_ + 1] == '*') {
                size_t end = t_.find("*/", i_ + 2);
                i_ = end == std::string_view::npos ? t_.size() : end + 2;
            } else {
                return;
            }
        }
    }
    // Reads a quoted string and leaves i_ after its closing quote; false when there is no opening
    // or closing quote. With a null `into` the text is just passed over.
    bool string(std::string* into) {
        if (i_ >= t_.size() || t_[i_] != '"') return false;
        ++i_;
        while (i_ < t_.size() && t_[i_] != '"') {
            char c = t_[i_++];
            if (c == '\\' && i_ < t_.size()) {
                char e = t_[i_++];
                if (into) into->push_back(e == 'n' ? '\n' : e == 't' ? '\t' : e);
                // This jump can carry i_ past the end of the text, which is why the bounds tests
                // compare with >= or < and not with equality.
                if (e == 'u') i_ += 4;  // kept as written: enough for a place
            } else if (into) {
                into->push_back(c);
            }
        }
        if (i_ >= t_.size()) return false;
        ++i_;
        return true;
    }
    // `path` is one buffer shared by the whole recursion: a child's token is appended before the
    // call and cut off after it. On failure it is left uncut, since the whole walk stops then. The
    // depth limit keeps deeply nested text from exhausting the stack.
    bool value(std::string& path, int depth) {
        if (depth > 512 || i_ >= t_.size()) return false;
        // Recorded before the value is parsed, so a value that turns out malformed can still be
        // placed. emplace keeps the first offset when a key is repeated.
        out_.emplace(path.empty() ? "/" : path, i_);
        char c = t_[i_];
        if (c == '{') {
            ++i_;
            skip();
            if (i_ < t_.size() && t_[i_] == '}') return ++i_, true;
            for (;;) {
                std::string key;
                if (!string(&key)) return false;
                skip();
                if (i_ >= t_.size() || t_[i_] != ':') return false;
                ++i_;
                skip();
                const size_t keep = path.size();
                path += '/';
                // Escapes the key as JSON pointers do, so the key "a/b" gives the token "a~1b" and
                // its slash is not taken for a level.
                for (char k : key)
                    path += k == '~'   ? std::string("~0")
                            : k == '/' ? std::string("~1")
                                       : std::string(1, k);
                if (!value(path, depth + 1)) return false;
                path.resize(keep);
                skip();
                if (i_ < t_.size() && t_[i_] == ',') {
                    ++i_;
                    skip();
                    continue;
                }
                if (i_ < t_.size() && t_[i_] == '}') return ++i_, true;
                return false;
            }
        }
        if (c == '[') {
            ++i_;
            skip();
            if (i_ < t_.size() && t_[i_] == ']') return ++i_, true;
            for (size_t n = 0;; ++n) {
                const size_t keep = path.size();
                path += '/' + std::to_string(n);
                if (!value(path, depth + 1)) return false;
                path.resize(keep);
                skip();
                if (i_ < t_.size() && t_[i_] == ',') {
                    ++i_;
                    skip();
                    continue;
                }
                if (i_ < t_.size() && t_[i_] == ']') return ++i_, true;
                return false;
            }
        }
        if (c == '"') return string(nullptr);
        // Numbers, true, false and null are passed over without checking them. Stopping at '/'
        // keeps a comment that directly follows a number from being swallowed.
        while (i_ < t_.size() && !std::isspace(static_cast<unsigned char>(t_[i_])) &&
               t_[i_] != ',' && t_[i_] != '}' && t_[i_] != ']' && t_[i_] != '/')
            ++i_;
        return true;
    }

    std::string_view t_;
    std::unordered_map<std::string, size_t>& out_;
    size_t i_ = 0;
};

// `positions` holds a view into `text`, so the two must be replaced together.
struct Cached {
    std::filesystem::path file;
    std::filesystem::file_time_type stamp;
    std::string text;
    std::unique_ptr<JsonPositions> positions;
};

// One thread reads content: the folder and the last file indexed are plain statics.
std::filesystem::path& folder() {
    static std::filesystem::path f;
    return f;
}
Cached& cache() {
    static Cached c;
    return c;
}

const JsonPositions* positionsOf(const std::filesystem::path& file) {
    std::error_code ec;
    auto stamp = std::filesystem::last_write_time(file, ec);
    if (ec) return nullptr;
    Cached& c = cache();
    // The pointer handed out is good until a call for another file, or for a changed one, replaces
    // the entry. A failed read leaves the old entry in place.
    if (c.positions && c.file == file && c.stamp == stamp) return c.positions.get();
    std::string text, why;
    if (!readTextFile(file, text, why)) return nullptr;
    c.file = file;
    c.stamp = stamp;
    c.text = std::move(text);
    // Built over the cached text and not the local one, because the view has to stay valid after
    // this function returns.
    c.positions = std::make_unique<JsonPositions>(c.text);
    return c.positions.get();
}

struct InstallPlacer {
    InstallPlacer() { faultPlacer() = &placeFault; }
} installPlacer;

}  // namespace

// Keeps a view of the text, not a copy; the caller must keep the text alive and unchanged as long
// as this object is used.
JsonPositions::JsonPositions(std::string_view text) : text_(text) {
    Walker(text, offsets_).run();
}

bool JsonPositions::find(std::string_view pointer, size_t& line, size_t& column) const {
    std::string p(pointer);
    // A pointer the text lacks is shortened by one token at a time until an enclosing value is
    // found, so it needs a leading '/'. A missing "/objects/2/name" falls back to "/objects/2".
    for (;;) {
        auto it = offsets_.find(p.empty() ? "/" : p);
        if (it != offsets_.end()) {
            line = 1;
            size_t lineStart = 0;
            for (size_t i = 0; i < it->second; ++i)
                if (text_[i] == '\n') {
                    ++line;
                    lineStart = i + 1;
                }
            column = it->second - lineStart + 1;
            return true;
        }
        if (p.empty() || p == "/") return false;
        p.resize(p.rfind('/'));
    }
}

// Unlike find(), this does not fall back to an enclosing value. On false `out` is untouched; an
// escape is reduced to the character after the backslash.
bool JsonPositions::stringAt(std::string_view pointer, std::string& out) const {
    auto it = offsets_.find(std::string(pointer));
    if (it == offsets_.end() || text_[it->second] != '"') return false;
    out.clear();
    for (size_t i = it->second + 1; i < text_.size() && text_[i] != '"'; ++i) {
        if (text_[i] == '\\' && i + 1 < text_.size()) ++i;
        out += text_[i];
    }
    return true;
}

void setFaultContentFolder(const std::filesystem::path& f) {
    folder() = f;
}

std::string placeFault(const std::string& file, const std::string& location) {
    if (folder().empty()) return {};
    const JsonPositions* positions = positionsOf(folder() / file);
    if (!positions) return {};
    size_t line = 0, column = 0;
    if (!positions->find(location, line, column)) return {};
    std::string out = file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
    // The object the fault lies in, by its id and name, where the file gives them.
    if (location.rfind("/objects/", 0) == 0) {
        // The search starts after the 9 characters of "/objects/": "/objects/2/components/0/type"
        // gives "/objects/2". Without a further slash, substr takes the whole location.
        const size_t end = location.find('/', 9);
        const std::string object = location.substr(0, end);
        std::string id, name;
        const bool hasId = positions->stringAt(object + "/id", id);
        const bool hasName = positions->stringAt(object + "/name", name);
        if (hasId || hasName) {
            out += "object";
            if (hasId) out += " \"" + id + "\"";
            if (hasName && name != id) out += " \"" + name + "\"";
            out += " ";
        }
    }
    return out + "(" + location + ")";
}

}  // namespace rim
