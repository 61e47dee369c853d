#include "catalog/prop_table.h"

namespace ziru {

// Sizes of inch propellers are the nominal inches at 0.0254 m.
//
// Kpower and K2 of the rows marked "measured" come from static wind-tunnel
// tests of that propeller (UIUC Propeller Data Site, test named in the
// comment), from the medians of the thrust and power coefficients CT, CP:
//   Kpower = CP / (1.9656e-7 x 216000 x B x H/D)
//   K2 = CT x 1000 / 9.80665 / 3600 / (0.00302 x Kpower x B x min(H/D, 0.6))
// The other rows take the Kpower of measured propellers of similar size,
// pitch ratio and series (a few per cent less per blade beyond two); their K2
// is 1, the static-thrust law as it stands, unless the series' measurements
// gave one.
//
// Order: increasing load at the same speed, i.e. decreasing N100W, except
// for fifteen pairs of neighbours less than 1 % apart that stand the other
// way round.

// clang-format off
const std::array<PropRow, kLibraryPropCount> kPropTable{{
//   Brand              Reference                    Category               Material             Bl  Diameter Pitch    Mass   Chord Bore Hub  Kpower  K2
    {"GWS",             "EP3020-DD",                 "fixed, DirectDrive",  "nylon",             2,  0.0762,  0.0508,  0,     0,    0,   0,   1.176,  1},
    {"GWS",             "EP3030-DD",                 "fixed, DirectDrive",  "nylon",             2,  0.0762,  0.0762,  0,     0,    0,   0,   1.567,  1},
    {"GWS",             "EP4025-DD",                 "fixed, DirectDrive",  "nylon",             2,  0.1016,  0.0635,  1,     11.7, 3,   0,   1.182,  0.8434}, // measured gwsdd_4x2.5
    {"APC",             "4.2x4 E",                   "fixed",               "fiber nylon",       2,  0.10668, 0.1016,  0,     0,    0,   0,   0.786,  0.657},
    {"GWS",             "EP4025x3",                  "fixed",               "nylon",             3,  0.1016,  0.0635,  1.3,   11.7, 3,   0,   1.027,  1},
    {"GWS",             "EP4530-DD",                 "fixed, DirectDrive",  "nylon",             2,  0.1143,  0.0762,  1.3,   13.1, 3,   0,   1.0133, 0.9167}, // measured gwsdd_4.5x3
    {"Graupner",        "4x4 HD",                    "fixed, high drive",   "Fiber-nylon",       2,  0.1016,  0.1016,  0,     0,    0,   0,   1.215,  1},
    {"Graupner",        "4.5x3 HD",                  "fixed, high drive",   "Fiber-nylon",       2,  0.1143,  0.0762,  0,     0,    0,   0,   1.126,  1},
    {"APC",             "4.1x4.1 E",                 "fixed",               "fiber nylon",       2,  0.10414, 0.10414, 0,     0,    0,   0,   1.32,   0.756},
    {"GWS",             "EP4040-DD",                 "fixed, DirectDrive",  "nylon",             2,  0.1016,  0.1016,  1,     11.7, 3,   0,   1.5022, 0.8767}, // measured gwsdd_4x4
    {"APC",             "4.2x4 FF",                  "fixed",               "Fiber-nylon",       2,  0.10668, 0.1016,  0,     0,    0,   0,   1.3687, 0.7339}, // measured apcff_4.2x4
    {"GWS",             "EP5030-DD",                 "fixed, DirectDrive",  "nylon",             2,  0.127,   0.0762,  1.6,   14.6, 3,   0,   0.9221, 0.9378}, // measured gwsdd_5x3
    {"APC",             "5x3 E",                     "fixed",               "fiber-nylon",       2,  0.127,   0.0762,  0,     0,    0,   0,   0.983,  1},
    {"Gunther",         "130x70",                    "fixed",               "ABS",               2,  0.13,    0.07,    0,     0,    0,   0,   0.989,  1},
    {"GWS",             "EP4540-DD",                 "fixed, DirectDrive",  "nylon",             2,  0.1143,  0.1016,  1.3,   13.1, 3,   0,   1.2175, 0.9947}, // measured gwsdd_4.5x4
    {"Aoxan",           "4.5x4",                     "fixed",               "Fiberglass",        2,  0.1143,  0.1016,  0,     0,    0,   0,   1.229,  1},
    {"APC",             "4.5x4.1 E",                 "fixed",               "fiber nylon",       2,  0.1143,  0.10414, 0,     0,    0,   0,   1.266,  0.766},
    {"GWS",             "EP5030x3",                  "fixed",               "nylon",             3,  0.127,   0.0762,  1.5,   14.9, 3,   0,   0.84,   0.678},
    {"Graupner",        "4.7x4.7 HD",                "fixed, high drive",   "Fiber-nylon",       2,  0.11938, 0.11938, 0,     0,    0,   0,   1.205,  1},
    {"Adv",             "5x4",                       "fixed",               "Fiberglass",        2,  0.127,   0.1016,  0,     0,    0,   0,   1.141,  1},
    {"GWS",             "EP5043-DD",                 "fixed, DirectDrive",  "nylon",             2,  0.127,   0.10922, 1.6,   14.6, 3,   0,   1.0611, 1.1}, // measured gwsdd_5x4.3
    {"APC",             "4.7x4.7 E",                 "fixed",               "fiber nylon",       2,  0.11938, 0.11938, 0,     0,    0,   0,   1.313,  0.76},
    {"Gunther",         "125x110",                   "fixed",               "Polymer",           2,  0.125,   0.11,    3.5,   0,    0,   0,   1.195,  1},
    {"Graupner",        "5x4.5 G/F",                 "fixed",               "Fiberglass",        2,  0.127,   0.1143,  0,     0,    0,   0,   1.199,  1},
    {"Haoye Hy",        "5x4.5",                     "fixed",               "fiber-plastics",    2,  0.127,   0.1143,  3.1,   14,   5,   0,   1.199,  1},
    {"Haoye Hy",        "4.5x4.5x3",                 "fixed",               "fiber-plastics",    3,  0.1143,  0.1143,  3.4,   12.6, 5,   0,   1.222,  1},
    {"Graupner",        "6x3 four blades",           "fixed, high drive",   "Fiber-nylon",       4,  0.1524,  0.0762,  0,     0,    0,   0,   0.45,   1.4},
    {"GWS",             "EP6030-DD",                 "fixed, DirectDrive",  "nylon",             2,  0.1524,  0.0762,  2.5,   17.5, 5,   0,   0.924,  1},
    {"GWS",             "EP6030-HD",                 "fixed, high drive",   "nylon",             2,  0.1524,  0.0762,  2.5,   17.5, 5,   0,   0.953,  1},
    {"APC",             "5x4.5 3-blade",             "fixed",               "Fiber-nylon",       3,  0.127,   0.1143,  0,     0,    0,   0,   0.949,  1},
    {"APC",             "5x5 E",                     "fixed",               "fiber nylon",       2,  0.127,   0.127,   0,     0,    0,   0,   1.309,  0.763},
    {"APC",             "5.5x4.5 E",                 "fixed",               "fiber nylon",       2,  0.1397,  0.1143,  0,     0,    0,   0,   1.158,  0.796},
    {"GWS",             "EP6030x3",                  "fixed",               "nylon",             3,  0.1524,  0.0762,  3.5,   17.5, 5,   0,   0.868,  1},
    {"APC",             "6x4 E",                     "fixed",               "fiber nylon",       2,  0.1524,  0.1016,  0,     0,    0,   0,   1.02,   0.879},
    {"Graupner",        "6x4 HD",                    "fixed, high drive",   "Fiber-nylon",       2,  0.1524,  0.1016,  0,     0,    0,   0,   1.126,  1},
    {"Haoye Hy",        "6x4.5",                     "fixed",               "nylon",             2,  0.1524,  0.1143,  5.4,   16.8, 5,   0,   1.047,  1},
    {"GWS",             "EP7035-DD",                 "fixed, DirectDrive",  "nylon",             2,  0.1778,  0.0889,  3.7,   20.4, 5,   0,   0.841,  1},
    {"Graupner",        "6x4 three blades",          "fixed, high drive",   "Fiber-nylon",       3,  0.1524,  0.1016,  0,     0,    0,   0,   0.941,  1},
    {"Aeronaut",        "CAM Prop 7x4",              "fixed",               "nylon",             2,  0.1778,  0.1016,  0,     0,    0,   0,   0.795,  1},
    {"GWS",             "EP6050-DD",                 "fixed, direct drive", "nylon",             2,  0.1524,  0.127,   2.5,   17.5, 5,   0,   1.169,  1},
    {"GWS",             "EP7035-HD",                 "fixed, high drive",   "nylon",             2,  0.1778,  0.0889,  3.7,   20.4, 5,   0,   0.951,  1},
    {"Master Airscrew", "7x4 G/F",                   "fixed",               "Fiberglass",        2,  0.1778,  0.1016,  0,     0,    0,   0,   0.8378, 0.8057}, // measured magf_7x4
    {"Haoye Hy",        "6x4.5x3",                   "fixed",               "nylon",             3,  0.1524,  0.1143,  8.1,   16.8, 5,   0,   0.984,  1},
    {"Graupner",        "6x5.5 HD",                  "fixed, high drive",   "Fiber-nylon",       2,  0.1524,  0.1397,  0,     0,    0,   0,   1.211,  1},
    {"APC",             "7x4 E",                     "fixed",               "Fiber-nylon",       2,  0.1778,  0.1016,  0,     0,    0,   0,   0.922,  1},
    {"Graupner",        "7x4 HD",                    "fixed, high drive",   "Fiber-nylon",       2,  0.1778,  0.1016,  0,     0,    0,   0,   1.017,  1},
    {"GWS",             "EP7035x3",                  "fixed",               "nylon",             3,  0.1778,  0.0889,  5.3,   20.4, 5,   0,   0.79,   1},
    {"Aeronaut",        "CAM Carbon 7.5x4",          "folding",             "Carbon",            2,  0.1905,  0.1016,  0,     0,    0,   0,   0.789,  1},
    {"Aeronaut",        "CAM Prop 8x4",              "fixed",               "nylon",             2,  0.2032,  0.1016,  0,     0,    0,   0,   0.764,  1},
    {"Graupner",        "7x4 three blades",          "fixed, high drive",   "Fiber-nylon",       3,  0.1778,  0.1016,  0,     0,    0,   0,   0.902,  1},
    {"GWS",             "EP8040-DD",                 "fixed, DirectDrive",  "nylon",             2,  0.2032,  0.1016,  5.3,   23.4, 5,   0,   0.812,  1},
    {"Aeronaut",        "CAM Carbon 7.5x5",          "folding",             "Carbon",            2,  0.1905,  0.127,   0,     0,    0,   0,   0.846,  1},
    {"APC",             "7x6 Sport",                 "fixed",               "Fiber-nylon",       2,  0.1778,  0.1524,  0,     0,    0,   0,   0.9851, 0.726}, // measured apcsp_7x6
    {"Graupner",        "7x5 HD",                    "fixed, high drive",   "Fiber-nylon",       2,  0.1778,  0.127,   0,     0,    0,   0,   1.171,  1},
    {"Master Airscrew", "8x4 G/F",                   "fixed",               "Fiberglass",        2,  0.2032,  0.1016,  0,     0,    0,   0,   0.8774, 0.9546}, // measured magf_8x4
    {"Graupner",        "CAM Folding 8x4.5",         "folding",             "nylon",             2,  0.2032,  0.1143,  0,     0,    0,   0,   0.79,   1},
    {"Aeronaut",        "CAM Carbon 8x4.5",          "folding",             "Carbon",            2,  0.2032,  0.1143,  0,     0,    0,   0,   0.802,  1},
    {"APC",             "8x4 E",                     "fixed",               "fiber nylon",       2,  0.2032,  0.1016,  0,     0,    0,   0,   0.9304, 0.9446}, // measured apce_8x4
    {"APC",             "8x4 Sport",                 "fixed",               "Fiber-nylon",       2,  0.2032,  0.1016,  0,     0,    0,   0,   0.9315, 0.8377}, // measured apcsp_8x4
    {"GWS",             "EP8040-HD",                 "fixed, high drive",   "nylon",             2,  0.2032,  0.1016,  5.3,   23.4, 5,   0,   0.952,  1},
    {"Aeronaut",        "CAM Prop 8x5",              "fixed",               "nylon",             2,  0.2032,  0.127,   0,     0,    0,   0,   0.817,  1},
    {"APC",             "7x5 3-blade",               "fixed",               "Fiber-nylon",       3,  0.1778,  0.127,   0,     0,    0,   0,   0.938,  1},
    {"APC",             "8x3.8 SF",                  "fixed",               "Fiber nylon",       2,  0.2032,  0.09652, 0,     0,    0,   0,   1.0884, 0.9343}, // measured apcsf_8x3.8
    {"Aeronaut",        "CAM Carbon 8x5",            "folding",             "Carbon",            2,  0.2032,  0.127,   0,     0,    0,   0,   0.83,   1},
    {"GWS",             "EP8043-SF",                 "fixed, SlowFly",      "nylon",             2,  0.2032,  0.10922, 5.3,   24.4, 5,   0,   0.9827, 0.9767}, // measured gwssf_8x4.3
    {"Aeronaut",        "CAM Carbon 8.5x4.5",        "folding",             "carbon",            2,  0.2159,  0.1143,  0,     0,    0,   0,   0.783,  1},
    {"GWS",             "EP8040x3",                  "fixed",               "nylon",             3,  0.2032,  0.1016,  7.7,   23.4, 5,   0,   0.763,  1},
    {"Graupner",        "9x4 CAM Prop",              "fixed",               "Fiber-nylon",       2,  0.2286,  0.1016,  12.8,  18.3, 6,   9,   0.7287, 0.9463}, // measured grcp_9x4
    {"APC",             "8x5 Sport",                 "fixed",               "Fiber-nylon",       2,  0.2032,  0.127,   0,     0,    0,   0,   0.9553, 0.7368}, // measured apcsp_8x5
    {"Graupner",        "7x6 HD",                    "fixed, high drive",   "Fiber-nylon",       2,  0.1778,  0.1524,  0,     0,    0,   0,   1.42,   0.57},
    {"Aeronaut",        "CAM Carbon 8x6",            "folding",             "Carbon",            2,  0.2032,  0.1524,  0,     0,    0,   0,   0.865,  1},
    {"Master Airscrew", "9x4",                       "fixed",               "Fiberglass",        2,  0.2286,  0.1016,  0,     0,    0,   0,   0.8042, 0.9906}, // measured ma_9x4
    {"APC",             "7.8x6 CF",                  "fixed",               "Fiber-nylon",       2,  0.19812, 0.1524,  0,     0,    0,   0,   1.0403, 0.7641}, // measured apccf_7.8x6
    {"APC",             "8x6 Sport",                 "fixed",               "Fiber-nylon",       2,  0.2032,  0.1524,  0,     0,    0,   0,   0.9924, 0.7612}, // measured apcsp_8x6
    {"Graupner",        "9x5 CAM Speed Prop",        "fixed",               "Fiber-nylon",       2,  0.2286,  0.127,   14,    18.3, 6,   0,   0.7536, 0.9919}, // measured grcsp_9x5
    {"APC",             "7x9 Sport",                 "fixed",               "Fiber-nylon",       2,  0.1778,  0.2286,  0,     0,    0,   0,   1.1862, 0.7212}, // measured apcsp_7x9
    {"Aeronaut",        "CAM Prop 9x5",              "fixed",               "nylon",             2,  0.2286,  0.127,   0,     0,    0,   0,   0.785,  1},
    {"Graupner",        "CAM Folding 9x5",           "folding",             "nylon",             2,  0.2286,  0.127,   0,     0,    0,   0,   0.785,  1},
    {"Graupner",        "10x4 CAM Prop",             "fixed",               "Fiber-nylon",       2,  0.25,    0.1,     17.5,  20,   8,   12,  0.7,    1.2},
    {"Aeronaut",        "CAM Carbon 9x5",            "folding",             "Carbon",            2,  0.2286,  0.127,   0,     0,    0,   0,   0.793,  1},
    {"GWS",             "EP8060-SF",                 "fixed, SlowFly",      "nylon",             2,  0.2032,  0.1524,  5.3,   24.4, 5,   0,   1.074,  1.0348}, // measured gwssf_8x6
    {"Aeronaut",        "CAM Carbon Electric 8.5x6", "fixed",               "carbon",            2,  0.2159,  0.1524,  0,     0,    0,   0,   0.8525, 0.9874}, // measured ance_8.5x6
    {"APC",             "9x4.5 E",                   "fixed",               "fiber nylon",       2,  0.2286,  0.1143,  0,     0,    0,   0,   0.9092, 1.0053}, // measured apce_9x4.5
    {"Graupner",        "9x4 Super Nylon",           "fixed",               "nylon",             2,  0.2286,  0.1016,  11.5,  18.3, 6,   0,   1.0334, 0.9368}, // measured grsn_9x4
    {"Graupner",        "8x4 four blades",           "fixed, high drive",   "Fiber-nylon",       4,  0.2032,  0.1016,  0,     0,    0,   0,   0.838,  1},
    {"APC",             "9x4 FF",                    "fixed",               "Fiber-nylon",       2,  0.2286,  0.1016,  0,     0,    0,   0,   1.0418, 0.9087}, // measured apcff_9x4
    {"GWS",             "EP9050-DD",                 "fixed, DirectDrive",  "nylon",             2,  0.2286,  0.127,   7.3,   26.3, 5,   0,   0.8422, 1.0483}, // measured gwsdd_9x5
    {"Master Airscrew", "9x5 Scimitar",              "fixed",               "Fiberglass",        2,  0.2286,  0.127,   0,     0,    0,   0,   0.8458, 0.7296}, // measured mas_9x5
    {"Graupner",        "8x5 three blades",          "fixed, high drive",   "Fiber-nylon",       3,  0.2032,  0.127,   0,     0,    0,   0,   0.91,   1},
    {"APC",             "8x6 E",                     "fixed",               "fiber nylon",       2,  0.2032,  0.1524,  0,     0,    0,   0,   1.1675, 0.7539}, // measured apce_8x6
    {"Master Airscrew", "9x5 G/F",                   "fixed",               "Fiberglass",        2,  0.2286,  0.127,   0,     0,    0,   0,   0.8787, 0.9545}, // measured magf_9x5
    {"Graupner",        "8x6 HD",                    "fixed, high drive",   "Fiber-nylon",       2,  0.2032,  0.1524,  0,     0,    0,   0,   1.189,  1},
    {"Align",           "9x5",                       "fixed",               "nylon",             2,  0.2286,  0.127,   10.2,  23.2, 5,   0,   0.951,  1},
    {"GWS",             "EP9050-HD",                 "fixed, high drive",   "nylon",             2,  0.2286,  0.127,   0,     0,    0,   0,   0.951,  1},
    {"Aeronaut",        "CAM Carbon 9.5x5",          "folding",             "Carbon",            2,  0.2413,  0.127,   0,     0,    0,   0,   0.777,  1},
    {"Master Airscrew", "9x6",                       "fixed",               "Fiberglass",        2,  0.2286,  0.1524,  0,     0,    0,   0,   0.8161, 0.985}, // measured ma_9x6
    {"APC",             "8x6 SF",                    "fixed",               "Fiber nylon",       2,  0.2032,  0.1524,  0,     0,    0,   0,   1.3135, 0.8795}, // measured apcsf_8x6
    {"Graupner",        "9x5 Super Nylon",           "fixed",               "nylon",             2,  0.2286,  0.127,   11.5,  18.3, 6,   0,   0.9974, 0.9137}, // measured grsn_9x5
    {"Aeronaut",        "CAM Carbon Electric 8.5x7", "fixed",               "carbon",            2,  0.2159,  0.1778,  0,     0,    0,   0,   0.9059, 0.9918}, // measured ance_8.5x7
    {"Graupner",        "9x6 CAM Prop",              "fixed",               "Fiber-nylon",       2,  0.2286,  0.1524,  12.8,  18.3, 6,   9,   0.8382, 0.8877}, // measured grcp_9x6
    {"Aeronaut",        "CAM Carbon 9x6",            "folding",             "Carbon",            2,  0.2286,  0.1524,  0,     0,    0,   0,   0.842,  1},
    {"APC",             "9x4.7 SF",                  "fixed",               "Fiber nylon",       2,  0.2286,  0.11938, 0,     0,    0,   0,   1.087,  0.9712}, // measured apcsf_9x4.7
    {"APC",             "8x6 3-blade",               "fixed",               "Fiber-nylon",       3,  0.2032,  0.1524,  0,     0,    0,   0,   0.948,  1},
    {"GWS",             "EP9047-SF",                 "fixed, SlowFly",      "nylon",             2,  0.2286,  0.11938, 7.3,   27.4, 5,   0,   1.1343, 0.9421}, // measured gwssf_9x4.7
    {"APC",             "9x6 E",                     "fixed",               "fiber nylon",       2,  0.2286,  0.1524,  0,     0,    0,   0,   0.9133, 0.9769}, // measured apce_9x6
    {"GWS",             "EP9050x3",                  "fixed",               "nylon",             3,  0.2286,  0.127,   10.8,  26.3, 5,   0,   0.746,  1},
    {"Aeronaut",        "CAM Prop 10x5",             "fixed",               "nylon",             2,  0.254,   0.127,   0,     0,    0,   0,   0.76,   1},
    {"Jenco",           "9x6",                       "fixed",               "Nylon black",       2,  0.2286,  0.1524,  9.5,   0,    6,   0,   0.97,   1},
    {"APC",             "9x6 Sport",                 "fixed",               "Fiber-nylon",       2,  0.2286,  0.1524,  0,     0,    0,   0,   1.0463, 0.8183}, // measured apcsp_9x6
    {"Graupner",        "9x6 Super Nylon",           "fixed",               "nylon",             2,  0.2286,  0.1524,  11.5,  18.3, 6,   0,   1.0537, 0.9406}, // measured grsn_9x6
    {"Aeronaut",        "CAM Carbon Electric 9.5x6", "fixed",               "carbon",            2,  0.2413,  0.1524,  0,     0,    0,   0,   0.863,  1},
    {"GWS",             "EP1060-DD",                 "fixed, DirectDrive",  "nylon",             2,  0.254,   0.1524,  9.9,   29.2, 6,   0,   0.7076, 1.0477}, // measured gwsdd_10x6
    {"APC",             "10x5 E",                    "fixed",               "fiber nylon",       2,  0.254,   0.127,   0,     0,    0,   0,   0.8726, 1.0291}, // measured apce_10x5
    {"Graupner",        "11x4 CAM Prop",             "fixed",               "Fiber-nylon",       2,  0.2794,  0.1016,  23.3,  22.4, 8,   11,  0.7449, 1.0553}, // measured grcp_11x4
    {"APC",             "8x8 E",                     "fixed",               "fiber nylon",       2,  0.2032,  0.2032,  0,     0,    0,   0,   1.3478, 0.7446}, // measured apce_8x8
    {"Master Airscrew", "9x6 Electric",              "fixed",               "Fiberglass",        2,  0.2286,  0.1524,  0,     0,    0,   0,   1.1827, 0.7247}, // measured mae_9x6
    {"Align",           "10x5",                      "fixed",               "nylon",             2,  0.254,   0.127,   14,    25.8, 5,   0,   0.945,  1},
    {"Aeronaut",        "CAM Prop 10x6",             "fixed",               "nylon",             2,  0.254,   0.1524,  0,     0,    0,   0,   0.802,  1},
    {"Graupner",        "CAM Folding 10x6",          "folding",             "nylon",             2,  0.254,   0.1524,  0,     0,    0,   0,   0.802,  1},
    {"Aeronaut",        "CAM Carbon 10x6",           "folding",             "Carbon",            2,  0.254,   0.1524,  0,     0,    0,   0,   0.81,   1},
    {"Graupner",        "10x6 CAM Prop",             "fixed",               "Fiber-nylon",       2,  0.254,   0.1524,  17.5,  20.3, 8,   10,  0.8214, 0.9444}, // measured grcp_10x6
    {"Master Airscrew", "10x6 G/F",                  "fixed",               "G/F-nylon",         2,  0.254,   0.1524,  0,     0,    0,   0,   0.8342, 0.9599}, // measured magf_10x6
    {"GWS",             "EP9047x3",                  "fixed, slow fly",     "nylon",             3,  0.2286,  0.11938, 10.8,  27.4, 5,   0,   1.109,  1},
    {"Zagi carbon",     "10x5.5",                    "fixed",               "carbon",            2,  0.254,   0.1397,  0,     0,    0,   0,   0.943,  1},
    {"Graupner",        "9x7 Super Nylon",           "fixed",               "nylon",             2,  0.2286,  0.1778,  11.5,  18.3, 6,   0,   1.1341, 1.0169}, // measured grsn_9x7
    {"APC",             "9x6 SF",                    "fixed",               "Fiber nylon",       2,  0.2286,  0.1524,  0,     0,    0,   0,   1.3266, 0.8805}, // measured apcsf_9x6
    {"Graupner",        "9x6 CAM Speed Prop",        "fixed",               "Fiber-nylon",       2,  0.2286,  0.1524,  14,    18.3, 6,   0,   1.3417, 0.7588}, // measured grcsp_9x6
    {"APC",             "10x5 Sport",                "fixed",               "Fiber-nylon",       2,  0.254,   0.127,   0,     0,    0,   0,   1.0458, 0.918}, // measured apcsp_10x5
    {"Graupner",        "10x6 Super Nylon",          "fixed",               "nylon",             2,  0.254,   0.1524,  15.8,  20.3, 8,   0,   0.9323, 0.9536}, // measured grsn_10x6
    {"APC",             "9x6 3-blade",               "fixed",               "Fiber-nylon",       3,  0.2286,  0.1524,  0,     0,    0,   0,   0.952,  1},
    {"APC",             "10x4.7 SF",                 "fixed",               "Fiber nylon",       2,  0.254,   0.11938, 0,     0,    0,   0,   1.2002, 0.9881}, // measured apcsf_10x4.7
    {"GWS",             "EP1060-HD",                 "fixed, high drive",   "nylon",             2,  0.254,   0.1524,  0,     0,    0,   0,   0.947,  1},
    {"Maxxprod",        "10x6 electric",             "fixed",               "fiber",             2,  0.254,   0.1524,  0,     0,    0,   0,   0.947,  1},
    {"APC",             "9x7.5 E",                   "fixed",               "Fiber-nylon",       2,  0.2286,  0.1905,  0,     0,    0,   0,   1.1673, 0.8216}, // measured apce_9x7.5
    {"APC",             "11x5.5 E",                  "fixed",               "Fiber-nylon",       2,  0.2794,  0.1397,  0,     0,    0,   0,   0.7396, 1.0926}, // measured apce_11x5.5
    {"Aeronaut",        "CAM Carbon 10x7",           "folding",             "Carbon",            2,  0.254,   0.1778,  0,     0,    0,   0,   0.851,  1},
    {"GWS",             "EP9070-SF",                 "fixed, SlowFly",      "nylon",             2,  0.2286,  0.1778,  7.3,   27.4, 5,   0,   1.312,  0.9329}, // measured gwssf_9x7
    {"APC",             "10x6 Sport",                "fixed",               "Fiber-nylon",       2,  0.254,   0.1524,  0,     0,    0,   0,   1.0314, 0.8199}, // measured apcsp_10x6
    {"Graupner",        "11x6 CAM Prop",             "fixed",               "Fiber-nylon",       2,  0.2794,  0.1524,  23.3,  22.4, 8,   0,   0.706,  1.0138}, // measured grcp_11x6
    {"APC",             "10x7 E",                    "fixed",               "Fiber-nylon",       2,  0.254,   0.1778,  0,     0,    0,   0,   0.8992, 0.9131}, // measured apce_10x7
    {"Align",           "10x6",                      "fixed",               "nylon",             2,  0.254,   0.1524,  14,    25.75,5,   0,   1.052,  0.843},
    {"Graupner",        "10x6 CAM Speed Prop",       "fixed",               "Fiber-nylon",       2,  0.254,   0.1524,  19.3,  20.3, 8,   0,   1.0942, 0.8725}, // measured grcsp_10x6
    {"GWS",             "EP1047-SF",                 "fixed, SlowFly",      "nylon",             2,  0.254,   0.11938, 9.9,   30.5, 6,   0,   1.3881, 0.9488}, // measured gwssf_10x4.7
    {"Master Airscrew", "10x8 G/F",                  "fixed",               "Fiberglass",        2,  0.254,   0.2032,  0,     0,    0,   0,   0.8435, 1.1342}, // measured magf_10x8
    {"APC",             "9x10 Sport",                "fixed",               "Fiber-nylon",       2,  0.2286,  0.254,   0,     0,    0,   0,   1.0376, 0.9111}, // measured apcsp_9x10
    {"Graupner",        "CAM Folding 11x6",          "folding",             "nylon",             2,  0.2794,  0.1524,  0,     0,    0,   0,   0.775,  1},
    {"Aeronaut",        "CAM Carbon 11x6",           "folding",             "Carbon",            2,  0.2794,  0.1524,  0,     0,    0,   0,   0.779,  1},
    {"APC",             "9x9 Sport",                 "fixed",               "Fiber-nylon",       2,  0.2286,  0.2286,  0,     0,    0,   0,   1.1629, 0.7188}, // measured apcsp_9x9
    {"Align",           "11x5",                      "fixed",               "nylon",             2,  0.2794,  0.127,   18.6,  28.3, 5,   0,   0.942,  1},
    {"Graupner",        "10x8 CAM Prop",             "fixed",               "Fiber-nylon",       2,  0.254,   0.2032,  17.5,  20.3, 8,   10,  0.8656, 0.9359}, // measured grcp_10x8
    {"Master Airscrew", "11x6",                      "fixed",               "Fiberglass",        2,  0.2794,  0.1524,  0,     0,    0,   0,   0.7945, 1.0177}, // measured ma_11x6
    {"Aeronaut",        "CAM Carbon 10x8",           "folding",             "Carbon",            2,  0.254,   0.2032,  0,     0,    0,   0,   0.873,  1},
    {"Graupner",        "10x7 Super Nylon",          "fixed",               "nylon",             2,  0.254,   0.1778,  15.8,  20.3, 8,   0,   0.9985, 1.0172}, // measured grsn_10x7
    {"APC",             "10x7 Sport",                "fixed",               "Fiber-nylon",       2,  0.254,   0.1778,  0,     0,    0,   0,   1.0077, 0.833}, // measured apcsp_10x7
    {"APC",             "9x9 E",                     "fixed",               "Fiber-nylon",       2,  0.2286,  0.2286,  0,     0,    0,   0,   1.2483, 0.8149}, // measured apce_9x9
    {"APC",             "9x7.5 SF",                  "fixed",               "Fiber-nylon",       2,  0.2286,  0.1905,  0,     0,    0,   0,   1.5432, 0.8679}, // measured apcsf_9x7.5
    {"APC",             "11x5 Sport",                "fixed",               "Fiber-nylon",       2,  0.2794,  0.127,   0,     0,    0,   0,   1.035,  0.9759}, // measured apcsp_11x5
    {"GWS",             "EP1170-DD",                 "fixed, DirectDrive",  "nylon",             2,  0.2794,  0.1778,  13,    32.1, 6,   0,   0.7421, 1.1101}, // measured gwsdd_11x7
    {"Graupner",        "11x6 Super Nylon",          "fixed",               "nylon",             2,  0.2794,  0.1524,  21,    22.4, 8,   0,   0.8992, 1.0125}, // measured grsn_11x6
    {"GWS",             "EP1080-HD",                 "fixed, high drive",   "nylon",             2,  0.254,   0.2032,  0,     0,    0,   0,   0.988,  1},
    {"APC",             "11x4.7 SF",                 "fixed",               "Fiber-nylon",       2,  0.2794,  0.11938, 0,     0,    0,   0,   1.1824, 1.0406}, // measured apcsf_11x4.7
    {"GWS",             "EP1047x3",                  "fixed, slow fly",     "nylon",             3,  0.254,   0.11938, 14.7,  30.5, 6,   0,   1.162,  1},
    {"APC",             "10x8 Sport",                "fixed",               "Fiber-nylon",       2,  0.254,   0.2032,  0,     0,    0,   0,   1.0268, 0.8278}, // measured apcsp_10x8
    {"Master Airscrew", "11x7 Scimitar",             "fixed",               "Fiberglass",        2,  0.2794,  0.1778,  0,     0,    0,   0,   0.8087, 0.8983}, // measured mas_11x7
    {"APC",             "11x7 E",                    "fixed",               "Fiber-nylon",       2,  0.2794,  0.1778,  0,     0,    0,   0,   0.8189, 1.0051}, // measured apce_11x7
    {"Aeronaut",        "CAM Carbon 11x7",           "folding",             "Carbon",            2,  0.2794,  0.1778,  0,     0,    0,   0,   0.824,  1},
    {"APC",             "10x7 SF",                   "fixed",               "Fiber-nylon",       2,  0.254,   0.1778,  0,     0,    0,   0,   1.2281, 0.9658}, // measured apcsf_10x7
    {"Align",           "12x4.5",                    "fixed",               "nylon",             2,  0.3048,  0.1143,  24.2,  30.9, 6,   0,   0.945,  1},
    {"GWS",             "EP1080-SF",                 "fixed, SlowFly",      "nylon",             2,  0.254,   0.2032,  9.9,   30.5, 6,   0,   1.1085, 1.0912}, // measured gwssf_10x8
    {"GWS",             "EP1147-SF",                 "fixed, SlowFly",      "nylon",             2,  0.2794,  0.11938, 13,    33.5, 6,   0,   1.2968, 0.9974}, // measured gwssf_11x4.7
    {"APC",             "11x6 Sport",                "fixed",               "Fiber-nylon",       2,  0.2794,  0.1524,  0,     0,    0,   0,   1.0536, 0.8666}, // measured apcsp_11x6
    {"Graupner",        "11x7 Super Nylon",          "fixed",               "nylon",             2,  0.2794,  0.1778,  21,    22.4, 8,   0,   0.8948, 0.9949}, // measured grsn_11x7
    {"Graupner",        "CAM Folding 12x6",          "folding",             "nylon",             2,  0.3048,  0.1524,  0,     0,    0,   0,   0.755,  1},
    {"Aeronaut",        "CAM Carbon 12x6",           "folding",             "Carbon",            2,  0.3048,  0.1524,  0,     0,    0,   0,   0.757,  1},
    {"Graupner",        "10x8 CAM Speed Prop",       "fixed",               "Fiber-nylon",       2,  0.254,   0.2032,  19.3,  20.3, 8,   0,   1.1777, 0.8963}, // measured grcsp_10x8
    {"APC",             "12x6 E",                    "fixed",               "Fiber-nylon",       2,  0.3048,  0.1524,  0,     0,    0,   0,   0.7623, 1.2383}, // measured apce_12x6
    {"APC",             "11x8 E",                    "fixed",               "Fiber-nylon",       2,  0.2794,  0.2032,  0,     0,    0,   0,   0.842,  0.9538}, // measured apce_11x8
    {"Graupner",        "CAM Folding 11x8",          "folding",             "nylon",             2,  0.2794,  0.2032,  0,     0,    0,   0,   0.856,  1},
    {"Aeronaut",        "CAM Carbon 11x8",           "folding",             "carbon",            2,  0.2794,  0.2032,  0,     0,    0,   0,   0.859,  1},
    {"Graupner",        "CAM Carbon Folding 12x6.5", "folding",             "carbon",            2,  0.3048,  0.1651,  0,     0,    0,   0,   0.77,   1},
    {"APC",             "10x9 Sport",                "fixed",               "Fiber-nylon",       2,  0.254,   0.2286,  0,     0,    0,   0,   1.1574, 0.7597}, // measured apcsp_10x9
    {"Aeronaut",        "CAM Carbon 12x6.5",         "folding",             "Carbon",            2,  0.3048,  0.1651,  0,     0,    0,   0,   0.773,  1},
    {"Graupner",        "11x8 Super Nylon",          "fixed",               "nylon",             2,  0.2794,  0.2032,  21,    22.4, 8,   0,   0.9092, 1.0874}, // measured grsn_11x8
    {"Graupner",        "11x8 CAM Prop",             "fixed",               "Fiber-nylon",       2,  0.2794,  0.2032,  23.3,  22.4, 8,   0,   0.91,   0.9091}, // measured grcp_11x8
    {"APC",             "11x7 Sport",                "fixed",               "Fiber-nylon",       2,  0.2794,  0.1778,  0,     0,    0,   0,   1.0474, 0.8369}, // measured apcsp_11x7
    {"Master Airscrew", "12x6 wood",                 "fixed",               "wood",              2,  0.3048,  0.1524,  0,     0,    0,   0,   0.862,  1},
    {"APC",             "11x8.5 E",                  "fixed",               "Fiber-nylon",       2,  0.2794,  0.2159,  0,     0,    0,   0,   0.8771, 0.9045}, // measured apce_11x8.5
    {"APC",             "11x8 Sport",                "fixed",               "Fiber-nylon",       2,  0.2794,  0.2032,  0,     0,    0,   0,   0.9975, 0.9027}, // measured apcsp_11x8
    {"Graupner",        "12x6 Super Nylon",          "fixed",               "nylon",             2,  0.3048,  0.1524,  0,     0,    0,   0,   0.946,  1},
    {"APC",             "10x10 Sport",               "fixed",               "Fiber-nylon",       2,  0.254,   0.254,   0,     0,    0,   0,   1.21,   0.749}, // measured apcsp_10x10
    {"Master Airscrew", "11x7 Electric",             "fixed",               "Fiberglass",        2,  0.2794,  0.1778,  0,     0,    0,   0,   1.1872, 0.7989}, // measured mae_11x7
    {"APC",             "12x8 E",                    "fixed",               "Fiber-nylon",       2,  0.3048,  0.2032,  0,     0,    0,   0,   0.801,  1},
    {"APC",             "13x6.5 E",                  "fixed",               "Fiber-nylon",       2,  0.3302,  0.1651,  0,     0,    0,   0,   0.7356, 1.2483}, // measured apce_13x65
    {"Graupner",        "CAM Folding 12x8",          "folding",             "nylon",             2,  0.3048,  0.2032,  0,     0,    0,   0,   0.833,  1},
    {"Aeronaut",        "CAM Carbon 12x8",           "folding",             "Carbon",            2,  0.3048,  0.2032,  0,     0,    0,   0,   0.837,  1},
    {"Graupner",        "CAM Carbon Folding 13x6.5", "folding",             "carbon",            2,  0.3302,  0.1651,  0,     0,    0,   0,   0.753,  1},
    {"Aeronaut",        "CAM Carbon 13x6.5",         "folding",             "Carbon",            2,  0.3302,  0.1651,  0,     0,    0,   0,   0.754,  1},
    {"GWS",             "EP1180-SF",                 "fixed, SlowFly",      "nylon",             2,  0.2794,  0.2032,  13,    33.5, 6,   0,   1.2047, 0.9586}, // measured gwssf_11x8
    {"APC",             "11x9 Sport",                "fixed",               "Fiber-nylon",       2,  0.2794,  0.2286,  0,     0,    0,   0,   1.0874, 0.8183}, // measured apcsp_11x9
    {"APC",             "11x7 SF",                   "fixed",               "Fiber-nylon",       2,  0.2794,  0.1778,  0,     0,    0,   0,   1.3796, 0.8858}, // measured apcsf_11x7
    {"Graupner",        "11x10 Super Nylon",         "fixed",               "Super nylon black", 2,  0.2794,  0.254,   21,    22.4, 8,   0,   0.9832, 1.196}, // measured grsn_11x10
    {"APC",             "11x10 E",                   "fixed",               "Fiber-nylon",       2,  0.2794,  0.254,   0,     0,    0,   0,   1.0338, 0.7935}, // measured apce_11x10
    {"Graupner",        "CAM Folding 13x7",          "folding",             "nylon",             2,  0.3302,  0.1778,  0,     0,    0,   0,   0.766,  1},
    {"GWS",             "EP1260-SF",                 "fixed, SlowFly",      "nylon",             2,  0.3048,  0.1524,  16.8,  36.6, 6,   0,   1.266,  1},
    {"APC",             "13x8 E",                    "fixed",               "Fiber-nylon",       2,  0.3302,  0.2032,  0,     0,    0,   0,   0.7111, 1.1758}, // measured apce_13x8
    {"APC",             "12x10 E",                   "fixed",               "Fiber-nylon",       2,  0.3048,  0.254,   0,     0,    0,   0,   0.867,  1.0648}, // measured apce_12x10
    {"Aeronaut",        "CAM Carbon 12x10",          "folding",             "Carbon",            2,  0.3048,  0.254,   0,     0,    0,   0,   0.879,  1},
    {"Graupner",        "CAM Carbon Folding 13x8",   "folding",             "carbon",            2,  0.3302,  0.2032,  0,     0,    0,   0,   0.804,  1},
    {"Aeronaut",        "CAM Carbon 13x8",           "folding",             "Carbon",            2,  0.3302,  0.2032,  0,     0,    0,   0,   0.808,  1},
    {"APC",             "14x7 E",                    "fixed",               "Fiber-nylon",       2,  0.3556,  0.1778,  0,     0,    0,   0,   0.6893, 1.2792}, // measured apce_14x7
    {"Master Airscrew", "14x6 wood",                 "fixed",               "wood",              2,  0.3556,  0.1524,  0,     0,    0,   0,   0.831,  1},
    {"GWS",             "EP1280-SF",                 "fixed, SlowFly",      "nylon",             2,  0.3048,  0.2032,  16.8,  36.6, 6,   0,   1.194,  1},
    {"Aeronaut",        "CAM Carbon 14x7",           "folding",             "carbon",            2,  0.3556,  0.1778,  0,     0,    0,   0,   0.752,  1},
    {"Graupner",        "CAM Carbon Folding 14x7",   "folding",             "carbon",            2,  0.3556,  0.1778,  0,     0,    0,   0,   0.751,  1},
    {"APC",             "13x10 E",                   "fixed",               "Fiber-nylon",       2,  0.3302,  0.254,   0,     0,    0,   0,   0.7451, 1.2449}, // measured apce_13x10
    {"APC",             "14x8.5 E",                  "fixed",               "Fiber-nylon",       2,  0.3556,  0.2159,  0,     0,    0,   0,   0.7239, 1.1583}, // measured apce_14x85
    {"GWS",             "EP1365-SF",                 "fixed, SlowFly",      "nylon",             2,  0.3302,  0.1651,  21.3,  39.6, 6,   0,   1.279,  1},
    {"Aeronaut",        "CAM Carbon 12x13",          "folding",             "Carbon",            2,  0.3048,  0.3302,  0,     0,    0,   0,   0.884,  1},
    {"Aeronaut",        "CAM Carbon 14x8",           "folding",             "Carbon",            2,  0.3556,  0.2032,  0,     0,    0,   0,   0.781,  1},
    {"Aeronaut",        "CAM Carbon 13x10",          "folding",             "Carbon",            2,  0.3302,  0.254,   0,     0,    0,   0,   0.872,  1},
    {"APC",             "14x10 E",                   "fixed",               "Fiber-nylon",       2,  0.3556,  0.254,   0,     0,    0,   0,   0.6991, 1.1978}, // measured apce_14x10
    {"Graupner",        "14x8 G/F",                  "fixed",               "Fiberglass",        2,  0.3556,  0.2032,  0,     0,    0,   0,   0.875,  1},
    {"Aeronaut",        "CAM Carbon 13x11",          "folding",             "Carbon",            2,  0.3302,  0.2794,  0,     0,    0,   0,   0.881,  1},
    {"Graupner",        "CAM Carbon Folding 14x9.5", "folding",             "carbon",            2,  0.3556,  0.2413,  0,     0,    0,   0,   0.839,  1},
    {"Aeronaut",        "CAM Carbon 14x9.5",         "folding",             "Carbon",            2,  0.3556,  0.2413,  0,     0,    0,   0,   0.841,  1},
    {"Graupner",        "CAM Carbon Folding 15x8",   "folding",             "carbon",            2,  0.381,   0.2032,  0,     0,    0,   0,   0.759,  1},
    {"Aeronaut",        "CAM Carbon 15x8",           "folding",             "Carbon",            2,  0.381,   0.2032,  0,     0,    0,   0,   0.76,   1},
    {"Aeronaut",        "CAM Carbon 14x10",          "folding",             "Carbon",            2,  0.3556,  0.254,   0,     0,    0,   0,   0.857,  1},
    {"GWS",             "EP1470",                    "fixed, slow fly",     "nylon",             2,  0.3556,  0.1778,  26.5,  42.7, 6,   0,   1.287,  1},
    {"APC",             "16x8 E",                    "fixed",               "Fiber-nylon",       2,  0.4064,  0.2032,  0,     0,    0,   0,   0.6642, 1.3157}, // measured apce_16x8
    {"Aeronaut",        "CAM Carbon 15x9",           "folding",             "Carbon",            2,  0.381,   0.2286,  0,     0,    0,   0,   0.794,  1},
    {"APC",             "15x10 E",                   "fixed",               "Fiber-nylon",       2,  0.381,   0.254,   0,     0,    0,   0,   0.759,  1},
    {"Aeronaut",        "CAM Carbon 16x8",           "folding",             "Carbon",            2,  0.4064,  0.2032,  0,     0,    0,   0,   0.747,  1},
    {"Graupner",        "CAM Carbon Folding 16x8",   "folding",             "carbon",            2,  0.4064,  0.2032,  0,     0,    0,   0,   0.747,  1},
    {"APC",             "14x12 E",                   "fixed",               "Fiber-nylon",       2,  0.3556,  0.3048,  0,     0,    0,   0,   0.8601, 0.8147}, // measured apce_14x12
    {"Aeronaut",        "CAM Carbon 15x10",          "folding",             "Carbon",            2,  0.381,   0.254,   0,     0,    0,   0,   0.834,  1},
    {"MEJZLIK",         "16x8 CF",                   "fixed",               "carbon",            2,  0.4064,  0.2032,  26.9,  28,   8,   0,   0.816,  1},
    {"Aeronaut",        "CAM Carbon 16x9",           "folding",             "Carbon",            2,  0.4064,  0.2286,  0,     0,    0,   0,   0.771,  1},
    {"APC",             "16x10 E",                   "fixed",               "Fiber-nylon",       2,  0.4064,  0.254,   0,     0,    0,   0,   0.7264, 1.1718}, // measured apce_16x10
    {"Aeronaut",        "CAM Carbon 17x8",           "folding",             "carbon",            2,  0.4318,  0.2032,  0,     0,    0,   0,   0.74,   1},
    {"Graupner",        "CAM Carbon Folding 16x10",  "folding",             "carbon",            2,  0.4064,  0.254,   0,     0,    0,   0,   0.806,  1},
    {"Aeronaut",        "CAM Carbon 16x10",          "folding",             "Carbon",            2,  0.4064,  0.254,   0,     0,    0,   0,   0.808,  1},
    {"APC",             "14x13 Sport",               "fixed",               "Fiber-nylon",       2,  0.3556,  0.3302,  0,     0,    0,   0,   1.0901, 0.8088}, // measured apcsp_14x13
    {"APC",             "16x12 E",                   "fixed",               "Fiber-nylon",       2,  0.4064,  0.3048,  0,     0,    0,   0,   0.7309, 1.2463}, // measured apce_16x12
    {"APC",             "18x8 E",                    "fixed",               "Fiber-nylon",       2,  0.4572,  0.2032,  0,     0,    0,   0,   0.6897, 1.3581}, // measured apce_18x8
    {"Aeronaut",        "CAM Carbon 15x13",          "folding",             "Carbon",            2,  0.381,   0.3302,  0,     0,    0,   0,   0.884,  1},
    {"APC",             "17x10 E",                   "fixed",               "Fiber-nylon",       2,  0.4318,  0.254,   0,     0,    0,   0,   0.732,  1},
    {"Aeronaut",        "CAM Carbon 17x10",          "folding",             "Carbon",            2,  0.4318,  0.254,   0,     0,    0,   0,   0.783,  1},
    {"Aeronaut",        "CAM Carbon 18x9",           "folding",             "Carbon",            2,  0.4572,  0.2286,  0,     0,    0,   0,   0.744,  1},
    {"APC",             "18x10 E",                   "fixed",               "Fiber-nylon",       2,  0.4572,  0.254,   0,     0,    0,   0,   0.7077, 1.2325}, // measured apce_18x10
    {"Aeronaut",        "CAM Carbon 16x13",          "folding",             "Carbon",            2,  0.4064,  0.3302,  0,     0,    0,   0,   0.883,  1},
    {"Aeronaut",        "CAM Carbon 17x11",          "folding",             "Carbon",            2,  0.4318,  0.2794,  0,     0,    0,   0,   0.821,  1},
    {"MEJZLIK",         "18x10 CF",                  "fixed",               "carbon",            2,  0.4572,  0.254,   38.4,  31.5, 8,   0,   0.769,  1},
    {"APC",             "17x12 E",                   "fixed",               "Fiber-nylon",       2,  0.4318,  0.3048,  0,     0,    0,   0,   0.8751, 0.7936}, // measured apce_17x12
    {"Aeronaut",        "CAM Carbon 18x11",          "folding",             "Carbon",            2,  0.4572,  0.2794,  0,     0,    0,   0,   0.796,  1},
    {"MEJZLIK",         "20x8 CF",                   "fixed",               "carbon",            2,  0.508,   0.2032,  52.6,  35.1, 8,   0,   0.73,   1},
    {"Aeronaut",        "CAM Carbon 17x13",          "folding",             "Carbon",            2,  0.4318,  0.3302,  0,     0,    0,   0,   0.876,  1},
    {"Aeronaut",        "CAM Carbon 19x10",          "folding",             "Carbon",            2,  0.4826,  0.254,   0,     0,    0,   0,   0.75,   1},
    {"Unknown",         "20x6 wood",                 "fixed",               "wood",              2,  0.508,   0.1524,  74,    47.5, 12,  0,   1.086,  1},
    {"APC",             "20x10 E",                   "fixed",               "Fiber-nylon",       2,  0.508,   0.254,   0,     0,    0,   0,   0.711,  1},
    {"APC",             "19x12 E",                   "fixed",               "Fiber-nylon",       2,  0.4826,  0.3048,  0,     0,    0,   0,   0.744,  0.9839}, // measured apce_19x12
    {"Graupner",        "20x10 wood",                "fixed",               "wood",              2,  0.508,   0.254,   0,     0,    0,   0,   0.732,  1},
    {"MEJZLIK",         "20x10 CF",                  "fixed",               "carbon",            2,  0.508,   0.254,   52.6,  35.1, 8,   0,   0.732,  1},
    {"MEJZLIK",         "20x10 wood",                "fixed",               "wood",              2,  0.508,   0.254,   68.4,  35.1, 8,   0,   0.732,  1},
    {"Aeronaut",        "CAM Carbon 18x13",          "folding",             "Carbon",            2,  0.4572,  0.3302,  0,     0,    0,   0,   0.863,  1},
    {"Aeronaut",        "CAM Carbon 19x12",          "folding",             "Carbon",            2,  0.4826,  0.3048,  0,     0,    0,   0,   0.809,  1},
    {"Nipon",           "22x8 wood",                 "fixed",               "wood",              2,  0.5588,  0.2032,  0,     0,    0,   0,   0.711,  1},
    {"Aeronaut",        "CAM Carbon 20x11",          "folding",             "carbon",            2,  0.508,   0.2794,  0,     0,    0,   0,   0.758,  1},
    {"Master Airscrew", "20x10 wood",                "fixed",               "wood",              2,  0.508,   0.254,   0,     0,    0,   0,   0.841,  1},
    {"Aeronaut",        "CAM Carbon 19x13",          "folding",             "Carbon",            2,  0.4826,  0.3302,  0,     0,    0,   0,   0.844,  1},
    {"APC",             "20x13 E",                   "fixed",               "Fiber-nylon",       2,  0.508,   0.3302,  0,     0,    0,   0,   0.747,  1},
    {"APC",             "22x10 E",                   "fixed",               "Fiber-nylon",       2,  0.5588,  0.254,   0,     0,    0,   0,   0.703,  1},
    {"Graupner",        "22x10 wood",                "fixed",               "wood",              2,  0.5588,  0.254,   0,     0,    0,   0,   0.713,  1},
    {"MEJZLIK",         "22x10 CF",                  "fixed",               "carbon",            2,  0.5588,  0.254,   70,    38.6, 10,  0,   0.713,  1},
    {"MEJZLIK",         "22x10 wood",                "fixed",               "wood",              2,  0.5588,  0.254,   91,    38.6, 10,  0,   0.713,  1},
    {"Aeronaut",        "CAM Carbon 20x13",          "folding",             "Carbon",            2,  0.508,   0.3302,  0,     0,    0,   0,   0.821,  1},
    {"MEJZLIK",         "24x8 CF",                   "fixed",               "carbon",            2,  0.6096,  0.2032,  90.9,  42.1, 10,  0,   0.701,  1.6},
    {"Aeronaut",        "CAM Carbon 21x13",          "folding",             "Carbon",            2,  0.5334,  0.3302,  0,     0,    0,   0,   0.799,  1},
    {"APC",             "22x12 E",                   "fixed",               "Fiber-nylon",       2,  0.5588,  0.3048,  0,     0,    0,   0,   0.721,  1},
    {"MEJZLIK",         "22x12 CF",                  "fixed",               "carbon",            2,  0.5588,  0.3048,  70,    38.6, 10,  0,   0.729,  1},
    {"Aeronaut",        "CAM Carbon 22x12",          "folding",             "Carbon",            2,  0.5588,  0.3048,  0,     0,    0,   0,   0.754,  1},
    {"MEJZLIK",         "24x10 CF",                  "fixed",               "carbon",            2,  0.6096,  0.254,   90.9,  42.1, 10,  0,   0.704,  1},
    {"MEJZLIK",         "24x10 wood",                "fixed",               "wood",              2,  0.6096,  0.254,   118.2, 42.1, 10,  0,   0.704,  1},
    {"Aeronaut",        "CAM Carbon 22x13",          "folding",             "Carbon",            2,  0.5588,  0.3302,  0,     0,    0,   0,   0.779,  1},
    {"Aeronaut",        "CAM Carbon 23x12",          "folding",             "Carbon",            2,  0.5842,  0.3048,  0,     0,    0,   0,   0.745,  1},
    {"MEJZLIK",         "26x10 CF",                  "fixed",               "carbon",            2,  0.6604,  0.254,   115.6, 45.6, 10,  0,   0.698,  1},
    {"MEJZLIK",         "26x10 wood",                "fixed",               "wood",              2,  0.6604,  0.254,   150.3, 0,    10,  0,   0.698,  1},
    {"MEJZLIK",         "27x10 CF",                  "fixed",               "carbon",            2,  0.6858,  0.254,   129.4, 47.3, 12,  0,   0.697,  1},
    {"MEJZLIK",         "26x12 CF",                  "fixed",               "carbon",            2,  0.6604,  0.3048,  115.6, 45.6, 10,  0,   0.707,  1},
    {"MEJZLIK",         "28x10 CF",                  "fixed",               "carbon",            2,  0.7112,  0.254,   144.4, 49.1, 12,  0,   0.696,  1},
    {"APC",             "27x13 E",                   "fixed",               "Fiber-nylon",       2,  0.6858,  0.3302,  0,     0,    0,   0,   0.709,  1},
    {"MEJZLIK",         "28x12 CF",                  "fixed",               "carbon",            2,  0.7112,  0.3048,  144.4, 49.1, 12,  0,   0.702,  1},
    {"MEJZLIK",         "30x10 CF",                  "fixed",               "carbon",            2,  0.762,   0.254,   177.6, 52.6, 12,  0,   0.694,  1},
    {"MEJZLIK",         "32x12 CF",                  "fixed",               "carbon",            2,  0.8128,  0.3048,  215.5, 56.1, 12,  0,   0.697,  1},
    {"Helix",           "H25F-RS-7-2",               "fixed, RS",           "carbon",            2,  1.27,    0.55,    0,     0,    0,   0,   0.78,   1},
    {"Helix",           "H25F-RS-8-2",               "fixed",               "carbon",            2,  1.3,     0.53,    0,     0,    0,   0,   0.742,  1.246},
}};
// clang-format on

} // namespace ziru
