#pragma once

// The row-writer protocol: a writer turns one record of a tag table into one
// row of its sheet. It walks the record's fields in ascending order (the
// thermowell writer walks its columns) and writes each value at once, as
// text typed by the cell rule, stored list positions turned into names.
//
// A failure (an index or number field that is not numeric, a position
// outside its list) ends the writer: the message gives the error's text,
// titled with the writer's label, "Data" and the field (or column) being
// processed, "差圧式流量計:Data5"; the cells already written stay. Either
// way the sheet's next row moves on, so the next record of the type never
// lands on a partial row.

#include "common/bounded_array.h"
#include "export/export_names.h"
#include "export/workbook_model.h"

#include <QString>

#include <cstdint>
#include <functional>

// What a writer works on: the record (table row), the names, the sheet and
// its next free row, which the writer advances.
struct RowJob {
    const Array2<QString> &table;
    int tagRow;
    const ExportNames &names;
    WorkbookSheet &sheet;
    std::int16_t &nextRow;
};

// The terms of the writers' tables over one record and one sheet row. Each
// term first makes its field (or its column, for a writer that walks
// columns) the step a failure names.
class RowWriter
{
public:
    enum class Steps { ByField, ByColumn };

    RowWriter(const RowJob &job, Steps steps = Steps::ByField);

    const ExportNames &names() const { return m_job.names; }
    // The stored text of field f.
    const QString &field(int f) const;
    // Makes field f (column c) the step a failure names.
    void at(int step) { m_step = step; }
    int step() const { return m_step; }

    // Writes a text into the row, typed by the cell rule, or a number.
    void put(int column, const QString &text);
    void putNumber(int column, double value);

    // text f: the stored text of field f, unchanged.
    void text(int column, int f);
    // text f followed by a suffix ("×1E-6", "℃").
    void textWith(int column, int f, const QString &suffix);
    // L at f: the entry of the list at the position field f holds (digits,
    // a leading blank allowed, halves rounded to even).
    void entry(int column, const Array1<QString> &list, int f);
    QString entryAt(const Array1<QString> &list, int f);
    // flow unit at f by p: the flow units of the phase in field p ("0"
    // liquid, "1" gas, "2" steam) at f; another phase text writes nothing.
    void flowUnit(int column, int f, int p);
    // density unit at f by p: liquid or gas units at f, the steam unit for
    // "2" (the index is not read); another phase text writes nothing.
    void densityUnit(int column, int f, int p);

    // The head of the control-valve, pressure-loss and restriction-orifice
    // rows: the tag number (field 0) and the service (1) in columns 1 and 2,
    // the phase at p in 3, the flow (text f) in 4, its unit (flow unit at
    // f + 1 by p) in 5, and the pressure at f + 2 in 6 and 7.
    void tagPhaseFlowAndPressure(int p, int f);

    // Process conditions that most records store in the same order. The
    // pressure: text f, then the pressure unit at f + 1 in the next column.
    void pressure(int column, int f);
    // Relative humidity (text f), vapour pressure (text f + 1) and its unit
    // (at f + 2): three fields into three columns from column.
    void humidityAndVapourPressure(int column, int f);
    // Temperature (text f) and its unit, density and its unit by phase p,
    // viscosity and its unit: six fields into six columns from column.
    void temperatureDensityViscosity(int column, int f, int p);

    // Field f read as a list position; raises CalcError when it is none.
    std::int16_t position(int f);

private:
    void enter(int column, int f) { m_step = m_steps == Steps::ByField ? f : column; }

    const RowJob &m_job;
    Steps m_steps;
    int m_step = 0;
};

// Runs a writer's body over the job's row and moves the sheet's next row on.
// On a failure shows the message titled label + "Data" + step. True when
// the whole row was written.
bool RunRowWriter(const RowJob &job, const QString &label, RowWriter::Steps steps,
                  const std::function<void(RowWriter &)> &body);
