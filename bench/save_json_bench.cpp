// Writing and reading a late-game save document with the game's own writer and
// reader, and the same document dumped and parsed by nlohmann::json in the same
// run as the reference. The document is the test fixture late-game-save.json:
// every table row has its record and every map is filled. Reported per
// document, with bytes per second.
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/state/ToolsJson.h"

namespace {

const std::string& SaveText() {
  static const std::string text = [] {
    std::ifstream file(std::string(BRINDLEWICK_SOURCE_DIR) + "/tests/core/fixtures/late-game-save.json");
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
  }();
  return text;
}

const SavedData& Save() {
  static const SavedData save = [] {
    SavedData read;
    if (!engine::json::FromJson(SaveText(), read)) throw std::runtime_error("the late-game fixture did not read");
    return read;
  }();
  return save;
}

void BM_SaveWrite_Ours(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::json::ToJson(Save(), engine::json::Layout::Compact));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(SaveText().size()));
}
BENCHMARK(BM_SaveWrite_Ours);

void BM_SaveWrite_Nlohmann(benchmark::State& state) {
  const nlohmann::json tree = nlohmann::json::parse(SaveText());
  for (auto _ : state) benchmark::DoNotOptimize(tree.dump());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(SaveText().size()));
}
BENCHMARK(BM_SaveWrite_Nlohmann);

void BM_SaveRead_Ours(benchmark::State& state) {
  for (auto _ : state) {
    SavedData save;
    if (!engine::json::FromJson(SaveText(), save)) state.SkipWithError("the save did not read");
    benchmark::DoNotOptimize(save);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(SaveText().size()));
}
BENCHMARK(BM_SaveRead_Ours);

void BM_SaveRead_Nlohmann(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(SaveText()));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(SaveText().size()));
}
BENCHMARK(BM_SaveRead_Nlohmann);

}  // namespace
