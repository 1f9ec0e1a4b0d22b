#include "shell/ui/sheet_registry.h"

#include "shell/child_windows.h"

#include <algorithm>

namespace {

std::vector<SheetRegistration> &sheets()
{
    static std::vector<SheetRegistration> entries;
    return entries;
}

ToolWindowFactory &unitConverter()
{
    static ToolWindowFactory factory;
    return factory;
}

ToolWindowFactory &fluidPicker()
{
    static ToolWindowFactory factory;
    return factory;
}

ToolWindowFactory &pipeWeightTable()
{
    static ToolWindowFactory factory;
    return factory;
}

ToolWindowFactory &exportWindow()
{
    static ToolWindowFactory factory;
    return factory;
}

} // namespace

bool RegisterSheet(SheetRegistration registration)
{
    if (!FindChildWindow(registration.formName) || !registration.create)
        return false;
    auto &entries = sheets();
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const SheetRegistration &entry) { return entry.formName == registration.formName; });
    if (it != entries.end())
        *it = std::move(registration);
    else
        entries.push_back(std::move(registration));
    return true;
}

const SheetRegistration *FindSheet(const QString &formName)
{
    for (const SheetRegistration &entry : sheets())
        if (entry.formName == formName)
            return &entry;
    return nullptr;
}

const std::vector<SheetRegistration> &RegisteredSheets()
{
    return sheets();
}

void ClearSheetRegistry()
{
    sheets().clear();
    unitConverter() = {};
    fluidPicker() = {};
    pipeWeightTable() = {};
    exportWindow() = {};
}

void RegisterUnitConverter(ToolWindowFactory create)
{
    unitConverter() = std::move(create);
}

void RegisterFluidPicker(ToolWindowFactory create)
{
    fluidPicker() = std::move(create);
}

void RegisterPipeWeightTable(ToolWindowFactory create)
{
    pipeWeightTable() = std::move(create);
}

const ToolWindowFactory &UnitConverterFactory()
{
    return unitConverter();
}

const ToolWindowFactory &FluidPickerFactory()
{
    return fluidPicker();
}

const ToolWindowFactory &PipeWeightTableFactory()
{
    return pipeWeightTable();
}

void RegisterExportWindow(ToolWindowFactory create)
{
    exportWindow() = std::move(create);
}

const ToolWindowFactory &ExportWindowFactory()
{
    return exportWindow();
}
