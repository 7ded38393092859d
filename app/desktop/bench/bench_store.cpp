// Store benchmarks, each beside its floor measured in the same run:
//  - lookup: time per key over every key of the real store;
//  - resolve (lookup, Brotli decode into a new buffer, type, headers) of every entry of one
//    kind, as MB/s of decoded bytes, beside Brotli's own BrotliDecoderDecompress of the same
//    streams into a ready buffer and memcpy of the same decoded bytes.
// After the Google Benchmark table, a summary prints the ratios and the targets.
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <brotli/decode.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "resolve.h"

namespace alv {
const StoreData& bench_image_store();
}

namespace {

const alv::Store& site() {
  static alv::Store s(alv::embedded_store());
  return s;
}
const alv::Store& photos() {
  static alv::Store s(alv::bench_image_store());
  return s;
}

std::string_view key_of(const alv::StoreEntry& e) { return {e.key, e.key_len}; }

bool ends_with(std::string_view s, std::string_view x) {
  return s.size() >= x.size() && s.substr(s.size() - x.size()) == x;
}

// The kinds of the figure; "imagens (geradas)" are the benchmark-only JPEG-like files.
const char* kind_of(std::string_view key) {
  if (ends_with(key, ".html")) return "html";
  if (ends_with(key, ".css")) return "css";
  if (ends_with(key, ".js")) return "js";
  if (key.rfind("/img/", 0) == 0 || ends_with(key, ".ico")) return "imagens";
  return nullptr;
}

struct Kind {
  const alv::Store* store;
  std::vector<const alv::StoreEntry*> entries;
  std::size_t raw = 0;
};

std::map<std::string, Kind>& kinds() {
  static std::map<std::string, Kind> k = [] {
    std::map<std::string, Kind> m;
    for (std::size_t i = 0; i < site().size(); ++i)
      if (const char* k = kind_of(key_of(site().at(i)))) {
        auto& kind = m[k];
        kind.store = &site();
        kind.entries.push_back(&site().at(i));
        kind.raw += site().at(i).raw_size;
      }
    auto& gen = m["imagens-geradas"];
    gen.store = &photos();
    for (std::size_t i = 0; i < photos().size(); ++i) {
      gen.entries.push_back(&photos().at(i));
      gen.raw += photos().at(i).raw_size;
    }
    return m;
  }();
  return k;
}

void BM_Lookup(benchmark::State& state) {
  std::vector<std::string_view> keys;
  for (std::size_t i = 0; i < site().size(); ++i) keys.push_back(key_of(site().at(i)));
  for (auto _ : state)
    for (auto k : keys) benchmark::DoNotOptimize(site().find(k));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * keys.size()));
  state.counters["ns_por_chave"] =
      benchmark::Counter(static_cast<double>(keys.size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Resolve(benchmark::State& state, std::string kind) {
  const Kind& k = kinds()[kind];
  std::vector<std::string> urls;
  for (auto* e : k.entries) urls.push_back("alvorim://localhost" + std::string(key_of(*e)));
  for (auto _ : state)
    for (const auto& u : urls) {
      alv::Answer a = alv::resolve(*k.store, u, "alvorim://localhost");
      benchmark::DoNotOptimize(a.body.data());
    }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * k.raw));
}

void BM_BrotliDecode(benchmark::State& state, std::string kind) {
  const Kind& k = kinds()[kind];
  std::string out;
  for (auto _ : state)
    for (auto* e : k.entries) {
      out.resize(e->raw_size);
      std::size_t n = e->raw_size;
      auto c = k.store->compressed(*e);
      BrotliDecoderDecompress(c.size(), reinterpret_cast<const std::uint8_t*>(c.data()), &n,
                              reinterpret_cast<std::uint8_t*>(out.data()));
      benchmark::DoNotOptimize(out.data());
    }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * k.raw));
}

void BM_Memcpy(benchmark::State& state, std::string kind) {
  const Kind& k = kinds()[kind];
  std::vector<std::string> raw;
  for (auto* e : k.entries) {
    auto b = k.store->decompress(*e);
    raw.push_back(b ? std::move(*b) : std::string());
  }
  std::string out;
  for (auto _ : state)
    for (const auto& r : raw) {
      out.resize(r.size());
      std::memcpy(out.data(), r.data(), r.size());
      benchmark::DoNotOptimize(out.data());
      benchmark::ClobberMemory();
    }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * k.raw));
}

// Keeps every run's figure for the summary.
class Collector : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> rate;  // name -> bytes/s or ns per key
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& r : runs) {
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      std::string name = r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
      if (auto it = r.counters.find("bytes_per_second"); it != r.counters.end()) rate[name] = it->second;
      if (auto it = r.counters.find("ns_por_chave"); it != r.counters.end()) rate[name] = it->second * 1e9;
    }
  }
};

// One row of scripts/bench.sh's closing table, appended as a JSON line to $ALV_BENCH_TARGETS
// (see tests/lib/bench-targets.js). Names and limits are plain text without quotes.
void record_target(const std::string& name, double figure, double floor, const char* unit, double ratio,
                   const char* limit, bool met) {
  const char* file = std::getenv("ALV_BENCH_TARGETS");
  if (!file) return;
  auto num = [](double v) {  // JSON has no NaN: a figure that does not apply is null
    char b[32];
    if (!std::isfinite(v)) return std::string("null");
    std::snprintf(b, sizeof b, "%.6g", v);
    return std::string(b);
  };
  if (std::FILE* f = std::fopen(file, "a")) {
    std::fprintf(f,
                 "{\"name\":\"%s\",\"figure\":%s,\"floor\":%s,\"unit\":\"%s\",\"ratio\":%s,"
                 "\"limit\":\"%s\",\"met\":%s}\n",
                 name.c_str(), num(figure).c_str(), num(floor).c_str(), unit, num(ratio).c_str(), limit,
                 met ? "true" : "false");
    std::fclose(f);
  }
}

}  // namespace

int main(int argc, char** argv) {
  alv::reuse_large_buffers();  // as the host does at start-up
  benchmark::RegisterBenchmark("lookup", BM_Lookup);
  for (const auto& [name, k] : kinds()) {
    if (k.entries.empty()) continue;
    benchmark::RegisterBenchmark(("resolve/" + name).c_str(), BM_Resolve, name);
    benchmark::RegisterBenchmark(("brotli/" + name).c_str(), BM_BrotliDecode, name);
    benchmark::RegisterBenchmark(("memcpy/" + name).c_str(), BM_Memcpy, name);
  }
  benchmark::Initialize(&argc, argv);
  Collector rep;
  benchmark::RunSpecifiedBenchmarks(&rep);

  std::printf("\nresumo do armazenamento (%zu entradas)\n", site().size());
  if (rep.rate.count("lookup")) {
    std::printf("  busca: %.1f ns por chave (meta: <= 100 ns: %s)\n", rep.rate["lookup"],
                rep.rate["lookup"] <= 100 ? "ok" : "FORA");
    record_target("armazenamento: busca por chave", rep.rate["lookup"], NAN, "ns", NAN, "<= 100 ns",
                  rep.rate["lookup"] <= 100);
  }
  std::printf("  %-16s %8s %9s %12s %12s %12s %12s %12s\n", "tipo", "entradas", "MB", "resolve MB/s",
              "brotli MB/s", "memcpy MB/s", "tempo/brotli", "veloc./memcpy");
  for (const auto& [name, k] : kinds()) {
    double res = rep.rate["resolve/" + name], bro = rep.rate["brotli/" + name],
           mem = rep.rate["memcpy/" + name];
    if (!res || !bro || !mem) continue;
    // Text is held to Brotli's own decode; pictures (the site's own and the generated ones),
    // stored as uncompressed meta-blocks, to memcpy.
    const bool picture = name == "imagens-geradas" || name == "imagens";
    const char* goal = picture ? (res / mem >= 1.0 / 3 ? "ok (>= 0.33x memcpy)" : "FORA (>= 0.33x memcpy)")
                       : bro / res <= 1.2 ? "ok (<= 1.20x brotli)"
                                          : "FORA (<= 1.20x brotli)";
    std::printf("  %-16s %8zu %9.2f %12.0f %12.0f %12.0f %11.2fx %11.2fx   %s\n", name.c_str(),
                k.entries.size(), k.raw / 1e6, res / 1e6, bro / 1e6, mem / 1e6, bro / res, res / mem, goal);
    if (name == "imagens-geradas")
      record_target("armazenamento: " + name + " vs memcpy", res / 1e6, mem / 1e6, "MB/s", res / mem,
                    ">= 0.33x", res / mem >= 1.0 / 3);
    else if (name != "imagens")
      record_target("armazenamento: " + name + " vs brotli", res / 1e6, bro / 1e6, "MB/s", res / bro,
                    ">= 0.83x (tempo <= 1.2x)", bro / res <= 1.2);
  }
  benchmark::Shutdown();
  return 0;
}
