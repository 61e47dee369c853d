#pragma once
// The motor's curves against current: efficiency cold and after the
// motor-on time, the speed drop, and the sample tables the lower graph
// draws (output power, temperature, motor and propeller speed), with the
// current range in which the motor is worth running.

#include "core/drive.h"

#include <array>
#include <cstdint>

namespace ziru {

inline constexpr int kCurveSampleCount = 201;

// A point of a drawn curve, in data units (A, %).
struct CurvePoint {
    double I = 0;
    double percent = 0;
    bool joined = false; // drawn as a line from the previous point, else a single point
};

// Up to N points, in drawing order.
template <int N>
struct PointList {
    std::array<CurvePoint, N> points{};
    int count = 0;
    void add(CurvePoint p) { points[count++] = p; }
    const CurvePoint* begin() const { return points.data(); }
    const CurvePoint* end() const { return points.data() + count; }
};

struct Curves {
    float GraphImax = 0; // A, right end of the current axis
    int32_t CurveFirst = 0, CurveLast = 0;
    // Sample i lies at GraphImax x i / 200 (never below IoBat); entries
    // outside the range the scans reached are 0.
    std::array<double, kCurveSampleCount> CurvePout{}, CurveEta{}, CurveTemp{}, CurveRpmMotor{},
        CurveRpmProp{};
    double EtaMax = 0, IetaMax = 0; // best efficiency of the cold motor, and its current
    double EtaMaxWarm = 0;          // best efficiency after the motor-on time
    double IetaGraph = 0;           // A, its current
    double IetaLineEnd = 0;         // A, last current of the warm curve drawn as a line
    int reached = 0;                // the last sample the scan after the motor-on time evaluated
    MotorState last;                // the motor at the last sample evaluated

    PointList<101> cold;      // efficiency of the cold motor
    PointList<201> warm;      // efficiency after the motor-on time
    PointList<101> speedDrop; // motor speed against its no-load speed
};

struct CurveInputs {
    double GBeff = 1;     // external gearbox efficiency
    double TimeMotOn = 0; // minutes
    double IPmax = 0;     // A, current of maximum output power (closed form)
    double Imax = 0;      // A, the motor's rating
    EtaMaxResult closed;  // the closed-form maximum, kept where the cold scan finds none
};

Curves ComputeCurves(const Drive& d, const CurveInputs& in);

// Current of sample i of the tables, never below the no-load current.
double SampleCurrent(const Curves& c, double IoBat, int i);

} // namespace ziru
