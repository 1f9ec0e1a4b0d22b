#pragma once

// The flange-rating picker "フランジ規格": one of sixteen flange ratings; the
// control-valve sheet receives the valve bore of that rating for its body
// size, and keeps the rating. Not modal, owned by the main window; one at a
// time.

#include "properties/ui/picker_window.h"

#include <QStringList>

class QListWidget;
class QPushButton;

class frmRating : public PickerWindow
{
    Q_OBJECT
public:
    explicit frmRating(const PickerRequest &request, QWidget *owner = nullptr);

    // The ratings as listed, each with its leading blank; the row is the
    // first index of gValveBore.
    static const QStringList &Ratings();

    // "決定" and a double-click: the bore of the chosen rating and the sheet's
    // body size, then the rating; the picker closes. Without a rating or a
    // body size it says so and stays open.
    void cmdOK_Click();
    void cmdCancel_Click();

    QListWidget *lstRating = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
};

// Opens the picker for the request (the one already open comes to the front).
void OpenRatingPicker(const PickerRequest &request);
