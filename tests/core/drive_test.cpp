// The solver run on several propellers at once gives each propeller exactly
// what the one-propeller solver gives it.

#include "core/drive.h"

#include <bit>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace ziru {
namespace {

// The fixed drive constants shared by every case; each case then sets its own Kv and Vbat.
Drive typicalDrive() {
    Drive d;
    d.Kv = 1000;
    d.Rpp = 0.1;
    d.Rth = 0.654;
    d.TauTh = 0.32;
    d.Vbat = 11.1;
    d.Ribat = 0.001;
    d.RiESC = 0.029778;
    d.Iesc = 0.02;
    d.IoBat = 1.11;
    d.AirDensity = 1.2;
    return d;
}

// Compares the bit patterns, so 0.0 and -0.0 count as different and two NaNs count as the same
// only if their bits match. The pass count and the convergence flag must match too.
void expectSame(const Solution& a, const Solution& b) {
    auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
    EXPECT_EQ(a.Passes, b.Passes);
    EXPECT_EQ(a.converged, b.converged);
    for (auto [x, y] : {std::pair{a.Current, b.Current},
                        {a.Thrust, b.Thrust},
                        {a.Torque, b.Torque},
                        {a.PropPower, b.PropPower},
                        {a.Eta, b.Eta},
                        {a.PropRpm, b.PropRpm},
                        {a.MotorRpm, b.MotorRpm},
                        {a.motor.Tmotor, b.motor.Tmotor},
                        {a.motor.Pin, b.motor.Pin},
                        {a.motor.Vdrop, b.motor.Vdrop},
                        {a.motor.Rcircuit, b.motor.Rcircuit}}) {
        EXPECT_EQ(bits(x), bits(y));
    }
}

TEST(SolveMany, EachPropellerAsSolveGivesIt) {
    struct Case {
        const char* name;
        double Kv, Vbat, t;
    };
    // Normal, hot, a motor too fast to start, one too weak for large propellers.
    const Case cases[] = {{"typical", 1000, 11.1, 0.5},
                          {"cold", 1000, 11.1, 0},
                          {"long run", 1000, 11.1, 20},
                          {"too fast", 25000, 12, 0.5},
                          {"weak", 300, 3, 0.5}};
    // A fixed seed gives the same propellers on every run.
    std::mt19937 rng(5);
    std::vector<PropRecord> props(23); // not a multiple of the lanes
    for (PropRecord& p : props) {
        p.Blades = 2 + static_cast<int>(rng() % 3);
        p.Diameter = static_cast<float>(0.05 + 0.02 * (rng() % 40));
        p.Pitch = static_cast<float>(p.Diameter * (0.3 + 0.05 * (rng() % 10)));
        p.Kpower = static_cast<float>(0.5 + 0.05 * (rng() % 20));
        p.K2 = 1;
    }
    props[3].Kpower = 0; // no load
    props[7].Diameter = 0;
    // The pointers point into props, which is never resized afterwards, so they stay valid.
    std::vector<const PropRecord*> pointers;
    for (const PropRecord& p : props) {
        pointers.push_back(&p);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drive d = typicalDrive();
        d.Kv = c.Kv;
        d.Vbat = c.Vbat;
        std::vector<Solution> many(props.size());
        SolveMany(d, pointers, c.t, many);
        for (size_t i = 0; i < props.size(); ++i) {
            SCOPED_TRACE(i);
            expectSame(many[i], Solve(d, props[i], c.t));
        }
    }
}

} // namespace
} // namespace ziru
