// How fast the preferences store answers reads and writes changes through to its file.
#include "engine/store/KeyValueStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Size of the key set. The loops wrap around it, so from call 256 on they touch keys already in
// use and the store stops growing.
constexpr int kKeyCount = 256;

// Owns a temporary directory for one benchmark run. Declare it before the store that lives in it:
// locals are destroyed in reverse order, so the store goes first and the directory is removed
// after it.
class BenchFolder final {
public:
    BenchFolder() {
        // mkdtemp writes the chosen name over the X characters in place, so it needs this writable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path() / "superhero-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~BenchFolder() {
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same directory a second time.
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    [[nodiscard]] std::filesystem::path StoreFile() const { return path_ / "prefs.sqlite"; }

private:
    std::filesystem::path path_;
};

std::vector<std::string> MakeKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeyCount; ++i) {
        keys.push_back("AbilityPrice" + std::to_string(i));
    }
    return keys;
}

void BM_SetIntWriteThroughToFile(benchmark::State& state) {
    BenchFolder folder;
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenFile(folder.StoreFile());
    std::vector<std::string> keys = MakeKeys();
    int value = 0;
    for (auto _ : state) {
        // The counter is both key index and value, so a key gets a different number on each pass:
        // key 0 is given 0, then 256, then 512.
        store->SetInt(keys[static_cast<std::size_t>(value) % keys.size()], value);
        ++value;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetIntWriteThroughToFile);

// The same loop as the file benchmark without a file; the gap between the two is what writing
// through costs.
void BM_SetIntInMemory(benchmark::State& state) {
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::CreateInMemory();
    std::vector<std::string> keys = MakeKeys();
    int value = 0;
    for (auto _ : state) {
        store->SetInt(keys[static_cast<std::size_t>(value) % keys.size()], value);
        ++value;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetIntInMemory);

void BM_GetIntFromFileStore(benchmark::State& state) {
    BenchFolder folder;
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenFile(folder.StoreFile());
    std::vector<std::string> keys = MakeKeys();
    // Every key is stored before timing starts, so the timed reads look up keys that exist.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        store->SetInt(keys[i], static_cast<int>(i));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetInt(keys[next % keys.size()]));
        ++next;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetIntFromFileStore);

}  // namespace

BENCHMARK_MAIN();
