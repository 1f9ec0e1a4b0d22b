#pragma once

#include <QString>

#include <span>

// The calculation sheets and table editors that live as child windows of the
// main window, with the menu item and toolbar button that open each.
enum class ChildKind {
    Sheet,  // printable: print and preview on, hard copy off
    Editor, // table editor: print and preview off, hard copy on
};

struct ChildWindowEntry {
    QString formName;  // window name, stored as "OrvelForm"
    QString calcType;  // gCalcType while it is active
    QString menuItem;  // object name of the menu item that opens it
    int button;        // toolbar button (1-based) that opens it
    ChildKind kind;
    bool bringToFront;
};

std::span<const ChildWindowEntry> ChildWindowCatalog();

// The entry of a window name, nullptr for an unknown name.
const ChildWindowEntry *FindChildWindow(const QString &formName);
