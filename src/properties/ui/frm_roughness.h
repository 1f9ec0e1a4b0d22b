#pragma once

// The roughness picker "配管種類": one of the pipe kinds of the pressure-loss
// data; the pressure-loss sheet receives its inner-surface roughness.
// Application-modal, owned by the main window.

#include "properties/ui/picker_window.h"

class QLabel;
class QListWidget;
class QPushButton;

class frmRoughness : public PickerWindow
{
    Q_OBJECT
public:
    explicit frmRoughness(const PickerRequest &request, QWidget *owner = nullptr);

    // "決定" and a double-click: the chosen kind's roughness (its leading
    // number as plain text), then the picker closes. Without a chosen kind
    // nothing is written.
    void cmdRoughness_Click();
    void cmdCancel_Click();

    QLabel *Label1 = nullptr;
    QListWidget *lst配管種類 = nullptr;
    QPushButton *cmdRoughness = nullptr;
    QPushButton *cmdCancel = nullptr;
};

void OpenRoughnessPicker(const PickerRequest &request);
