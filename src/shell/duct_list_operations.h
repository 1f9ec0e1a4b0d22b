#pragma once

// The operations of the duct list on the duct table (gDuctData), free of any
// window: the duct list window passes itself as a DuctListView and calls
// these from its buttons 挿入, 呼出, 削除, ▲ and ▼. The cable-duct sheet is
// reached through the access its library registers, so the shell never names
// it. Questions and messages go through ShowMessage.

#include "common/bounded_array.h"
#include "shell/duct_file.h"

#include <QString>

#include <functional>

// What the duct list needs of the cable-duct sheet.
struct DuctSheetAccess {
    // The open sheet's name box ("" when the sheet is not open).
    std::function<QString()> name;
    // Writes the open sheet as duct `duct` of the table.
    std::function<void(Array2<QString> &table, int duct)> store;
    // Fills the open sheet from duct gDuctIndex of gDuctData.
    std::function<void()> load;
    // Opens the sheet and makes it the current one (in single-window mode
    // the current sheet closes first).
    std::function<void()> show;
};

void RegisterDuctSheet(DuctSheetAccess access);
const DuctSheetAccess &DuctSheet();
// Forgets the access (tests).
void ClearDuctSheet();

// 挿入: stores the open sheet under its name: replaces the duct of the same
// name after a Yes/No question, or inserts it after the selected duct (first
// when none is selected). Refused with a message when the list is full,
// before the name is looked up; an empty name does nothing. Selects the
// duct, makes it gDuctIndex and marks the list changed. True when stored.
bool StoreDuct(DuctListView &list);

// 呼出 and a double-click: makes the selected duct gDuctIndex, opens the
// sheet unless it is current, and fills it from the duct.
void CallSelectedDuct(DuctListView &list);

// 削除: marks the list changed (also when nothing is deleted), then deletes
// the selected duct and selects the one before it.
void DeleteSelectedDuct(DuctListView &list);

// ▲ and ▼: exchange the selected duct with its neighbour; the list is marked
// changed.
void MoveSelectedDuctUp(DuctListView &list);
void MoveSelectedDuctDown(DuctListView &list);
