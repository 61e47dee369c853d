#pragma once
// Kpower and K2 of real propellers, derived from static wind-tunnel tests of
// the UIUC Propeller Data Site (medians of CT and CP over each test's speeds),
// for the brands of the library. The test each row comes from is named in its
// comment; a propeller tested twice has two rows.

#include <array>

namespace ziru::testing {

struct MeasuredProp {
    const char* Brand;
    double DiameterInch;
    double PitchInch;
    int Blades;
    double Kpower;
    double K2;
};

// clang-format off
inline constexpr std::array kMeasuredProps{
    MeasuredProp{"Aeronaut", 8.5, 6, 2, 0.8525, 0.9874}, // ance_8.5x6
    MeasuredProp{"Aeronaut", 8.5, 7, 2, 0.9059, 0.9918}, // ance_8.5x7
    MeasuredProp{"APC", 9, 4, 2, 1.0109, 0.9384}, // apc29ff_9x4
    MeasuredProp{"APC", 9, 5, 2, 0.9497, 0.8515}, // apc29ff_9x5
    MeasuredProp{"APC", 7.4, 8.25, 2, 1.1419, 0.936}, // apccf_7.4x8.25
    MeasuredProp{"APC", 7.8, 6, 2, 1.0403, 0.7641}, // apccf_7.8x6
    MeasuredProp{"APC", 7.8, 7, 2, 1.1213, 0.7298}, // apccf_7.8x7
    MeasuredProp{"APC", 1e+01, 5, 2, 0.8726, 1.0291}, // apce_10x5
    MeasuredProp{"APC", 1e+01, 7, 2, 0.8992, 0.9131}, // apce_10x7
    MeasuredProp{"APC", 11, 1e+01, 2, 1.0338, 0.7935}, // apce_11x10
    MeasuredProp{"APC", 11, 5.5, 2, 0.7396, 1.0926}, // apce_11x5.5
    MeasuredProp{"APC", 11, 7, 2, 0.8189, 1.0051}, // apce_11x7
    MeasuredProp{"APC", 11, 8.5, 2, 0.8771, 0.9045}, // apce_11x8.5
    MeasuredProp{"APC", 11, 8, 2, 0.842, 0.9538}, // apce_11x8
    MeasuredProp{"APC", 14, 12, 2, 0.8601, 0.8147}, // apce_14x12
    MeasuredProp{"APC", 17, 12, 2, 0.8751, 0.7936}, // apce_17x12
    MeasuredProp{"APC", 19, 12, 2, 0.744, 0.9839}, // apce_19x12
    MeasuredProp{"APC", 8, 4, 2, 0.9304, 0.9446}, // apce_8x4
    MeasuredProp{"APC", 8, 6, 2, 1.1675, 0.7539}, // apce_8x6
    MeasuredProp{"APC", 8, 8, 2, 1.3478, 0.7446}, // apce_8x8
    MeasuredProp{"APC", 9, 4.5, 2, 0.9092, 1.0053}, // apce_9x4.5
    MeasuredProp{"APC", 9, 6, 2, 0.9133, 0.9769}, // apce_9x6
    MeasuredProp{"APC", 9, 7.5, 2, 1.1673, 0.8216}, // apce_9x7.5
    MeasuredProp{"APC", 9, 9, 2, 1.2483, 0.8149}, // apce_9x9
    MeasuredProp{"APC", 4.2, 4, 2, 1.3687, 0.7339}, // apcff_4.2x4
    MeasuredProp{"APC", 9, 4, 2, 1.0418, 0.9087}, // apcff_9x4
    MeasuredProp{"APC", 1e+01, 4.7, 2, 1.2002, 0.9881}, // apcsf_10x4.7
    MeasuredProp{"APC", 1e+01, 7, 2, 1.2281, 0.9658}, // apcsf_10x7
    MeasuredProp{"APC", 11, 3.8, 2, 1.0534, 1.1173}, // apcsf_11x3.8
    MeasuredProp{"APC", 11, 4.7, 2, 1.1824, 1.0406}, // apcsf_11x4.7
    MeasuredProp{"APC", 11, 7, 2, 1.3796, 0.8858}, // apcsf_11x7
    MeasuredProp{"APC", 8, 3.8, 2, 1.0884, 0.9343}, // apcsf_8x3.8
    MeasuredProp{"APC", 8, 6, 2, 1.3135, 0.8795}, // apcsf_8x6
    MeasuredProp{"APC", 9, 3.8, 2, 1.0627, 1.0248}, // apcsf_9x3.8
    MeasuredProp{"APC", 9, 4.7, 2, 1.087, 0.9712}, // apcsf_9x4.7
    MeasuredProp{"APC", 9, 6, 2, 1.3266, 0.8805}, // apcsf_9x6
    MeasuredProp{"APC", 9, 7.5, 2, 1.5432, 0.8679}, // apcsf_9x7.5
    MeasuredProp{"APC", 1e+01, 1e+01, 2, 1.21, 0.749}, // apcsp_10x10
    MeasuredProp{"APC", 1e+01, 3, 2, 1.0246, 1.0207}, // apcsp_10x3
    MeasuredProp{"APC", 1e+01, 4, 2, 1.0687, 0.995}, // apcsp_10x4
    MeasuredProp{"APC", 1e+01, 5, 2, 1.0458, 0.918}, // apcsp_10x5
    MeasuredProp{"APC", 1e+01, 6, 2, 1.0314, 0.8199}, // apcsp_10x6
    MeasuredProp{"APC", 1e+01, 7, 2, 1.0077, 0.833}, // apcsp_10x7
    MeasuredProp{"APC", 1e+01, 8, 2, 1.0268, 0.8278}, // apcsp_10x8
    MeasuredProp{"APC", 1e+01, 9, 2, 1.1574, 0.7597}, // apcsp_10x9
    MeasuredProp{"APC", 11, 3, 2, 1.0666, 1.031}, // apcsp_11x3
    MeasuredProp{"APC", 11, 4, 2, 1.0525, 0.9484}, // apcsp_11x4
    MeasuredProp{"APC", 11, 5, 2, 1.035, 0.9759}, // apcsp_11x5
    MeasuredProp{"APC", 11, 6, 2, 1.0536, 0.8666}, // apcsp_11x6
    MeasuredProp{"APC", 11, 7, 2, 1.0474, 0.8369}, // apcsp_11x7
    MeasuredProp{"APC", 11, 8, 2, 0.9975, 0.9027}, // apcsp_11x8
    MeasuredProp{"APC", 11, 9, 2, 1.0874, 0.8183}, // apcsp_11x9
    MeasuredProp{"APC", 14, 13, 2, 1.0901, 0.8088}, // apcsp_14x13
    MeasuredProp{"APC", 4.2, 2, 2, 1.0763, 0.7494}, // apcsp_4.2x2
    MeasuredProp{"APC", 7, 6, 2, 0.9851, 0.726}, // apcsp_7x6
    MeasuredProp{"APC", 7, 9, 2, 1.1862, 0.7212}, // apcsp_7x9
    MeasuredProp{"APC", 8, 1e+01, 2, 1.2902, 0.6812}, // apcsp_8x10
    MeasuredProp{"APC", 8, 4, 2, 0.9315, 0.8377}, // apcsp_8x4
    MeasuredProp{"APC", 8, 5, 2, 0.9553, 0.7368}, // apcsp_8x5
    MeasuredProp{"APC", 8, 6, 2, 0.9924, 0.7612}, // apcsp_8x6
    MeasuredProp{"APC", 8, 7, 2, 0.9489, 0.8056}, // apcsp_8x7
    MeasuredProp{"APC", 8, 8, 2, 1.1194, 0.7206}, // apcsp_8x8
    MeasuredProp{"APC", 8, 9, 2, 1.1792, 0.6767}, // apcsp_8x9
    MeasuredProp{"APC", 9, 1e+01, 2, 1.0376, 0.9111}, // apcsp_9x10
    MeasuredProp{"APC", 9, 6, 2, 1.0463, 0.8183}, // apcsp_9x6
    MeasuredProp{"APC", 9, 6, 2, 1.0219, 0.8046}, // apcsp_9x6
    MeasuredProp{"APC", 9, 7, 2, 0.9267, 0.9101}, // apcsp_9x7
    MeasuredProp{"APC", 9, 8, 2, 1.0731, 0.7739}, // apcsp_9x8
    MeasuredProp{"APC", 9, 9, 2, 1.1629, 0.7188}, // apcsp_9x9
    MeasuredProp{"Graupner", 1e+01, 6, 2, 0.8214, 0.9444}, // grcp_10x6
    MeasuredProp{"Graupner", 1e+01, 8, 2, 0.8656, 0.9359}, // grcp_10x8
    MeasuredProp{"Graupner", 11, 4, 2, 0.7449, 1.0553}, // grcp_11x4
    MeasuredProp{"Graupner", 11, 6, 2, 0.706, 1.0138}, // grcp_11x6
    MeasuredProp{"Graupner", 11, 8, 2, 0.91, 0.9091}, // grcp_11x8
    MeasuredProp{"Graupner", 9, 4, 2, 0.7287, 0.9463}, // grcp_9x4
    MeasuredProp{"Graupner", 9, 6, 2, 0.8382, 0.8877}, // grcp_9x6
    MeasuredProp{"Graupner", 1e+01, 6, 2, 1.0942, 0.8725}, // grcsp_10x6
    MeasuredProp{"Graupner", 1e+01, 8, 2, 1.1777, 0.8963}, // grcsp_10x8
    MeasuredProp{"Graupner", 9, 5, 2, 0.7536, 0.9919}, // grcsp_9x5
    MeasuredProp{"Graupner", 9, 6, 2, 1.3417, 0.7588}, // grcsp_9x6
    MeasuredProp{"Graupner", 1e+01, 6, 2, 0.9323, 0.9536}, // grsn_10x6
    MeasuredProp{"Graupner", 1e+01, 7, 2, 0.9985, 1.0172}, // grsn_10x7
    MeasuredProp{"Graupner", 11, 1e+01, 2, 0.9832, 1.196}, // grsn_11x10
    MeasuredProp{"Graupner", 11, 6, 2, 0.8992, 1.0125}, // grsn_11x6
    MeasuredProp{"Graupner", 11, 7, 2, 0.8948, 0.9949}, // grsn_11x7
    MeasuredProp{"Graupner", 11, 8, 2, 0.9092, 1.0874}, // grsn_11x8
    MeasuredProp{"Graupner", 9, 4, 2, 1.0334, 0.9368}, // grsn_9x4
    MeasuredProp{"Graupner", 9, 5, 2, 0.9974, 0.9137}, // grsn_9x5
    MeasuredProp{"Graupner", 9, 6, 2, 1.0537, 0.9406}, // grsn_9x6
    MeasuredProp{"Graupner", 9, 7, 2, 1.1341, 1.0169}, // grsn_9x7
    MeasuredProp{"GWS", 1e+01, 6, 2, 0.7076, 1.0477}, // gwsdd_10x6
    MeasuredProp{"GWS", 11, 7, 2, 0.7421, 1.1101}, // gwsdd_11x7
    MeasuredProp{"GWS", 2.5, 0.8, 2, 1.1116, 0.792}, // gwsdd_2.5x0.8_spec2
    MeasuredProp{"GWS", 2.5, 0.8, 2, 1.0306, 0.8446}, // gwsdd_2.5x0.8_spec3
    MeasuredProp{"GWS", 2.5, 0.8, 2, 1.0673, 0.8471}, // gwsdd_2.5x0.8
    MeasuredProp{"GWS", 2.5, 1, 2, 1.0113, 0.867}, // gwsdd_2.5x1
    MeasuredProp{"GWS", 3, 2, 2, 1.2344, 0.8558}, // gwsdd_3x2
    MeasuredProp{"GWS", 3, 3, 2, 1.6621, 0.9101}, // gwsdd_3x3
    MeasuredProp{"GWS", 4.5, 3, 2, 1.0133, 0.9167}, // gwsdd_4.5x3
    MeasuredProp{"GWS", 4.5, 4, 2, 1.2175, 0.9947}, // gwsdd_4.5x4
    MeasuredProp{"GWS", 4, 2.5, 2, 1.182, 0.8434}, // gwsdd_4x2.5
    MeasuredProp{"GWS", 4, 4, 2, 1.5022, 0.8767}, // gwsdd_4x4
    MeasuredProp{"GWS", 5, 3, 2, 0.9221, 0.9378}, // gwsdd_5x3
    MeasuredProp{"GWS", 5, 4.3, 2, 1.4651, 0.8687}, // gwsdd_5x4.3_spec2
    MeasuredProp{"GWS", 5, 4.3, 2, 0.992, 1.1384}, // gwsdd_5x4.3_spec3
    MeasuredProp{"GWS", 5, 4.3, 2, 1.0611, 1.1}, // gwsdd_5x4.3
    MeasuredProp{"GWS", 9, 5, 2, 0.8422, 1.0483}, // gwsdd_9x5
    MeasuredProp{"GWS", 9, 5, 2, 0.8352, 1.0203}, // gwsdd_9x5
    MeasuredProp{"GWS", 1e+01, 4.7, 2, 1.3881, 0.9488}, // gwssf_10x4.7
    MeasuredProp{"GWS", 1e+01, 8, 2, 1.1085, 1.0912}, // gwssf_10x8
    MeasuredProp{"GWS", 11, 4.7, 2, 1.2968, 0.9974}, // gwssf_11x4.7
    MeasuredProp{"GWS", 11, 8, 2, 1.2047, 0.9586}, // gwssf_11x8
    MeasuredProp{"GWS", 8, 4.3, 2, 0.9827, 0.9767}, // gwssf_8x4.3
    MeasuredProp{"GWS", 8, 6, 2, 1.074, 1.0348}, // gwssf_8x6
    MeasuredProp{"GWS", 9, 4.7, 2, 1.1343, 0.9421}, // gwssf_9x4.7
    MeasuredProp{"GWS", 9, 7, 2, 1.312, 0.9329}, // gwssf_9x7
    MeasuredProp{"Master Airscrew", 11, 1e+01, 2, 0.8103, 1.1599}, // ma_11x10
    MeasuredProp{"Master Airscrew", 11, 4, 2, 0.7481, 1.0964}, // ma_11x4
    MeasuredProp{"Master Airscrew", 11, 6, 2, 0.7945, 1.0177}, // ma_11x6
    MeasuredProp{"Master Airscrew", 11, 7, 2, 0.7245, 1.0642}, // ma_11x7
    MeasuredProp{"Master Airscrew", 11, 8, 2, 0.7789, 1.1049}, // ma_11x8
    MeasuredProp{"Master Airscrew", 11, 9, 2, 0.7672, 1.1625}, // ma_11x9
    MeasuredProp{"Master Airscrew", 9, 4, 2, 0.8042, 0.9906}, // ma_9x4
    MeasuredProp{"Master Airscrew", 9, 6, 2, 0.8161, 0.985}, // ma_9x6
    MeasuredProp{"Master Airscrew", 9, 8, 2, 0.8367, 1.0407}, // ma_9x8
    MeasuredProp{"Master Airscrew", 1e+01, 7, 2, 1.0633, 0.9266}, // mae_10x7
    MeasuredProp{"Master Airscrew", 11, 7, 2, 1.1872, 0.7989}, // mae_11x7
    MeasuredProp{"Master Airscrew", 9, 6, 2, 1.1827, 0.7247}, // mae_9x6
    MeasuredProp{"Master Airscrew", 1e+01, 6, 2, 0.8342, 0.9599}, // magf_10x6
    MeasuredProp{"Master Airscrew", 1e+01, 8, 2, 0.8435, 1.1342}, // magf_10x8
    MeasuredProp{"Master Airscrew", 11, 4, 2, 0.8015, 1.1102}, // magf_11x4
    MeasuredProp{"Master Airscrew", 11, 5, 2, 0.7798, 1.0835}, // magf_11x5
    MeasuredProp{"Master Airscrew", 11, 8, 2, 0.8987, 1.058}, // magf_11x8
    MeasuredProp{"Master Airscrew", 7, 4, 2, 0.8378, 0.8057}, // magf_7x4
    MeasuredProp{"Master Airscrew", 8, 4, 2, 0.8774, 0.9546}, // magf_8x4
    MeasuredProp{"Master Airscrew", 9, 4, 2, 0.8307, 1.0232}, // magf_9x4
    MeasuredProp{"Master Airscrew", 9, 5, 2, 0.8787, 0.9545}, // magf_9x5
    MeasuredProp{"Master Airscrew", 9, 7, 2, 0.8805, 1.0812}, // magf_9x7
    MeasuredProp{"Master Airscrew", 1e+01, 5, 2, 1.0952, 0.7712}, // mas_10x5
    MeasuredProp{"Master Airscrew", 1e+01, 7, 2, 0.8462, 1.0197}, // mas_10x7
    MeasuredProp{"Master Airscrew", 11, 6, 2, 0.8334, 0.8227}, // mas_11x6
    MeasuredProp{"Master Airscrew", 11, 7, 2, 0.8087, 0.8983}, // mas_11x7
    MeasuredProp{"Master Airscrew", 11, 8, 2, 0.8242, 1.0687}, // mas_11x8
    MeasuredProp{"Master Airscrew", 9, 5, 2, 0.8458, 0.7296}, // mas_9x5
    MeasuredProp{"Master Airscrew", 9, 6, 2, 0.8462, 0.8517}, // mas_9x6
    MeasuredProp{"Master Airscrew", 9, 7, 2, 0.8184, 1.1064}, // mas_9x7
    MeasuredProp{"APC", 12, 1e+01, 2, 0.867, 1.0648}, // apce_12x10
    MeasuredProp{"APC", 12, 6, 2, 0.7623, 1.2383}, // apce_12x6
    MeasuredProp{"APC", 13, 1e+01, 2, 0.7451, 1.2449}, // apce_13x10
    MeasuredProp{"APC", 13, 6.5, 2, 0.7356, 1.2483}, // apce_13x65
    MeasuredProp{"APC", 13, 8, 2, 0.7111, 1.1758}, // apce_13x8
    MeasuredProp{"APC", 14, 1e+01, 2, 0.6991, 1.1978}, // apce_14x10
    MeasuredProp{"APC", 14, 7, 2, 0.6893, 1.2792}, // apce_14x7
    MeasuredProp{"APC", 14, 8.5, 2, 0.7239, 1.1583}, // apce_14x85
    MeasuredProp{"APC", 16, 1e+01, 2, 0.7264, 1.1718}, // apce_16x10
    MeasuredProp{"APC", 16, 12, 2, 0.7309, 1.2463}, // apce_16x12
    MeasuredProp{"APC", 16, 8, 2, 0.6642, 1.3157}, // apce_16x8
    MeasuredProp{"APC", 18, 1e+01, 2, 0.7077, 1.2325}, // apce_18x10
    MeasuredProp{"APC", 18, 8, 2, 0.6897, 1.3581}, // apce_18x8
};
// clang-format on

} // namespace ziru::testing
