#pragma once
// Each benchmark file registers its benchmarks, one per dictionary, under
// names such as BM_Load/default and BM_Load/synthetic1m.

namespace bench {

void registerLoadBenchmarks();
void registerWordDrawBenchmarks();
void registerStanzaBenchmarks();

}  // namespace bench
