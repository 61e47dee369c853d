// The chain as data: the same setup gives the same result, bit for bit,
// whether chains run one after another or side by side on several threads
// sharing the one catalog.

#include "model/chain.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <thread>
#include <vector>

namespace ziru {
namespace {

// A setup with a catalog motor on a pack, a brand filter, a propeller kind
// and change mode, all drawn at random.
Setup randomSetup(const Catalog& catalog, std::mt19937& rng) {
    static const char* const kBrands[] = {"All", "APC", "GWS", "Graupner", "Aeronaut"};
    Setup in;
    // 1 + rng() % MotorCount stays in 1..MotorCount, so catalog entry 0 is never drawn; the same
    // holds for PropLib below.
    in.motor = catalog.MotorCatalog[1 + rng() % catalog.MotorCount];
    // One to eight cells of 3.7 V; three cells give 11.1 V.
    in.Vbat = static_cast<float>(3.7 * (1 + rng() % 8));
    // 0.5 / n + 0.002 for n from 10 to 99, so between about 0.00705 and 0.052 ohm.
    in.RiESC = static_cast<float>(0.002 + 0.5 / (10 + rng() % 90));
    in.TimeMotOn = static_cast<float>(0.25 * (1 + rng() % 12));
    in.Altitude = rng() % 3000;
    in.Tamb = -10.0 + rng() % 45;
    // About one setup in four goes through a 3.5 gearbox.
    in.GBratio = rng() % 4 == 0 ? 3.5f : 1.0f;
    FilterByBrand(catalog, kBrands[rng() % 5], in.library);
    // Generic slots 1 to 10 are filled; slot 0 is left as default.
    for (int k = 1; k <= 10; ++k) {
        in.generic[k].Blades = 2;
        in.generic[k].Kpower = 1;
        in.generic[k].K2 = 1;
    }
    in.source = static_cast<PropKind>(rng() % 3);
    in.mode = rng() % 2 ? ChangeMode::Auto : ChangeMode::ToKeep;
    in.propIdx = static_cast<int>(1 + rng() % 10);
    in.prop = catalog.PropLib[1 + rng() % catalog.PropCount];
    return in;
}

// Every figure of a result as raw bits, so that equal means identical.
std::vector<uint64_t> bitsOf(const ChainResult& r) {
    // A fixed order, so equal vectors mean each figure matches its counterpart; the integer fields
    // are converted to double to share the list.
    std::vector<double> values = {r.motor.IoBat,
                                  r.motor.AirDensity,
                                  r.motor.closed.EtaMax,
                                  r.curves.GraphImax,
                                  r.curves.EtaMax,
                                  r.curves.EtaMaxWarm,
                                  r.curves.IetaGraph,
                                  r.curves.IetaLineEnd,
                                  double(r.curves.CurveLast),
                                  r.preselection.optimum.Diameter,
                                  double(r.preselection.BestGenericIdx),
                                  double(r.preselection.BestLibIdx),
                                  double(r.preselection.LibMinIdx),
                                  double(r.preselection.LibMaxIdx),
                                  double(r.selection.propIdx),
                                  r.selection.prop.Diameter,
                                  r.point.OpThrust,
                                  r.point.OpCurrent,
                                  r.point.OpEta,
                                  r.point.PropRpm,
                                  r.point.Tmotor,
                                  double(r.point.fault)};
    for (int i = 0; i < kCurveSampleCount; ++i) {
        values.push_back(r.curves.CurveEta[i]);
        values.push_back(r.curves.CurveTemp[i]);
    }
    std::vector<uint64_t> bits;
    for (double v : values) {
        // Comparing bit patterns instead of values makes two NaNs with the same bits equal and
        // tells -0 from +0.
        bits.push_back(std::bit_cast<uint64_t>(v));
    }
    return bits;
}

TEST(RunChain, SideBySideOnThreadsEqualsOneAfterAnother) {
    const Catalog& catalog = BuiltInCatalog();
    std::mt19937 rng(20261212);
    std::vector<ziru::Setup> setups;
    // All setups are drawn first from one generator, so the serial and threaded passes get
    // identical inputs.
    for (int i = 0; i < 2000; ++i) {
        setups.push_back(randomSetup(catalog, rng));
    }
    std::vector<std::vector<uint64_t>> serial;
    for (const ziru::Setup& in : setups) {
        serial.push_back(bitsOf(RunChain(in, catalog)));
    }

    // At least two threads even when hardware_concurrency returns 0 for unknown, so the work is
    // really shared.
    const unsigned threads = std::max(2u, std::thread::hardware_concurrency());
    // Sized up front, so each thread only assigns its own slots and nothing is resized while
    // threads run.
    std::vector<std::vector<uint64_t>> parallel(setups.size());
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            // Thread t takes setups t, t + threads, t + 2 x threads, ..., so every index is run by
            // exactly one thread.
            for (size_t i = t; i < setups.size(); i += threads) {
                parallel[i] = bitsOf(RunChain(setups[i], catalog));
            }
        });
    }
    // All threads are joined before parallel is read.
    for (std::thread& w : workers) {
        w.join();
    }
    for (size_t i = 0; i < setups.size(); ++i) {
        // The message names the first setup that differs.
        ASSERT_EQ(parallel[i], serial[i]) << "setup " << i;
    }
}

TEST(RunChain, ReadsOnlyItsSetup) {
    const Catalog& catalog = BuiltInCatalog();
    std::mt19937 rng(7);
    ziru::Setup in = randomSetup(catalog, rng);
    // A library propeller in Auto mode gives the case checked at the end.
    in.source = PropKind::Library;
    in.mode = ChangeMode::Auto;
    ChainResult first = RunChain(in, catalog);
    // If a run changed anything it reads, the second run would differ from the first.
    ChainResult again = RunChain(in, catalog);
    EXPECT_EQ(bitsOf(first), bitsOf(again));
    ASSERT_TRUE(first.point.valid());
    // In Auto mode with the library as source, the chosen propeller is the best library one of the
    // preselection, flagged as peak efficiency.
    EXPECT_EQ(first.selection.propIdx, first.preselection.BestLibIdx);
    EXPECT_TRUE(first.selection.peakEff);
}

} // namespace
} // namespace ziru
