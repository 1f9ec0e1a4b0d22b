#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Whole-file reading and writing. Writing goes to a temporary file that
// replaces the target only when everything was written, so a failed save
// never leaves a truncated file behind.

// The file's bytes, or nullopt with a Japanese reason in *error.
std::optional<QByteArray> ReadWholeFile(const QString &path, QString *error = nullptr);

// Writes bytes to path through a temporary file; false with a Japanese
// reason in *error.
bool SaveWholeFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);
