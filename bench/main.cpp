#include <benchmark/benchmark.h>

#include <limits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "registration.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // The program's own allocator settings (src/main.cpp): freed memory is
    // kept for the next load.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
#endif
    bench::registerLoadBenchmarks();
    bench::registerWordDrawBenchmarks();
#ifdef STIHOPLET_BENCH_STANZAS
    bench::registerStanzaBenchmarks();
    bench::registerScansionBenchmarks();
    bench::registerLongLineBenchmarks();
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
