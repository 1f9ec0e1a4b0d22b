// The rows of the vortex ("Vortex"), pressure-loss ("圧力損失") and
// restriction-orifice ("制限ｵﾘﾌｨｽ") records.

#include "common/calc_error.h"
#include "common/number_text.h"
#include "export/row_writers.h"

#include <array>

namespace {

// The meter families by the stored maker position.
const std::array<QString, 4> kVortexMakers = {
    QStringLiteral("甲社 フランジ型"), QStringLiteral("甲社 溶接型"), QStringLiteral("乙社 渦式"), QStringLiteral("丙社")};

// The results of slot 1 of the vortex record (range low and high in %FS,
// pressure loss, frequency, remarks) and the columns they go to.
constexpr std::array<int, 5> kSlot1Fields = {21, 27, 33, 39, 45};
constexpr int kSlot1FirstColumn = 20;

} // namespace

bool WriteVortexRow(const RowJob &job)
{
    return RunRowWriter(job, QStringLiteral("渦流量計:"), RowWriter::Steps::ByField, [](RowWriter &w) {
        const ExportNames &names = w.names();
        w.text(1, 0);
        w.text(2, 1);
        w.entry(3, names.phaseNames, 2);
        w.text(4, 3);
        w.flowUnit(6, 4, 2);
        w.text(5, 5);
        w.pressure(7, 6);
        w.temperatureDensityViscosity(9, 8, 2);
        w.text(15, 14);
        w.text(16, 15);
        w.entry(17, names.vapPressUnits, 16);
        w.at(17);
        const double maker = LeadingNumber(w.field(17));
        for (std::size_t m = 0; m < kVortexMakers.size(); ++m)
            if (maker == double(m))
                w.put(18, kVortexMakers[m]);
        // Slot 1 holds the size one after FirstSizeIdx; a slot without
        // results has no size to show.
        bool slot1Filled = false;
        for (int f : kSlot1Fields)
            slot1Filled = slot1Filled || !w.field(f).isEmpty();
        w.at(18);
        if (slot1Filled) {
            const QString &size = names.vortexSizes(ToInt16(LeadingNumber(w.field(18)) + 1));
            if (!size.isEmpty())
                w.putNumber(19, LeadingNumber(size));
        }
        for (std::size_t k = 0; k < kSlot1Fields.size(); ++k) {
            const int f = kSlot1Fields[k];
            w.at(f);
            if (!w.field(f).isEmpty())
                w.put(kSlot1FirstColumn + int(k), w.field(f));
        }
    });
}

bool WritePressLossRow(const RowJob &job)
{
    return RunRowWriter(job, QStringLiteral("圧力損失:"), RowWriter::Steps::ByField, [](RowWriter &w) {
        const ExportNames &names = w.names();
        w.text(1, 0);
        w.text(2, 1);
        w.entry(3, names.phaseNames, 2);
        w.text(4, 3);
        w.flowUnit(5, 4, 2);
        w.pressure(6, 5);
        // The pressure unit is the unit of the losses too.
        w.entry(49, names.pressUnits, 6);
        w.temperatureDensityViscosity(8, 7, 2);
        w.text(14, 13);
        w.text(15, 14);
        w.entry(16, names.vapPressUnits, 15);
        // Deviation factor, pipe, fittings (ten counts) and inlet shape.
        for (int f = 16; f <= 34; ++f)
            w.text(f + 1, f);
        // Fields 35 and 36 are not exported; the outlet and the results follow.
        for (int f = 37; f <= 49; ++f)
            w.text(f - 1, f);
    });
}

bool WriteRestrictionOrificeRow(const RowJob &job)
{
    return RunRowWriter(job, QStringLiteral("制限オリフィス:"), RowWriter::Steps::ByField, [](RowWriter &w) {
        const ExportNames &names = w.names();
        // From field 3 on every field has the column of its own number; the
        // empty field 2 leaves column 2 to the service.
        w.text(1, 0);
        w.text(2, 1);
        w.entry(3, names.phaseNames, 3);
        w.text(4, 4);
        w.flowUnit(5, 5, 3);
        w.pressure(6, 6);
        w.text(8, 8);
        w.entry(9, names.pressUnitsShort, 9);
        w.temperatureDensityViscosity(10, 10, 3);
        w.text(16, 16);
        w.text(17, 17);
        w.entry(18, names.vapPressUnits, 18);
        for (int f = 19; f <= 22; ++f)
            w.text(f, f);
        w.entry(23, names.stressUnits, 23);
        w.text(24, 24);
        w.entry(25, names.stressUnits, 25);
        for (int f = 26; f <= 36; ++f)
            w.text(f, f);
        // Maximum stress and deflection; their result colours are not exported.
        w.text(37, 38);
        w.text(38, 40);
    });
}

RowWriterFunction RowWriterOfSheet(int s)
{
    static constexpr std::array<RowWriterFunction, 8> writers = {
        WriteDPFlowRow, WriteIntegralRow, WriteVortexRow, WriteThermowellRow,
        WriteTempElementRow, WriteControlValveRow, WritePressLossRow, WriteRestrictionOrificeRow};
    if (s < 1 || s > int(writers.size()))
        throw CalcError(CalcError::Kind::IndexOutOfRange);
    return writers[std::size_t(s - 1)];
}
