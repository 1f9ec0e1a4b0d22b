#pragma once

// A complete set of reference data files with made-up values in the right
// shape, for tests and benchmarks that need every file present. The values
// follow simple patterns so a test can tell where each one landed; they are
// not engineering data.

#include "common/seq_file.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace SyntheticData {

using ValueList = std::vector<SeqValue>;

// The values of a complete file of that name, in file order.
ValueList values(const QString &fileName);

// Values written perLine to a line (texts quoted, numbers bare), CR LF after
// each line.
QByteArray encode(const ValueList &values, int perLine = 1);

// Writes bytes as dir/fileName.
void writeFile(const QString &dir, const QString &fileName, const QByteArray &bytes);

// Writes every reference data file into dir.
void writeFolder(const QString &dir);

} // namespace SyntheticData
