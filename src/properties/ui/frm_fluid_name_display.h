#pragma once

// The fluid picker "物性推算": lists the registered fluids of the active
// sheet's phase and writes estimated properties of the chosen fluid into the
// property boxes of the open sheets (FluidPickerClient), by the tables of
// fluid_picker_dispatch.h. Not modal, owned by the main window; one instance
// at a time, reached through the functions below.

#include "properties/process_conditions.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class QListWidget;
class QPushButton;

class frmFluidNameDisplay : public QWidget
{
    Q_OBJECT
public:
    explicit frmFluidNameDisplay(QWidget *owner = nullptr);

    // Fills the list for gFluidPhase: row i is " " + the name of record i, for
    // i = 0 to gFluidLast of the phase; nothing selected. For steam there is
    // nothing to list: the window closes and false is returned.
    bool loadList();
    // The phase the list was filled for.
    std::int16_t listPhase() const { return m_listPhase; }

    // "単独物性": the property of gPropRequest for the chosen fluid; the
    // window stays open.
    void cmd単独物性_Click();
    // "全物性": every property the active sheet uses, then the window closes
    // (it stays open after a failure).
    void cmd全物性_Click();
    void cmdCancel_Click();

    QListWidget *lst物性推算 = nullptr;
    QPushButton *cmd単独物性 = nullptr;
    QPushButton *cmd全物性 = nullptr;
    QPushButton *cmdCancel = nullptr;

    // Offset of the window from the main window's top-left corner, twips.
    static constexpr double kLeftOffsetTwips = 4800.0;
    static constexpr double kTopOffsetTwips = 2800.0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The record index of the chosen row, or -1 after the message.
    int chosenRecord() const;
    // False (after saying why) when the active sheet's phase is no longer the
    // phase of the list; the list then follows the sheet.
    bool phaseStillMatches();

    std::int16_t m_listPhase = kPhaseLiquid;
};

// The CalcType of the active sheet (gCalcType of the shell). The program sets
// the source once; without one the type is empty and nothing is written.
void SetActiveCalcTypeSource(std::function<QString()> source);
QString ActiveCalcType();

// The open picker, or nullptr.
frmFluidNameDisplay *FluidPicker();
// Opens the picker owned by mainWindow, 4800 twips right of and 2800 twips
// below its top-left corner, with the list of gFluidPhase (a picker already
// open keeps its list and choice when the phase is the same). With the phase
// steam no picker is shown; nullptr is returned.
frmFluidNameDisplay *ShowFluidPickerWindow(QWidget *mainWindow);
// For the sheets: after a change to liquid or gas an open picker lists that
// phase; after a change to steam it closes. Nothing happens when it is closed.
void RefillFluidPicker();
// Closes the picker when it is open.
void CloseFluidPicker();
