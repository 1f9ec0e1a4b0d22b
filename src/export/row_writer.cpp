#include "export/row_writer.h"

#include "common/calc_error.h"
#include "common/message_box.h"
#include "common/number_text.h"

RowWriter::RowWriter(const RowJob &job, Steps steps)
    : m_job(job)
    , m_steps(steps)
{
}

const QString &RowWriter::field(int f) const
{
    return m_job.table(m_job.tagRow, f);
}

void RowWriter::put(int column, const QString &text)
{
    m_job.sheet.setText(m_job.nextRow, column, text);
}

void RowWriter::putNumber(int column, double value)
{
    m_job.sheet.setNumber(m_job.nextRow, column, value);
}

void RowWriter::text(int column, int f)
{
    enter(column, f);
    put(column, field(f));
}

void RowWriter::textWith(int column, int f, const QString &suffix)
{
    enter(column, f);
    put(column, field(f) + suffix);
}

std::int16_t RowWriter::position(int f)
{
    return ToInt16(field(f));
}

QString RowWriter::entryAt(const Array1<QString> &list, int f)
{
    return list(position(f));
}

void RowWriter::entry(int column, const Array1<QString> &list, int f)
{
    enter(column, f);
    put(column, entryAt(list, f));
}

void RowWriter::flowUnit(int column, int f, int p)
{
    enter(column, f);
    const QString &phase = field(p);
    if (phase == u"0")
        put(column, entryAt(names().flowUnitsLiquid, f));
    else if (phase == u"1")
        put(column, entryAt(names().flowUnitsGas, f));
    else if (phase == u"2")
        put(column, entryAt(names().flowUnitsSteam, f));
}

void RowWriter::densityUnit(int column, int f, int p)
{
    enter(column, f);
    const QString &phase = field(p);
    if (phase == u"0")
        put(column, entryAt(names().densUnitsLiquid, f));
    else if (phase == u"1")
        put(column, entryAt(names().densUnitsGas, f));
    else if (phase == u"2")
        put(column, names().densUnitSteam);
}

void RowWriter::tagPhaseFlowAndPressure(int p, int f)
{
    text(1, 0);
    text(2, 1);
    entry(3, names().phaseNames, p);
    text(4, f);
    flowUnit(5, f + 1, p);
    pressure(6, f + 2);
}

void RowWriter::pressure(int column, int f)
{
    text(column, f);
    entry(column + 1, names().pressUnits, f + 1);
}

void RowWriter::humidityAndVapourPressure(int column, int f)
{
    text(column, f);
    text(column + 1, f + 1);
    entry(column + 2, names().vapPressUnits, f + 2);
}

void RowWriter::temperatureDensityViscosity(int column, int f, int p)
{
    text(column, f);
    entry(column + 1, names().tempUnits, f + 1);
    text(column + 2, f + 2);
    densityUnit(column + 3, f + 3, p);
    text(column + 4, f + 4);
    entry(column + 5, names().viscUnits, f + 5);
}

bool RunRowWriter(const RowJob &job, const QString &label, RowWriter::Steps steps,
                  const std::function<void(RowWriter &)> &body)
{
    RowWriter writer(job, steps);
    bool complete = true;
    try {
        body(writer);
    } catch (const std::exception &error) {
        complete = false;
        ShowMessage(ExceptionText(error), label + QStringLiteral("Data") + QString::number(writer.step()),
                    MessageButtons::Ok, MessageIcon::Warning);
    }
    job.nextRow = std::int16_t(job.nextRow + 1);
    return complete;
}
