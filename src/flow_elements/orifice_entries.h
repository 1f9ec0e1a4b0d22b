#pragma once

#include <cstdint>

// The gas and steam entries the orifice sheet checks while it reads its
// boxes, in its reading order: a humid gas needs its water-vapour pressure
// (else the calculation does not run); a gas without compressibility ratio is
// taken with 1, a gas or steam without κ with 1.4, each after a message. The
// sheet writes the defaulted values back into their boxes.
struct OrificeEntries {
    std::int16_t fluidPhase = 0;
    float relHumidity = 0.0f;         // %, gas
    double satVapPress = 0.0;         // water-vapour pressure as converted, kgf/cm² abs (humid gas)
    double compressibility = 0.0;     // Zf/Zn as entered (gas)
    double kappa = 0.0;               // isentropic exponent as entered (gas, steam)
};

struct OrificeEntryReview {
    bool inputError = false;              // humid gas without vapour pressure: do not calculate
    bool compressibilityDefaulted = false; // the box is to read "1"
    bool kappaDefaulted = false;           // the box is to read "1.4"
    double compressibility = 0.0;
    double kappa = 0.0;
};

OrificeEntryReview ReviewOrificeEntries(const OrificeEntries &entries);
