// Preferences store throughput: durable writes and reads of the file store, beside the
// in-memory store. The file goes in $RIMRUSH_BENCH_DIR, or the system's temporary folder;
// write speed is the disk's sync speed, so say which disk when quoting it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/prefs/memory_prefs_store.h"
#include "platform/core/prefs/sqlite_prefs_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 1000;

class BenchFolder {
public:
    BenchFolder() {
        const char* root = std::getenv("RIMRUSH_BENCH_DIR");
        std::string pattern =
            ((root && *root) ? fs::path(root) : fs::temp_directory_path()) / "rim-bench-XXXXXX";
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    fs::path file() const { return path_ / "prefs.db"; }

private:
    fs::path path_;
};

std::vector<std::string> makeKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("key/" + std::to_string(i));
    return keys;
}

void fill(rim::PrefsStore& store, const std::vector<std::string>& keys) {
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i % 2)
            store.setString(keys[i], std::string(64, 'x'));
        else
            store.setInt(keys[i], static_cast<int32_t>(i));
    }
}

template <class Body>
void writes(benchmark::State& state, rim::PrefsStore& store, Body body) {
    auto keys = makeKeys();
    size_t n = 0;
    for (auto _ : state) {
        body(store, keys[n % keys.size()], static_cast<int32_t>(n));
        ++n;
    }
    state.SetItemsProcessed(state.iterations());
}

void setInt(rim::PrefsStore& s, const std::string& key, int32_t v) {
    s.setInt(key, v);
}
// The value changes on every write: some virtual disks make rewriting identical bytes look
// many times faster than a real write.
void setString(rim::PrefsStore& s, const std::string& key, int32_t v) {
    s.setString(key, "a text of a typical length: " + std::to_string(v));
}

template <class Read>
void reads(benchmark::State& state, rim::PrefsStore& store, Read read) {
    auto keys = makeKeys();
    fill(store, keys);
    size_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(read(store, keys[n % keys.size()]));
        n += 2;  // every other key: all ints or all texts
    }
    state.SetItemsProcessed(state.iterations());
}

int32_t getInt(const rim::PrefsStore& s, const std::string& key) {
    return s.getInt(key);
}
std::string getString(const rim::PrefsStore& s, const std::string& key) {
    return s.getString(key);
}

void BM_SqliteSetInt(benchmark::State& state) {
    BenchFolder dir;
    rim::SqlitePrefsStore store(dir.file());
    writes(state, store, setInt);
}
BENCHMARK(BM_SqliteSetInt)->UseRealTime();

void BM_SqliteSetString(benchmark::State& state) {
    BenchFolder dir;
    rim::SqlitePrefsStore store(dir.file());
    writes(state, store, setString);
}
BENCHMARK(BM_SqliteSetString)->UseRealTime();

void BM_SqliteGetInt(benchmark::State& state) {
    BenchFolder dir;
    rim::SqlitePrefsStore store(dir.file());
    reads(state, store, getInt);
}
BENCHMARK(BM_SqliteGetInt);

void BM_SqliteGetString(benchmark::State& state) {
    BenchFolder dir;
    rim::SqlitePrefsStore store(dir.file());
    reads(state, store, getString);
}
BENCHMARK(BM_SqliteGetString);

// Start-up cost: opening checks the whole file before trusting it.
void BM_SqliteOpen(benchmark::State& state) {
    BenchFolder dir;
    {
        rim::SqlitePrefsStore store(dir.file());
        fill(store, makeKeys());
    }
    for (auto _ : state) {
        rim::SqlitePrefsStore store(dir.file());
        benchmark::DoNotOptimize(store.persistent());
    }
}
BENCHMARK(BM_SqliteOpen)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MemorySetInt(benchmark::State& state) {
    rim::MemoryPrefsStore store;
    writes(state, store, setInt);
}
BENCHMARK(BM_MemorySetInt);

void BM_MemoryGetInt(benchmark::State& state) {
    rim::MemoryPrefsStore store;
    reads(state, store, getInt);
}
BENCHMARK(BM_MemoryGetInt);

void BM_MemoryGetString(benchmark::State& state) {
    rim::MemoryPrefsStore store;
    reads(state, store, getString);
}
BENCHMARK(BM_MemoryGetString);

}  // namespace

BENCHMARK_MAIN();
