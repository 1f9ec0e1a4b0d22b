// The rows of the thermowell ("TW") and temperature-element ("測温体")
// records.

#include "common/number_format.h"
#include "common/number_text.h"
#include "export/row_writers.h"

namespace {

const QString kMillimetres = QStringLiteral("mm");

// A numeric text rounded to a whole number in the pattern ("##0",
// "###,##0"); any other text unchanged.
QString wholeNumberText(const QString &text, const QString &pattern)
{
    try {
        return Format(WholeTextNumber(text), pattern);
    } catch (const std::exception &) {
        return text;
    }
}

// The first version whose records carry the verdict colours. Versions are
// compared by character codes, so "Ver 10.0" would sort below "Ver 2.2";
// harmless while versions stay at "Ver 3.x" and below.
const QString kVerdictVersion = QStringLiteral("Ver 2.2");
constexpr int kVersionField = 49;

// The verdict of a check whose value is in field v and whose result colour
// (0 black: satisfied) is in field c; written only for records of version
// "Ver 2.2" on.
void writeVerdict(RowWriter &w, int column, int v, int c)
{
    w.at(column);
    if (CompareText(w.field(kVersionField), kVerdictVersion) < 0)
        return;
    if (w.field(v) == u"xxxx ")
        w.put(column, QStringLiteral("判定出来ず"));
    else
        w.put(column, WholeTextNumber(w.field(c)) == 0 ? QStringLiteral("　○") : QStringLiteral("　×"));
}

} // namespace

bool WriteThermowellRow(const RowJob &job)
{
    return RunRowWriter(job, QStringLiteral("温度計保護管:"), RowWriter::Steps::ByColumn, [](RowWriter &w) {
        const ExportNames &names = w.names();
        w.text(1, 0);
        w.text(2, 1);
        w.entry(3, names.phaseNames, 2);
        w.pressure(4, 3);
        w.temperatureDensityViscosity(6, 5, 2);
        w.entry(12, names.installTypeNames, 11);
        // Field 12 is the pipe inner diameter, the stirrer speed or the
        // velocity, by the installation type.
        const QString &installation = w.field(11);
        w.at(13);
        if (installation == u"0")
            w.put(13, w.field(12) + kMillimetres);
        else if (installation == u"1")
            w.put(13, w.field(12) + QStringLiteral("rpm"));
        else if (installation == u"2")
            w.put(13, w.field(12) + QStringLiteral("m/s"));
        w.text(14, 13);
        w.at(15);
        if (installation == u"0")
            w.flowUnit(15, 14, 2);
        else if (installation == u"1")
            w.put(15, kMillimetres);
        w.at(16);
        if (LeadingNumber(installation) == 1)
            w.put(16, wholeNumberText(w.field(15), QStringLiteral("###,##0")) + kMillimetres);
        w.text(17, 17);
        w.text(18, 18);
        w.text(19, 19);
        w.entry(20, names.stressUnits, 20);
        w.text(21, 21);
        w.entry(22, names.stressUnits, 22);
        // Tip and root diameters, bore, well length, insertion length and
        // tip thickness in whole millimetres.
        for (int column = 23; column <= 28; ++column) {
            w.at(column);
            w.put(column, wholeNumberText(w.field(column), QStringLiteral("##0")) + kMillimetres);
        }
        for (int column = 29; column <= 34; ++column)
            w.text(column, column);
        w.text(35, 36);
        w.text(36, 37);
        w.text(37, 38);
        writeVerdict(w, 38, 38, 39);
        w.text(39, 41);
        w.entry(40, names.stressUnits, 22);
        writeVerdict(w, 41, 41, 42);
        w.text(42, 44);
        w.entry(43, names.stressUnits, 22);
        writeVerdict(w, 44, 44, 45);
    });
}

bool WriteTempElementRow(const RowJob &job)
{
    return RunRowWriter(job, QStringLiteral("温度計測温体:"), RowWriter::Steps::ByField, [](RowWriter &w) {
        const QString celsius = QStringLiteral("℃");
        constexpr int kSensorTypeIdx = 7;
        for (int f = 0; f <= 5; ++f)
            w.text(f + 1, f);
        w.at(6);
        w.put(7, celsius);
        w.entry(8, w.names().sensorTypeNames, kSensorTypeIdx);
        // Types 8 and 9 are the resistance thermometers.
        const double sensorType = LeadingNumber(w.field(kSensorTypeIdx));
        const QString outputUnit = sensorType == 8 || sensorType == 9 ? QStringLiteral("Ω ") : QStringLiteral("μV");
        // The scale points 0 %, 10 % … 100 %: temperatures in fields 8..18,
        // outputs in 19..29, side by side.
        for (int k = 0; k <= 10; ++k)
            w.textWith(9 + 2 * k, 8 + k, celsius);
        for (int k = 0; k <= 10; ++k)
            w.textWith(10 + 2 * k, 19 + k, outputUnit);
        w.text(31, 30);
    });
}
