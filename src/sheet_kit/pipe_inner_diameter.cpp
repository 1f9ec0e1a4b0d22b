#include "sheet_kit/pipe_inner_diameter.h"

#include "common/message_box.h"
#include "properties/reference_tables.h"

float PipeInnerDiameter(int size, int schedule)
{
    if (size < 0 || schedule < 0)
        return 0.0f;
    const float wall = gPipeTable(size, schedule + 1);
    if (wall > 0.0f)
        return gPipeTable(size, 0) - 2.0f * wall;
    ShowMessage(QStringLiteral("該当の配管はありません。"));
    return 0.0f;
}
