#pragma once

// The cable catalogue as the cable entry dialog offers it: the lists of
// types, cores and nominal sizes of each kind of cable, and the finished
// outer diameter and approximate weight of a chosen cable.

#include "common/bounded_array.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The three lists of a kind (0 control cable, 1 compensating lead, 2 coated
// copper tubes, 3 other), texts as the rows keep them, blanks included.
struct CableLists {
    QStringList types;
    QStringList cores;
    QStringList sizes;
};
CableLists CableListsOfKind(std::int16_t kind);

// The catalogue tables: component 0 the diameter (mm), 1 the weight (kg/km).
struct CableCatalogue {
    const Array4<float> *control = nullptr;      // (type, cores, size, ·)
    const Array4<float> *compensating = nullptr; // (type, pairs, size, ·)
    const Array2<float> *tubes = nullptr;        // (tube count, ·)
};
// The tables read from the cable data file at start-up.
CableCatalogue ReferenceCableCatalogue();

struct CatalogueEntry {
    enum class State {
        NotLookedUp, // kind 3, or a list without a selection
        Found,
        Missing,     // the catalogue holds no data for the cable
    };
    State state = State::NotLookedUp;
    QString diameter; // "##0.0"
    QString weight;   // shortest single-precision text
};

// The catalogue values of the cable chosen by the list positions (-1: none).
// Tubes are found by their count alone.
CatalogueEntry LookUpCable(std::int16_t kind, int type, int cores, int size, const CableCatalogue &catalogue);

// The warning of a cable the catalogue holds no data for.
inline const QString kCableNotInCatalogue =
    QStringLiteral("このケーブルのデータはカタログにありません。仕上り外径と概算重量を入力してください。");
