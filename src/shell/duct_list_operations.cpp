#include "shell/duct_list_operations.h"

#include "common/calc_error.h"
#include "common/message_box.h"
#include "shell/tag_table.h"

#include <algorithm>
#include <utility>

namespace {

DuctSheetAccess &access()
{
    static DuctSheetAccess registered;
    return registered;
}

void copyDuct(int from, int to)
{
    for (int field = 0; field <= kDuctLastField; ++field)
        gDuctData(to, field) = gDuctData(from, field);
}

void clearDuct(int duct)
{
    for (int field = 0; field <= kDuctLastField; ++field)
        gDuctData(duct, field).clear();
}

void swapDucts(int a, int b)
{
    for (int field = 0; field <= kDuctLastField; ++field)
        std::swap(gDuctData(a, field), gDuctData(b, field));
}

// The first duct named exactly name, or -1.
int findDuct(const QString &name)
{
    for (int duct = 0; duct < gDuctCount; ++duct)
        if (gDuctData(duct, 0) == name)
            return duct;
    return -1;
}

} // namespace

void RegisterDuctSheet(DuctSheetAccess sheet)
{
    access() = std::move(sheet);
}

const DuctSheetAccess &DuctSheet()
{
    return access();
}

void ClearDuctSheet()
{
    access() = DuctSheetAccess();
}

bool StoreDuct(DuctListView &list)
{
    const DuctSheetAccess &sheet = access();
    const QString name = sheet.name ? sheet.name() : QString();
    if (name.isEmpty() || !sheet.store)
        return false;
    if (gDuctCount >= kMaxDuctCount) {
        ShowMessage(QStringLiteral("最大%1件です。もう追加できません。").arg(kMaxDuctCount));
        return false;
    }
    gTagOverwrite = false;
    int target = findDuct(name);
    if (target >= 0) {
        const MessageAnswer answer = ShowMessage(QStringLiteral("すでに登録されています。\r\n新しいデータと置き換えますか"),
                                                 QString(), MessageButtons::YesNo, MessageIcon::Question);
        if (answer != MessageAnswer::Yes)
            return false;
        gTagOverwrite = true;
    } else {
        target = std::min(list.selectedRow(), int(gDuctCount) - 1) + 1;
        for (int duct = gDuctCount - 1; duct >= target; --duct)
            copyDuct(duct, duct + 1);
        // A new duct starts empty, so nothing of a neighbour stays in it.
        clearDuct(target);
    }
    sheet.store(gDuctData, target);
    if (!gTagOverwrite) {
        ++gDuctCount;
        list.insertRow(target, gDuctData(target, 0));
    } else {
        list.setRowText(target, gDuctData(target, 0));
    }
    list.selectRow(target);
    gDuctIndex = std::int16_t(target);
    gDuctDirty = true;
    return true;
}

void CallSelectedDuct(DuctListView &list)
{
    const int selected = list.selectedRow();
    if (selected < 0 || selected >= gDuctCount)
        return;
    gDuctIndex = std::int16_t(selected);
    const DuctSheetAccess &sheet = access();
    try {
        if (gCalcType != CalcType::CableDuct && sheet.show)
            sheet.show();
        if (gCalcType == CalcType::CableDuct && sheet.load)
            sheet.load();
    } catch (const std::exception &error) {
        ShowMessage(QStringLiteral("ダクト「%1」を呼び出せませんでした。\r\n%2").arg(gDuctData(selected, 0), ExceptionText(error)),
                    QString(), MessageButtons::Ok, MessageIcon::Warning);
    }
}

void DeleteSelectedDuct(DuctListView &list)
{
    gDuctDirty = true;
    const int selected = list.selectedRow();
    if (selected < 0 || selected >= gDuctCount)
        return;
    gDuctIndex = std::int16_t(selected);
    list.removeRow(selected);
    for (int duct = selected; duct < gDuctCount - 1; ++duct)
        copyDuct(duct + 1, duct);
    clearDuct(gDuctCount - 1);
    --gDuctCount;
    list.selectRow(gDuctCount == 0 ? -1 : std::max(selected - 1, 0));
}

void MoveSelectedDuctUp(DuctListView &list)
{
    const int k = list.selectedRow();
    if (k < 1 || k >= gDuctCount)
        return;
    swapDucts(k - 1, k);
    list.setRowText(k - 1, gDuctData(k - 1, 0));
    list.setRowText(k, gDuctData(k, 0));
    list.selectRow(k - 1);
    gDuctDirty = true;
}

void MoveSelectedDuctDown(DuctListView &list)
{
    const int k = list.selectedRow();
    if (k < 0 || k >= gDuctCount - 1)
        return;
    swapDucts(k, k + 1);
    list.setRowText(k, gDuctData(k, 0));
    list.setRowText(k + 1, gDuctData(k + 1, 0));
    list.selectRow(k + 1);
    gDuctDirty = true;
}
