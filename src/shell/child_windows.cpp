#include "shell/child_windows.h"

#include <array>

std::span<const ChildWindowEntry> ChildWindowCatalog()
{
    static const std::array<ChildWindowEntry, 13> catalog {{
        {QStringLiteral("frmOrifice"), QStringLiteral("⊿P Flow"), QStringLiteral("mnuDP"), 11, ChildKind::Sheet, true},
        {QStringLiteral("frmIntegral"), QStringLiteral("Integral"), QStringLiteral("mnuIntegral"), 12, ChildKind::Sheet, true},
        {QStringLiteral("frmVortex"), QStringLiteral("Vortex"), QStringLiteral("mnuVortex"), 13, ChildKind::Sheet, true},
        {QStringLiteral("frmTW"), QStringLiteral("TW"), QStringLiteral("mnuThermowell"), 14, ChildKind::Sheet, true},
        {QStringLiteral("frmTE"), QStringLiteral("測温体"), QStringLiteral("mnuTC"), 15, ChildKind::Sheet, true},
        {QStringLiteral("frmCV"), QStringLiteral("CV"), QStringLiteral("mnuControlValve"), 16, ChildKind::Sheet, true},
        {QStringLiteral("frmCable"), QStringLiteral("CableDuct"), QStringLiteral("mnuCableDuct"), 17, ChildKind::Sheet, false},
        {QStringLiteral("frmPressLoss"), QStringLiteral("圧力損失"), QStringLiteral("mnuPressLoss"), 18, ChildKind::Sheet, true},
        {QStringLiteral("frmRO"), QStringLiteral("制限ｵﾘﾌｨｽ"), QStringLiteral("mnuRO"), 19, ChildKind::Sheet, true},
        {QStringLiteral("frm物性"), QStringLiteral("物性推算"), QStringLiteral("mnuBussei"), 20, ChildKind::Sheet, false},
        {QStringLiteral("frmEditCVspec"), QStringLiteral("EditCV"), QStringLiteral("mnuCVcatalog"), 24, ChildKind::Editor, false},
        {QStringLiteral("frmEditPropData"), QStringLiteral("EditProp"), QStringLiteral("mnuEditPropData"), 25, ChildKind::Editor, false},
        {QStringLiteral("frmMaterial"), QStringLiteral("Material"), QStringLiteral("mnuMaterial"), 26, ChildKind::Editor, false},
    }};
    return catalog;
}

const ChildWindowEntry *FindChildWindow(const QString &formName)
{
    for (const ChildWindowEntry &entry : ChildWindowCatalog())
        if (entry.formName == formName)
            return &entry;
    return nullptr;
}
