#pragma once

// The cable-row state that the cable-duct sheet shares with its cable entry
// dialog. Neither is part of a duct record.

#include "common/bounded_array.h"

#include <cstdint>

inline constexpr int kCableRowCount = 20; // rows 0..19
inline constexpr int kLastCableRow = kCableRowCount - 1;

// The kinds of cable a row can hold (gCableKind).
namespace CableKind {
inline constexpr std::int16_t Control = 0;       // control cable
inline constexpr std::int16_t Compensating = 1;  // compensating lead
inline constexpr std::int16_t CoatedTube = 2;    // coated copper tube bundle
inline constexpr std::int16_t Other = 3;         // free entry
} // namespace CableKind

// The current cable row (0..19): the row the cable entry dialog edits and
// the row the arrow keys move from. Kept while the program runs.
extern std::int16_t gCableRow;
// Per row, the kind chosen in the cable entry dialog (indices 0..30, rows
// 0..19 used); zeroed when the sheet opens or is reset.
extern Array1<std::int16_t> gCableKind;

// Sets every row's kind to 0.
void ClearCableKinds();
