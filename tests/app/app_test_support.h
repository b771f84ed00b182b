/*
 * Lets tests run the built program through the shell and inspect what it leaves behind. A test
 * makes a TempDir, builds a command line with rimrush and quoted, and passes both to run, which
 * returns the exit code and captured output.
 */
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace apptest {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        // The process id separates test processes running side by side and the counter separates
        // folders within one process. A leftover folder of the same name is cleared first.
        path_ = fs::temp_directory_path() / ("rimrush-app-test-" + std::to_string(::getpid()) +
                                             "-" + std::to_string(counter++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which in a destructor would
        // end the program.
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

inline void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

inline std::string readFile(const fs::path& p) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string quoted(const std::string& s) {
    std::string out = "'";
    // A single quote closes the string, adds an escaped quote and opens it again: it's becomes
    // 'it'\''s'.
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct Result {
    int code = -1;
    std::string out, err;
};

// Runs a shell command line with its output caught in `scratch`.
inline Result run(const std::string& commandLine, const TempDir& scratch) {
    fs::path out = scratch / "stdout.txt", err = scratch / "stderr.txt";
    // Each run in the same folder overwrites these two files, so their text is copied into the
    // Result.
    std::string cmd = commandLine + " >" + quoted(out.string()) + " 2>" + quoted(err.string());
    int status = std::system(cmd.c_str());
    Result r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readFile(out);
    r.err = readFile(err);
    return r;
}

// The built program with arguments, reading content from `content`.
inline std::string rimrush(const std::string& args,
                           const std::string& content = RIMRUSH_CONTENT_DIR) {
    // The assignment in front sets the variable for this command alone. args goes in as it is, so
    // callers quote their own paths.
    return "RIMRUSH_CONTENT=" + quoted(content) + " " + quoted(RIMRUSH_BIN) + " " + args;
}

inline bool onPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace apptest
