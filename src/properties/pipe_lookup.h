#pragma once

// A standard pipe from the pipe table (gPipeTable): the outer diameter of a
// nominal size and the wall of a schedule, in mm.

#include <QString>

#include <optional>

struct PipeDimensions {
    float outerDiameter = 0.0f;
    float wall = 0.0f;

    float innerDiameter() const { return outerDiameter - 2.0f * wall; }
};

// size: a row of the table (a position of the nominal-size list, 0..24);
// schedule: a position of the schedule list (the table's column
// schedule + 1). None for a position outside the table and for a wall of 0
// or less (a pipe not made in that schedule).
std::optional<PipeDimensions> LookUpPipe(int size, int schedule);

// The message of a choice of size and schedule that the table does not make.
inline const QString kNoSuchPipeText = QStringLiteral("該当の配管はありません。");
