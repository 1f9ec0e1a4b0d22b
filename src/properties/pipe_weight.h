#pragma once

// The pipe weight table: for one schedule and one material, the outer and
// inner diameter, the weight per metre and the weight of a length of every
// nominal size of the pipe table, as the table's five columns show them.

#include <QString>

#include <vector>

// The weight per metre, kg/m, of a pipe of outer diameter d and wall t (mm)
// of a material of density rho (kg/m³): the ring area π/4 (d² − (d − 2t)²)
// as (d − t) × t × 3.14159, in m², times the density. CalcError on overflow.
double PipeWeightPerMetre(float d, float t, double rho);

struct PipeWeightRow {
    QString size;   // "呼び径": the nominal size name
    QString outer;  // "外径(mm)", "##,##0.0"
    QString inner;  // "内径(mm)", "##,##0.0"
    QString weight; // "重量(kg/m)", "###,##0.00"; empty for a pipe not made
    QString total;  // "総重量(kg)", "#,###,##0"; empty for a pipe not made
};

struct PipeWeightTable {
    std::vector<PipeWeightRow> rows; // nominal sizes 0..24
    // No row shows a weight other than 0.00: the material has no density at
    // 20 °C, or no size is made in the schedule.
    bool noWeight = true;
};

// The rows for schedule (0..13) and material (0..7) with the length, in
// metres, read as the leading number of lengthText. The density at 20 °C is
// asked once, at the first size made in the schedule (a range message of the
// material shows once). CalcError when a product overflows.
PipeWeightTable PipeWeightRows(int schedule, int material, const QString &lengthText);

inline const QString kPipeWeightTitle = QStringLiteral("配管重量");
inline const QString kPipeWeightNoDensity = QStringLiteral("材料データベースに密度推算式がありません。");
