// What reading an answer costs as its one object grows wide: the document built as it is parsed, whose
// objects find their keys through an index while it is read, beside the parser's own document, which looks
// for each key through the members before it, and, where it is installed, Boost.JSON's, whose objects are
// indexed themselves. The widths are those of a 2 MB answer of 160,000 keys and of an 8 MB one; the parser's
// own document is shown only up to 40,000 keys, as its time grows with the square of the width.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/json.h"

#ifdef QM_BENCH_BOOST_JSON
#include <boost/json.hpp>
#endif

namespace qm {
namespace {

// {"key000000":7,"key000001":7,...}: 14 bytes a member.
std::string WideObject(int members) {
    std::string text = "{";
    for (int i = 0; i < members; ++i) text += fmt::format("{}\"key{:06}\":7", i == 0 ? "" : ",", i);
    return text + "}";
}

void Built(benchmark::State& state) {
    const std::string text = WideObject(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(TryParseJson(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(Built)->Arg(10'000)->Arg(20'000)->Arg(40'000)->Arg(160'000)->Arg(570'000)->Unit(
    benchmark::kMillisecond);

void ParsersOwn(benchmark::State& state) {
    const std::string text = WideObject(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParsersOwn)->Arg(10'000)->Arg(20'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

#ifdef QM_BENCH_BOOST_JSON
void Boost(benchmark::State& state) {
    const std::string text = WideObject(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(boost::json::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(Boost)->Arg(10'000)->Arg(20'000)->Arg(40'000)->Arg(160'000)->Arg(570'000)->Unit(
    benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace qm
