#pragma once

// Small procedures every calculation sheet runs the same way.

#include <functional>

class QWidget;

// Runs an estimation started from a box (a double-click, a label, a list): a
// calculation failure is shown as the calculate button shows it, its text
// and "データを見直してください。".
void RunEstimation(const std::function<void()> &estimation);

// Enter in a text box or list of the sheet (SheetTextBox, TagNoBox,
// SheetComboBox) calls moveOn with that control; the sheet decides where the
// focus goes.
void ConnectEnterChain(QWidget *sheet, const std::function<void(QWidget *from)> &moveOn);
