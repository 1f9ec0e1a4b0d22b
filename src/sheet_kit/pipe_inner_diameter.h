#pragma once

// The inner diameter of a pipe chosen by nominal size and schedule, as the
// sheets' pipe lists fill their inner-diameter box.

// The inner diameter in mm of gPipeTable row `size` (a position of the
// nominal-size list) in schedule `schedule` (a position of the schedule
// list): outer diameter − 2 × wall. 0 when no size or schedule is chosen; 0
// with "該当の配管はありません。" when the table has no wall for that pair (a
// pipe not made). A position outside the table is a calculation failure.
float PipeInnerDiameter(int size, int schedule);
