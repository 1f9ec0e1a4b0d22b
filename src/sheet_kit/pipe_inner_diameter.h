#pragma once

// The inner diameter of a pipe chosen by nominal size and schedule, as the
// sheets' pipe lists fill their inner-diameter box.

// The inner diameter in mm of the pipe of nominal size `size` in schedule
// `schedule` (positions of the sheet's two lists; see LookUpPipe): outer
// diameter − 2 × wall. 0 when no size or schedule is chosen; 0 with
// "該当の配管はありません。" when the table has no such pipe.
float PipeInnerDiameter(int size, int schedule);
