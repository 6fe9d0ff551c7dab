// Writing and reading a late-game save document with the game's own writer and
// reader, against peers in the same run: nlohmann::json's dump of the same
// document, nlohmann::json's parse (as a tree, and read on into the same
// records) and simdjson's DOM parse of the same text. The document is the test
// fixture late-game-save.json: every table row has its record and every map is
// filled. Reported per document, with bytes per second; the *_Vs* benchmarks
// time ours and the peer in turns and report the ratio (bench/PeerRatio.h).
//
// Goals: the writer at least 3x nlohmann's dump (WriteSpeedup), the reader at
// least 3x nlohmann's parse into the records (ReadSpeedup) and within 3x
// simdjson's DOM parse (ReadCost).
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <sstream>
#include <stdexcept>
#include <string>

#include "NlohmannRecords.h"
#include "PeerRatio.h"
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

void SetDocumentBytes(benchmark::State& state) {
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(SaveText().size()));
}

// ---- the pieces of work

void WriteOurs() { benchmark::DoNotOptimize(engine::json::ToJson(Save(), engine::json::Layout::Compact)); }

const nlohmann::json& Tree() {
  static const nlohmann::json tree = nlohmann::json::parse(SaveText());
  return tree;
}

void WriteNlohmann() { benchmark::DoNotOptimize(Tree().dump()); }

bool ReadOurs() {
  SavedData save;
  const bool read = engine::json::FromJson(SaveText(), save);
  benchmark::DoNotOptimize(save);
  return read;
}

void ParseNlohmann() { benchmark::DoNotOptimize(nlohmann::json::parse(SaveText())); }

void ReadNlohmannRecords() {
  SavedData save;
  bench::FromTree(nlohmann::json::parse(SaveText()), save);
  benchmark::DoNotOptimize(save);
}

// simdjson's parser keeps its buffers from one parse to the next, as it is meant
// to be used; the padded copy of the text is made once.
struct Simdjson {
  simdjson::dom::parser parser;
  simdjson::padded_string text{SaveText()};
  bool Parse() {
    simdjson::dom::element root;
    const bool parsed = parser.parse(text).get(root) == simdjson::SUCCESS;
    benchmark::DoNotOptimize(root);
    return parsed;
  }
};

// ---- each on its own

void BM_SaveWrite_Ours(benchmark::State& state) {
  Save();
  for (auto _ : state) WriteOurs();
  SetDocumentBytes(state);
}
BENCHMARK(BM_SaveWrite_Ours);

void BM_SaveWrite_Nlohmann(benchmark::State& state) {
  Tree();
  for (auto _ : state) WriteNlohmann();
  SetDocumentBytes(state);
}
BENCHMARK(BM_SaveWrite_Nlohmann);

void BM_SaveRead_Ours(benchmark::State& state) {
  for (auto _ : state)
    if (!ReadOurs()) state.SkipWithError("the save did not read");
  SetDocumentBytes(state);
}
BENCHMARK(BM_SaveRead_Ours);

void BM_SaveRead_NlohmannTree(benchmark::State& state) {
  for (auto _ : state) ParseNlohmann();
  SetDocumentBytes(state);
}
BENCHMARK(BM_SaveRead_NlohmannTree);

void BM_SaveRead_NlohmannRecords(benchmark::State& state) {
  for (auto _ : state) ReadNlohmannRecords();
  SetDocumentBytes(state);
}
BENCHMARK(BM_SaveRead_NlohmannRecords);

void BM_SaveParse_SimdjsonDom(benchmark::State& state) {
  Simdjson simdjson;
  for (auto _ : state)
    if (!simdjson.Parse()) state.SkipWithError("simdjson did not parse the save");
  SetDocumentBytes(state);
}
BENCHMARK(BM_SaveParse_SimdjsonDom);

// ---- against the peer, in turns

template <class Ours, class Peer>
bench::PeerTimes InTurns(benchmark::State& state, Ours ours, Peer peer) {
  bench::PeerTimes times;
  for (auto _ : state) {
    const bench::PeerTimes before = times;
    bench::TimeCall(times.ours, ours);
    bench::TimeCall(times.peer, peer);
    state.SetIterationTime(times.ours - before.ours + times.peer - before.peer);
  }
  return times;
}

void BM_SaveWrite_VsNlohmann(benchmark::State& state) {
  Save();
  Tree();
  const auto times = InTurns(state, WriteOurs, WriteNlohmann);
  bench::ReportPair(state, times, "ours", "nlohmann", "WriteSpeedup", bench::Ratio::PeerOverOurs);
}
BENCHMARK(BM_SaveWrite_VsNlohmann)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SaveRead_VsNlohmannRecords(benchmark::State& state) {
  const auto times = InTurns(state, ReadOurs, ReadNlohmannRecords);
  bench::ReportPair(state, times, "ours", "nlohmann", "ReadSpeedup", bench::Ratio::PeerOverOurs);
}
BENCHMARK(BM_SaveRead_VsNlohmannRecords)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The tree alone, without reading it into records: a stricter reference.
void BM_SaveRead_VsNlohmannTree(benchmark::State& state) {
  const auto times = InTurns(state, ReadOurs, ParseNlohmann);
  bench::ReportPair(state, times, "ours", "nlohmann", "ReadSpeedup", bench::Ratio::PeerOverOurs);
}
BENCHMARK(BM_SaveRead_VsNlohmannTree)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SaveRead_VsSimdjsonDom(benchmark::State& state) {
  Simdjson simdjson;
  const auto times = InTurns(state, ReadOurs, [&] { simdjson.Parse(); });
  bench::ReportPair(state, times, "ours", "simdjson", "ReadCost", bench::Ratio::OursOverPeer);
}
BENCHMARK(BM_SaveRead_VsSimdjsonDom)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
