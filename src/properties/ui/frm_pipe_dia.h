#pragma once

// The pipe-size picker "Pipe Dia.": a nominal size and a schedule of the pipe
// table. The thermowell sheet receives the inner diameter, the control-valve
// sheet the outer diameter and the wall of the pipe the request names (1
// upstream, 2 downstream). Application-modal, owned by the main window.

#include "properties/ui/picker_window.h"

class QListWidget;
class QPushButton;

class frmPipeDia : public PickerWindow
{
    Q_OBJECT
public:
    explicit frmPipeDia(const PickerRequest &request, QWidget *owner = nullptr);

    // "決定" and a double-click on either list: a pipe the table does not
    // make is refused and the picker stays open; otherwise the sheet's boxes
    // are written and the picker closes.
    void cmdSet_Click();
    void cmdCancel_Click();

    QListWidget *lstNominal = nullptr;
    QListWidget *lstSchedule = nullptr;
    QPushButton *cmdSet = nullptr;
    QPushButton *cmdCancel = nullptr;

private:
    int presetNominalRow() const;
};

// Opens the picker for the request, owned by the main window.
void OpenPipeDiaPicker(const PickerRequest &request);
