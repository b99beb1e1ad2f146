// Reading the little-endian fields of a project-sized buffer.
#include "platform/BinaryIO.h"

#include <benchmark/benchmark.h>

static void BinaryReadFields(benchmark::State& state) {
    kd7::BinaryWriter w;
    for (int i = 0; i < 100000; ++i) { w.i16(static_cast<std::int16_t>(i)); w.f32(i * 0.5f); w.f64(i * 0.25); }
    const kd7::Bytes data = w.take();
    for (auto _ : state) {
        kd7::BinaryReader r(data);
        double sum = 0;
        while (!r.atEnd()) sum += r.i16() + r.f32() + r.f64();
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}
BENCHMARK(BinaryReadFields);
