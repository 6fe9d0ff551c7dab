#pragma once
// Measures a piece of work against its peer in the same run: every iteration
// times ours and then the peer, so that both see the same load of the machine,
// and the benchmark reports the two mean times per call and their ratio as
// counters. Run with --benchmark_repetitions=N: the aggregates give the median
// ratio and its spread over the repetitions.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace bench {

struct PeerTimes {
  double ours = 0;  // seconds, summed over the iterations
  double peer = 0;
};

// Times one call of work and adds its seconds to total.
template <class Work>
void TimeCall(double& total, Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The counters of a pair: "<ours>_ms" and "<peer>_ms" per call, and ratioName
// as ours / peer (a cost ratio: lower is better) or peer / ours (a speed-up).
enum class Ratio { OursOverPeer, PeerOverOurs };

inline void ReportPair(benchmark::State& state, const PeerTimes& times, const std::string& oursName,
                       const std::string& peerName, const std::string& ratioName, Ratio ratio) {
  const double calls = static_cast<double>(state.iterations());
  state.counters[oursName + "_ms"] = times.ours * 1e3 / calls;
  state.counters[peerName + "_ms"] = times.peer * 1e3 / calls;
  state.counters[ratioName] = ratio == Ratio::OursOverPeer ? times.ours / times.peer : times.peer / times.ours;
}

}  // namespace bench
