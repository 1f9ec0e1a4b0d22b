#include "cable_duct/cable_row_state.h"

std::int16_t gCableRow = 0;
Array1<std::int16_t> gCableKind(std::array<Array1<std::int16_t>::Bounds, 1> {{{0, 30}}});

void ClearCableKinds()
{
    for (int row = 0; row < kCableRowCount; ++row)
        gCableKind(row) = CableKind::Control;
}
