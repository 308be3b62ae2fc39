// Cost of the persistent store: a set on the SQLite store is one committed upsert (target: a
// median of at most 20 us); gets come from its in-memory mirror.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/PrefStore.h"
#include "engine/store/SqlitePrefStore.h"

namespace {

/** A store file in a fresh folder under /tmp, removed afterwards. */
class TempStoreFile {
  public:
    TempStoreFile() {
        // Has to be a writable array, because mkdtemp fills in the X's in place.
        char pattern[] = "/tmp/rollball-bench-XXXXXX";
        const char* made = mkdtemp(pattern);
        dir = made ? made : "/tmp";
    }
    ~TempStoreFile() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string Path() const { return dir + "/prefs.db"; }

  private:
    std::string dir;
};

void BM_SqliteSetInt(benchmark::State& state) {
    // Declared before the store, so the store is destroyed, and its database closed, before the
    // folder is removed. The other SQLite benchmarks depend on the same order.
    TempStoreFile file;
    auto store = rb::OpenSqlitePrefStore(file.Path());
    int32_t coins = 0;
    // The value differs each time, so every call is a real change and not a rewrite of the same
    // number.
    for (auto _ : state) store->SetInt("COINS", ++coins);
}
BENCHMARK(BM_SqliteSetInt)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SqliteSetString(benchmark::State& state) {
    TempStoreFile file;
    auto store = rb::OpenSqlitePrefStore(file.Path());
    bool left = false;
    // Flips before choosing, so the first value is "Left" and each call changes the stored text.
    for (auto _ : state) store->SetString("CONTROL", (left = !left) ? "Left" : "Right");
}
BENCHMARK(BM_SqliteSetString)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SqliteGetInt(benchmark::State& state) {
    TempStoreFile file;
    auto store = rb::OpenSqlitePrefStore(file.Path());
    // Together with the key below, the lookup runs among 101 entries and not in a nearly empty
    // store.
    for (int i = 0; i < 100; ++i) store->SetInt("key" + std::to_string(i), i);
    const std::string key = "MAGIC_TOW";
    store->SetInt(key, 3);
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(key));
}
BENCHMARK(BM_SqliteGetInt)->Repetitions(5)->ReportAggregatesOnly(true);

// The baseline for BM_SqliteSetInt: the same changing value without a database behind it.
void BM_MemorySetInt(benchmark::State& state) {
    auto store = rb::MakeMemoryPrefStore();
    const std::string key = "COINS";
    int32_t coins = 0;
    for (auto _ : state) store->SetInt(key, ++coins);
}
BENCHMARK(BM_MemorySetInt)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MemoryGetInt(benchmark::State& state) {
    auto store = rb::MakeMemoryPrefStore();
    const std::string key = "MAGIC_TOW";
    store->SetInt(key, 3);
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(key));
}
BENCHMARK(BM_MemoryGetInt)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SqliteOpen(benchmark::State& state) {
    TempStoreFile file;
    {
        auto store = rb::OpenSqlitePrefStore(file.Path());
        for (int i = 0; i < 100; ++i) store->SetInt("key" + std::to_string(i), i);
    }
    // The returned store is a temporary, so each iteration times closing as well as opening.
    for (auto _ : state) benchmark::DoNotOptimize(rb::OpenSqlitePrefStore(file.Path()));
}
BENCHMARK(BM_SqliteOpen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
