#include "sheet_kit/pipe_inner_diameter.h"

#include "common/message_box.h"
#include "properties/pipe_lookup.h"

float PipeInnerDiameter(int size, int schedule)
{
    if (size < 0 || schedule < 0)
        return 0.0f;
    if (const std::optional<PipeDimensions> pipe = LookUpPipe(size, schedule))
        return pipe->innerDiameter();
    ShowMessage(kNoSuchPipeText);
    return 0.0f;
}
