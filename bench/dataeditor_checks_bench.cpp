// The two long passes of the data editor's checking window on a full file
// (999 unit types, 999 formations of ten unit members each): the gap pass of
// the formation date check and the weekly date pass of the orphan check.
// Goal: each finishes in seconds.
#include <benchmark/benchmark.h>

#include "dataeditor/formation_checks.h"
#include "dataeditor/unit_checks.h"
#include "oobfiles/obat_image.h"

namespace {

// Units of 120 classes in service for spans of 10 to 40 years (or, with
// `covered`, the whole time and without X3 radio codes, so no pass stops
// early); formations of ten
// members each, over 20 to 70 years.
void FillFullFile(bool covered) {
  NewObat(12);
  for (int u = 1; u <= 999; ++u) {
    OobUnitRec& r = OobUnits[static_cast<size_t>(u)];
    r.name = "Unit " + std::to_string(u);
    r.unitClass = static_cast<uint8_t>(u % 120);
    r.nation = 12;
    r.firstYear = static_cast<uint8_t>(covered ? 46 : 46 + u % 40);
    r.lastYear = static_cast<uint8_t>(covered ? 120 : r.firstYear + 10 + u % 31);
    r.firstMonth = static_cast<uint8_t>(1 + u % 12);
    r.lastMonth = static_cast<uint8_t>(1 + (u * 7) % 12);
    r.radio = static_cast<uint8_t>(!covered && u % 10 == 3 ? 53 : 50);  // 53: an X3 radio code
  }
  for (int f = 1; f <= 999; ++f) {
    OobFormationRec& r = OobFormations[static_cast<size_t>(f)];
    r.name = "Formation " + std::to_string(f);
    r.nation = 12;
    r.formationType = 1;
    r.firstYear = static_cast<uint8_t>(46 + f % 30);
    r.lastYear = static_cast<uint8_t>(r.firstYear + 20 + f % 51);
    r.firstMonth = 1;
    r.lastMonth = 12;
    for (int k = 0; k < kObatSubUnits; ++k) r.subUnits[static_cast<size_t>(k)] = static_cast<uint16_t>(1 + (f * 10 + k) % 999);
  }
}

// Argument 1: every unit in service the whole time.
void BM_FormationDateCheck(benchmark::State& state) {
  FillFullFile(state.range(0) == 1);
  for (auto _ : state) benchmark::DoNotOptimize(RunFormationDateCheck(nullptr));
}
BENCHMARK(BM_FormationDateCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OrphanClassCheck(benchmark::State& state) {
  FillFullFile(state.range(0) == 1);
  for (auto _ : state) benchmark::DoNotOptimize(FindOrphanClasses(nullptr));
}
BENCHMARK(BM_OrphanClassCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
