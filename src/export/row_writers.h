#pragma once

// The row writers of the eight record types, one per sheet. Each writes the
// record at job.tagRow into row job.nextRow of its sheet and moves
// job.nextRow on (row_writer.h); false when a failure ended it.

#include "export/row_writer.h"

bool WriteDPFlowRow(const RowJob &job);              // "⊿P Flow"
bool WriteIntegralRow(const RowJob &job);            // "Integral"
bool WriteThermowellRow(const RowJob &job);          // "TW"
bool WriteTempElementRow(const RowJob &job);         // "測温体"
bool WriteControlValveRow(const RowJob &job);        // "CV"
bool WriteVortexRow(const RowJob &job);              // "Vortex"
bool WritePressLossRow(const RowJob &job);           // "圧力損失"
bool WriteRestrictionOrificeRow(const RowJob &job);  // "制限ｵﾘﾌｨｽ"

// The writer of sheet s = 1..8, in the order of the record types.
using RowWriterFunction = bool (*)(const RowJob &job);
RowWriterFunction RowWriterOfSheet(int s);
