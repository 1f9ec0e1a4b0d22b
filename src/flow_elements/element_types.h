#pragma once

#include <QString>

#include <cstdint>

// The eleven element types of the orifice sheet (gElementType, the index of
// its element-type list).
namespace ElementType {
inline constexpr std::int16_t FlangeTaps = 0;
inline constexpr std::int16_t DAndHalfDTaps = 1;
inline constexpr std::int16_t CornerTaps = 2;
inline constexpr std::int16_t VenaContractaTaps = 3;
inline constexpr std::int16_t QuadrantEdge = 4;
inline constexpr std::int16_t IsaNozzle = 5;
inline constexpr std::int16_t LongRadiusNozzle = 6;
inline constexpr std::int16_t VenturiAsCast = 7;
inline constexpr std::int16_t VenturiMachined = 8;
inline constexpr std::int16_t VenturiRoughWelded = 9;
inline constexpr std::int16_t VenturiNozzle = 10;
inline constexpr std::int16_t Last = 10;
} // namespace ElementType

// Orifice plates with flange, D and D/2 or corner taps (the Reader-Harris/
// Gallagher discharge coefficient).
inline bool IsTappedOrifice(std::int16_t type) { return type >= 0 && type <= 2; }

// The name of an element type on the printed sheet ("フランジタップオリフィス"
// ...); an empty text outside 0..10.
QString SheetElementName(std::int16_t type);

// The sheet title of the type's group: "ORIFICE PLATE CALCULATION" (0-4),
// "FLOW NOZZLE CALCULATION" (5-6), "VENTURI TUBE CALCULATION" (7-10); an empty
// text for any other value (the title is then left as it is).
QString ElementGroupTitle(std::int16_t type);
