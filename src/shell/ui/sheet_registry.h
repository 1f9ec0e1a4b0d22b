#pragma once

// How a calculation sheet or table editor joins the main window.
//
// Each sheet library offers one registration function, say
// RegisterOrificeSheet(), which calls RegisterSheet with the sheet's window
// name; the program's start-up (app/main.cpp) calls those functions before the
// main window is built. The window name selects the sheet's row in the child
// window catalogue (child_windows.h: CalcType, menu item, toolbar button,
// kind), so a sheet states only how to build its window:
//
//     RegisterSheet({
//         .formName = QStringLiteral("frmOrifice"),
//         .create = [] { return new FrmOrifice; },
//         .calcForm = [](QWidget *w) { return &static_cast<FrmOrifice *>(w)->calcForm(); },
//         .activated = [](QWidget *w) { static_cast<FrmOrifice *>(w)->Form_Activate(); },
//         .presetElementType = [](std::int16_t type) { gElementType = type; },
//     });
//
// From then on the shell does the rest: the sheet's menu item and toolbar
// button open it through its activation procedure (SheetActivation::Show,
// the Show…Form of the sheet), the window lives as a child of the main window,
// gCalcType and gActiveFormName follow it while it is the active child, and
// the tag list, printing and the preview reach it through the calculation-form
// registry (calc_form.h), which SheetActivation fills from these
// registrations. A sheet does not call RegisterCalcForm itself and does not set
// or clear gCalcType on closing; the shell clears it when the active child
// closes. A window name that is not registered keeps its menu item and button
// disabled.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class CalcForm;
class QWidget;

struct SheetRegistration {
    // The window name of the child window catalogue ("frmOrifice", "frmCV",
    // "frm物性", "frmEditCVspec", ...).
    QString formName;
    // Builds a new window of the sheet, without a parent; the shell puts it
    // into a child window of the main window and deletes it when it closes.
    std::function<QWidget *()> create;
    // The calculation-form protocol of an open window of the sheet. Empty:
    // the window itself when it derives from CalcForm, else none (editors).
    std::function<CalcForm *(QWidget *window)> calcForm;
    // Optional: runs each time the window becomes the active child, after
    // the shell set gActiveFormName, gCalcType and the print commands (a sheet
    // with a fluid list sets gFluidPhase here).
    std::function<void(QWidget *window)> activated;
    // frmOrifice only: presets the element type before the orifice, nozzle
    // and venturi menu items open the sheet (0, 5, 7).
    std::function<void(std::int16_t elementType)> presetElementType;
};

// Registers a sheet, replacing an earlier registration of the same window
// name. A window name outside the catalogue is ignored (false).
bool RegisterSheet(SheetRegistration registration);
// The registration of a window name, or nullptr.
const SheetRegistration *FindSheet(const QString &formName);
const std::vector<SheetRegistration> &RegisteredSheets();
// Forgets every sheet (tests).
void ClearSheetRegistry();

// Windows outside the child windows that the shell places and shows: the
// unit-conversion tool, the fluid picker and the pipe weight table. Each
// function returns the tool's window, created for the main window as its
// owner (or the one already open); the shell places it and shows it.
using ToolWindowFactory = std::function<QWidget *(QWidget *mainWindow)>;
void RegisterUnitConverter(ToolWindowFactory create);
void RegisterFluidPicker(ToolWindowFactory create);
void RegisterPipeWeightTable(ToolWindowFactory create);
const ToolWindowFactory &UnitConverterFactory();
const ToolWindowFactory &FluidPickerFactory();
const ToolWindowFactory &PipeWeightTableFactory();

// The workbook export window. Registered, it enables the main window's export
// command (menu item, Ctrl+E, toolbar button 6); the shell disables the main
// window while the window is open and enables it again when the window is
// deleted (it should close with Qt::WA_DeleteOnClose).
void RegisterExportWindow(ToolWindowFactory create);
const ToolWindowFactory &ExportWindowFactory();
