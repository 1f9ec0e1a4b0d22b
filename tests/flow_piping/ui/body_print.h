#pragma once
// Printing a sheet's body on a recording target as the print pipeline
// starts it: "ＭＳ 明朝" 11 pt at the body start, with the printer's line of
// 220 twips and character of 110 twips at scale 1.
#include "shell/ui/print_pipeline.h"
#include "shell/ui/print_target.h"
#include "support/recording_print_target.h"

#include <QStringList>

#include <functional>

inline void UsePrinterMetricsOfTests()
{
    gPrintScale = 1.0f;
    gLineHeight = 220;
    gCharWidth = 110;
}

inline RecordingPrintTarget RecordBody(const std::function<void(PrintTarget &)> &printBody)
{
    RecordingPrintTarget target;
    target.setFontName(kMinchoFontName);
    target.setFontSize(11.0);
    target.moveTo(SheetFrame::kBodyX, SheetFrame::kBodyTop + 3 * gLineHeight);
    printBody(target);
    return target;
}

// The texts printed, in order, empty lines left out.
inline QStringList PrintedTexts(const RecordingPrintTarget &target)
{
    QStringList lines;
    for (const auto &t : target.texts)
        if (!t.text.isEmpty())
            lines << t.text;
    return lines;
}
