#include "cable_duct/cable_catalogue.h"

#include "cable_duct/cable_row_state.h"
#include "common/calc_error.h"
#include "common/number_format.h"
#include "common/number_text.h"
#include "properties/reference_tables.h"

CableLists CableListsOfKind(std::int16_t kind)
{
    switch (kind) {
    case CableKind::Control:
        return {{QStringLiteral("CVV     "), QStringLiteral("CVV-S   "), QStringLiteral("CVV-SB  ")},
                {QStringLiteral(" 2c"), QStringLiteral(" 3c"), QStringLiteral(" 4c"), QStringLiteral(" 5c"),
                 QStringLiteral(" 6c"), QStringLiteral(" 7c"), QStringLiteral(" 8c"), QStringLiteral("10c"),
                 QStringLiteral("12c"), QStringLiteral("15c"), QStringLiteral("20c"), QStringLiteral("30c")},
                {QStringLiteral("0.9"), QStringLiteral("1.25"), QStringLiteral("2.0"), QStringLiteral("3.5 ")}};
    case CableKind::Compensating:
        return {{QStringLiteral("TX-G(VV)"), QStringLiteral("JX-G(VV)"), QStringLiteral("KX-G(VV)")},
                {QStringLiteral(" 1P"), QStringLiteral(" 2P"), QStringLiteral(" 3P"), QStringLiteral(" 4P"),
                 QStringLiteral(" 5P"), QStringLiteral(" 6P"), QStringLiteral(" 7P"), QStringLiteral("10P"),
                 QStringLiteral("12P"), QStringLiteral("15P"), QStringLiteral("19P"), QStringLiteral("20P")},
                {QStringLiteral("1.25"), QStringLiteral("1.3"), QStringLiteral("2.0"), QStringLiteral("2.3")}};
    case CableKind::CoatedTube:
        return {{QStringLiteral("被覆銅管")},
                {QStringLiteral(" 1本"), QStringLiteral(" 2本"), QStringLiteral(" 3本"), QStringLiteral(" 4本"),
                 QStringLiteral(" 7本"), QStringLiteral("10本"), QStringLiteral("12本")},
                {QStringLiteral("6/4")}};
    default:
        // Free entry: one empty type, one blank core count, one empty size.
        return {{QString()}, {QStringLiteral(" ")}, {QString()}};
    }
}

CableCatalogue ReferenceCableCatalogue()
{
    return {&gCtrlCableTable, &gCompCableTable, &gTubeTable};
}

CatalogueEntry LookUpCable(std::int16_t kind, int type, int cores, int size, const CableCatalogue &catalogue)
{
    CatalogueEntry entry;
    if (kind < CableKind::Control || kind > CableKind::CoatedTube || type < 0 || cores < 0 || size < 0)
        return entry;
    float diameter = 0.0f;
    float weight = 0.0f;
    try {
        if (kind == CableKind::CoatedTube) {
            diameter = (*catalogue.tubes)(cores, 0);
            weight = (*catalogue.tubes)(cores, 1);
        } else {
            const Array4<float> &table = kind == CableKind::Control ? *catalogue.control : *catalogue.compensating;
            diameter = table(type, cores, size, 0);
            weight = table(type, cores, size, 1);
        }
    } catch (const CalcError &) {
        entry.state = CatalogueEntry::State::Missing;
        return entry;
    }
    if (!(diameter > 0.0f) || !(weight > 0.0f)) {
        entry.state = CatalogueEntry::State::Missing;
        return entry;
    }
    entry.state = CatalogueEntry::State::Found;
    entry.diameter = Format(diameter, QStringLiteral("##0.0"));
    entry.weight = PlainNumberText(weight);
    return entry;
}
