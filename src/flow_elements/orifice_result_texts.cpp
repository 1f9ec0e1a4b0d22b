#include "flow_elements/orifice_result_texts.h"

#include "common/checked_math.h"
#include "common/number_format.h"
#include "common/number_text.h"
#include "common/numeric_helpers.h"
#include "flow_elements/element_types.h"
#include "flow_elements/quadrant_orifice.h"
#include "properties/unit_convert.h"

namespace {

int decimalsOf(std::int16_t unit, std::initializer_list<int> decimals)
{
    if (unit < 0 || unit >= int(decimals.size()))
        throw CalcError(CalcError::Kind::IndexOutOfRange);
    return *(decimals.begin() + unit);
}

QString rounded(double x, int decimals)
{
    return PlainNumberText(RoundOff(x, decimals));
}

QString usablePercent(double limit, double reMax)
{
    return PlainNumberText(checked::finite(RoundOff(checked::div(limit, reMax), 2) * 100.0));
}

} // namespace

int DiffPressDecimals(std::int16_t diffPressUnit)
{
    return decimalsOf(diffPressUnit, {3, 1, 5, 3, 4, 2});
}

int PermanentLossDecimals(std::int16_t diffPressUnit)
{
    return decimalsOf(diffPressUnit, {2, 0, 4, 2, 3, 1});
}

OrificeResultTexts FormatOrificeResults(const OrificeInputs &in, const OrificeResult &result,
                                        std::int16_t diffPressUnit, const QString &boreText,
                                        const QString &diffPressText)
{
    const std::int16_t type = in.elementType;
    const QString reynoldsPattern = QStringLiteral("###,###,###,##0");
    OrificeResultTexts t;
    t.maxReynolds = Format(result.reMax, reynoldsPattern);
    t.norReynolds = Format(result.reNor, reynoldsPattern);

    if (type == ElementType::VenaContractaTaps || type == ElementType::QuadrantEdge)
        t.flowCoef = rounded(result.alpha, 5);
    else
        t.dischargeCoef = rounded(result.c, 5);
    t.expansibility = rounded(result.epsilon, 5);
    t.beta = rounded(result.beta, 5);

    if (in.boreFromDP) {
        t.boreBox = rounded(result.boreAt20, 3);
        t.diffPressBox = diffPressText;
    } else {
        t.boreBox = boreText;
        t.diffPressBox = rounded(DPFromMmH2O(diffPressUnit, result.diffPress), DiffPressDecimals(diffPressUnit));
    }
    t.boreResult = t.boreBox;
    t.diffPressResult = t.diffPressBox;

    if (type == ElementType::QuadrantEdge)
        t.quadrantRadius = rounded(result.radius, 2);
    t.permanentLoss =
        rounded(DPFromMmH2O(diffPressUnit, result.permanentLoss), PermanentLossDecimals(diffPressUnit));

    switch (type) {
    case ElementType::FlangeTaps:
        t.upstreamTap = t.downstreamTap = QStringLiteral("25.4");
        break;
    case ElementType::DAndHalfDTaps:
        t.upstreamTap = PlainNumberText(in.pipeIdAt20);
        t.downstreamTap = QStringLiteral("Uf ") + rounded(in.pipeIdAt20 / 2.0, 1);
        break;
    case ElementType::CornerTaps:
        t.upstreamTap = t.downstreamTap = QStringLiteral("0");
        break;
    case ElementType::VenaContractaTaps:
        t.upstreamTap = PlainNumberText(in.pipeIdAt20);
        if (const std::optional<double> tap = CalcVCDownstreamTap(result.beta, in.pipeIdAt20))
            t.downstreamTap = QStringLiteral("Uf ") + rounded(*tap, 1);
        break;
    default:
        t.upstreamTap = t.downstreamTap = QStringLiteral("       ");
        break;
    }

    t.usableLow = usablePercent(result.reLo, result.reMax);
    if (!IsTappedOrifice(type))
        t.usableHigh = usablePercent(result.reHi, result.reMax);
    return t;
}
