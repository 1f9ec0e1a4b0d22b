#pragma once

// What the small pickers share: they are opened by a sheet (PickerRequest),
// write only into that sheet while it is registered, and close unwritten when
// its registration ends. Each picker is deleted when it closes.

#include "properties/picker_client.h"

#include <QDialog>

class PickerWindow : public QDialog
{
    Q_OBJECT
public:
    // owner: the main window (nullptr: a window of its own). modality: how
    // the picker holds the rest of the program while it is open.
    PickerWindow(const PickerRequest &request, QWidget *owner, Qt::WindowModality modality);

    const PickerRequest &request() const { return m_request; }
    // The sheet that asked, or nullptr when none was open or its registration
    // has ended.
    PickerClient *client() const { return m_client; }

protected:
    // Assigns text to a box of the sheet that asked (its change handling
    // runs as for typing); nothing when that sheet is gone.
    void writeBox(const QString &boxName, const QString &text);
    // Writes the boxes in order, then closes; the writes stop when a box's
    // handling closed the sheet (and with it this picker).
    void writeBoxesAndClose(const std::initializer_list<std::pair<QString, QString>> &boxes);

private:
    PickerRequest m_request;
    PickerClient *m_client;
};

// The main window the pickers and tools are owned by (nullptr when none is
// shown).
QWidget *PickerOwnerWindow();
