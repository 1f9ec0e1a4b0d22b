#pragma once

// What the thermowell sheet reads before each calculation: its boxes and
// lists as plain texts and positions (TwSheetEntries), converted into the
// process-condition block and into the well's data in SI units (TwInputs).
// Lengths of the well are typed in mm and kept in m; Young's modulus and the
// allowable stress are typed in kgf/mm², N/mm² or MPa and kept in kgf/mm² and
// kgf/m².

#include <QString>

#include <array>
#include <optional>

// Installation types of the sheet's list.
enum TwInstallType : int { kTwPipe = 0, kTwStirredTank = 1, kTwVelocityGiven = 2 };

// Positions of the two stress-unit lists ("kgf/mm2", "N/mm2", "MPa").
enum TwStressUnit : int { kTwKgfPerMm2 = 0, kTwNPerMm2 = 1, kTwMPa = 2 };

// The sheet as typed: box texts and list positions (-1 none).
struct TwSheetEntries {
    int phase = 0;                       // cbo流体: 0 liquid, 1 gas, 2 steam
    int pressureUnit = 0;                // cbo圧力単位
    QString pressure;                    // txt圧力
    int tempUnit = 0;                    // cbo温度単位
    QString temperature;                 // txt温度
    std::array<int, 3> densityUnits {};  // cbo密度単位L, G, S
    QString density;                     // txt密度
    int viscosityUnit = 0;               // cbo粘性係数単位
    QString viscosity;                   // txt粘性係数
    int installType = kTwPipe;           // cbo設置形式
    QString pipeIdOrSpeedOrVelocity;     // txt配管内径: mm, rpm or m/s by the type
    QString flowOrImpellerDia;           // txt流量: flow, or the impeller diameter in mm
    std::array<int, 3> flowUnits {};     // cbo流量単位L, G, S
    QString tankDia;                     // txt攪拌槽内径, mm
    QString wellDensity;                 // txt保護管密度, kg/m³
    QString young;                       // txtヤング率
    int youngUnit = kTwNPerMm2;          // cboヤング率単位
    QString allowStress;                 // txt許容応力
    int stressUnit = kTwNPerMm2;         // cbo許容応力単位
    QString tipOD;                       // txt先端外径, mm
    QString rootOD;                      // txt根元外径, mm
    QString bore;                        // txt保護管内径, mm
    QString wellLength;                  // txt保護管長, mm
    QString insertLength;                // txt挿入長, mm
    QString tipThickness;                // txtWellT, mm
    QString dampingRatio;                // txt臨界減衰率
    QString stressConcFactor;            // txt応力集中係数
};

// One calculation's inputs. Fluid values come from the process-condition
// block as ReadTWInputs left it; the well in m, kg/m³ and kgf/m².
struct TwInputs {
    int installType = kTwPipe;   // 0 pipe, 1 stirred tank, any other velocity given
    int stressUnit = kTwNPerMm2; // the display unit of the stress results
    double densityOp = 0.0;      // ρf, operating density of the fluid, kg/m³
    double viscosity = 0.0;      // μ, mPa·s
    float pipeId = 0.0f;         // pipe inner diameter, mm (pipe type)
    double velocity = 0.0;       // fluid velocity, m/s (velocity given)
    double massFlow = 0.0;       // kg/h (pipe type)
    double volFlow = 0.0;        // m³/h at operating conditions (pipe type)
    double impellerSpeed = 0.0;  // n, 1/s (stirred tank)
    double impellerDia = 0.0;    // di, m (stirred tank)
    double tankDia = 0.0;        // m (stirred tank)
    double wellDensity = 0.0;    // ρw, kg/m³
    double youngKgfMm2 = 0.0;    // E, kgf/mm²
    double young = 0.0;          // E, kgf/m²
    double allowStressKgfMm2 = 0.0; // σa, kgf/mm²
    double allowStress = 0.0;    // σa, kgf/m²
    double tipOD = 0.0;          // Dt, m
    double rootOD = 0.0;         // Dr, m
    double bore = 0.0;           // d, m
    double wellLength = 0.0;     // L, m
    double insertLength = 0.0;   // Le, wetted length from the tip, m
    double tipThickness = 0.0;   // T, solid tip, m
    double meanOD = 0.0;         // Dm = CalcMeanOD(Dt, Dr), m
    double dampingRatio = 0.0;   // ζ
    double stressConcFactor = 0.0; // Kt
};

// The text of a failed reading.
inline const QString kTwReadFailureText = QStringLiteral("データが変ですょ。 入力データを修正して下さい。");

// Reads the entries in the sheet's fixed order into the process-condition
// block (a gas taken with Z = 1, dry, on the wet basis, whatever another
// sheet left there) and returns the inputs. A conversion that fails (a
// number beyond range, a zero density under a flow) shows
// kTwReadFailureText and gives none: the calculation does not run.
std::optional<TwInputs> ReadTWInputs(const TwSheetEntries &entries);

// The mean outside diameter (Dt + Dr) / 2; Dt when both are equal.
double CalcMeanOD(double tipOD, double rootOD);

// A modulus or stress typed in the unit of a stress list, in kgf/mm²: as it
// stands for "kgf/mm2", × 0.101972 for the other units.
double ToKgfPerMm2(double value, int unit);
// The factor from kgf/mm² to the unit of a stress list for display: 1 for
// "kgf/mm2", 9.80665 for the other units.
double StressDisplayFactor(int unit);

// The material boxes of a material of the list at the temperature gTempC, as
// plain texts: density in kg/m³ (0 decimals), Young's modulus (0 decimals)
// and allowable stress (1 decimal) in the units of their lists. A property
// the material tables refuse (outside a fitted range, with its message, or a
// fit that gives 0) gives the empty text, never "0".
QString WellDensityText(int material);
QString WellYoungText(int material, int youngUnit);
QString WellAllowStressText(int material, int stressUnit);

struct WellMaterialTexts {
    QString density;
    QString young;
    QString allowStress;
};
WellMaterialTexts LookUpWellMaterial(int material, int youngUnit, int stressUnit);
