#include "properties/pipe_lookup.h"

#include "properties/reference_tables.h"

std::optional<PipeDimensions> LookUpPipe(int size, int schedule)
{
    if (!gPipeTable.contains({size, 0}) || !gPipeTable.contains({size, schedule + 1}) || schedule < 0)
        return std::nullopt;
    const float wall = gPipeTable(size, schedule + 1);
    if (wall <= 0.0f)
        return std::nullopt;
    return PipeDimensions {gPipeTable(size, 0), wall};
}
