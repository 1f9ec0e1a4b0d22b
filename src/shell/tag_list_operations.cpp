#include "shell/tag_list_operations.h"

#include "common/calc_error.h"
#include "common/message_box.h"
#include "common/number_text.h"
#include "shell/calc_form.h"
#include "shell/project_file.h"
#include "shell/tag_table.h"

#include <algorithm>
#include <new>

namespace {

// The sheet that stores records of type `type`, when it is open.
CalcForm *recordSheet(QStringView type)
{
    for (QStringView candidate : CalcType::StoreOrder) {
        if (candidate == type) {
            CalcForm *form = CalcFormInstance(type);
            return form && form->storesRecords() ? form : nullptr;
        }
    }
    return nullptr;
}

void showPosition(TagListView &list)
{
    list.showListNo(PlainNumberText(list.selectedRow() + 1));
}

// The first tag row whose tag number equals tagNo exactly, or 0.
int findTag(const QString &tagNo)
{
    for (int row = 1; row <= gTagCount; ++row)
        if (gTagData(row, kTagNoField) == tagNo)
            return row;
    return 0;
}

void rewriteListRows(TagListView &list)
{
    for (int row = 1; row <= gTagCount; ++row)
        list.setRowText(row - 1, TagListRowText(row));
}

void sortTags(TagListView &list, int keyField)
{
    if (gTagCount < 2)
        return;
    for (int i = gTagCount - 1; i >= 1; --i)
        for (int j = 1; j <= i; ++j)
            if (CompareText(gTagData(j, keyField), gTagData(j + 1, keyField)) > 0)
                SwapTagRows(gTagData, j, j + 1);
    rewriteListRows(list);
    gDataModified = true;
    showPosition(list);
}

} // namespace

QString TagListCaption(const QString &projectFile)
{
    const QString prefix = QStringLiteral("Tag List ： ");
    if (projectFile.isEmpty())
        return prefix + QStringLiteral("New File");
    return prefix + ProjectTitle(projectFile);
}

void RefreshTagList(TagListView &list)
{
    QStringList rows;
    for (int row = 1; row <= gTagCount; ++row)
        rows.append(TagListRowText(row));
    list.setRows(rows);
    if (gTagCount >= 1) {
        if (gCurTag > gTagCount)
            gCurTag = 1;
        list.selectRow(gCurTag - 1);
    } else {
        list.selectRow(-1);
    }
    list.setCaption(TagListCaption(gProjectFile));
}

bool AddTagRecord(TagListView &list)
{
    CalcForm *form = recordSheet(gCalcType);
    if (!form || !form->hasTagBox()) {
        ShowMessage(QStringLiteral("Tag List に登録できる計算画面が選ばれていません。"), QString(),
                    MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    const QString tagNo = form->tagNo();
    if (tagNo.isEmpty())
        return false;

    const std::int16_t savedCurTag = gCurTag;
    gTagOverwrite = false;
    if (gTagCount > 0) {
        const int match = findTag(tagNo);
        gCurTag = std::int16_t(match > 0 ? match : gTagCount + 1);
        if (match > 0) {
            const MessageAnswer answer = ShowMessage(
                QStringLiteral("すでに登録されています。\r\n新しいデータと置き換えますか"), QString(),
                MessageButtons::YesNo, MessageIcon::Question);
            if (answer != MessageAnswer::Yes)
                return false;
            gTagOverwrite = true;
        }
    } else {
        gCurTag = 1;
    }

    if (!gTagOverwrite && gTagCount >= kMaxTagCount) {
        ShowMessage(QStringLiteral("《 Ｔａｇ Ｌｉｓｔ 》 には %1 件までしか登録できません。\r\n"
                                   "不要なデータを削除してから登録して下さい。")
                        .arg(kMaxTagCount),
                    QString(), MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }

    // Everything a failing store has to take back.
    const Array2<QString> savedTable = gTagData;
    const std::int16_t savedCount = gTagCount;
    const bool savedModified = gDataModified;

    int listPosition = -1;
    if (!gTagOverwrite) {
        const int selected = std::min(list.selectedRow(), int(gTagCount) - 1);
        gCurTag = std::int16_t((selected < 0 ? -1 : selected) + 2);
        for (int row = gTagCount; row >= gCurTag; --row)
            CopyTagRow(gTagData, row, row + 1);
        // A new record starts empty, so nothing of a neighbour leaks into it.
        ClearTagRow(gTagData, gCurTag);
        listPosition = gCurTag - 1;
        list.insertRow(listPosition, TagListRowText(tagNo, gCalcType));
        list.selectRow(listPosition);
        ++gTagCount;
    }

    const std::int16_t row = gCurTag;
    try {
        std::int16_t argument = row;
        form->addRecord(argument);
    } catch (const std::exception &error) {
        gTagData = savedTable;
        gTagCount = savedCount;
        gCurTag = savedCurTag;
        gDataModified = savedModified;
        if (listPosition >= 0) {
            list.removeRow(listPosition);
            list.selectRow(listPosition > 0 ? listPosition - 1 : (gTagCount > 0 ? 0 : -1));
        }
        gTagOverwrite = false;
        ShowMessage(QStringLiteral("Tag No. %1 を登録できませんでした。\r\n%2").arg(tagNo, ExceptionText(error)),
                    QString(), MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    gCurTag = row;
    gDataModified = true;
    // The list row follows the record, also when a sheet of another type
    // replaced it.
    list.setRowText(row - 1, TagListRowText(row));
    return true;
}

void LoadTagRecord(std::int16_t row)
{
    if (CalcForm *form = recordSheet(gCalcType))
        form->getRecord(row);
}

void LoadTagRecordReportingFailure(std::int16_t row)
{
    try {
        LoadTagRecord(row);
    } catch (const std::exception &error) {
        ShowMessage(QStringLiteral("Tag No. %1 の読み出し中にエラーが発生しました。\r\n%2")
                        .arg(gTagData(row, kTagNoField), ExceptionText(error)),
                    QString(), MessageButtons::Ok, MessageIcon::Warning);
    }
}

void ShowFormForCurrentTag()
{
    if (gCurTag < 0 || gCurTag > kTagLastRow)
        return;
    const QString type = gTagData(gCurTag, kRecordTypeField);
    if (type == gCalcType || !IsRecordType(type))
        return;
    const CalcFormRegistration *entry = FindCalcForm(type);
    if (!entry || !entry->activate)
        return;
    try {
        entry->activate();
    } catch (const std::bad_alloc &error) {
        ShowMessage(ExceptionText(error), QString(), MessageButtons::Ok, MessageIcon::Warning);
    } catch (const std::exception &) {
        // Any other failure of the activation is passed over; the load that
        // follows finds the record's type unmatched and does nothing.
    }
}

void CallBackSelectedTag(TagListView &list)
{
    gCurTag = std::int16_t(list.selectedRow() + 1);
    list.showListNo(PlainNumberText(gCurTag));
    gLastDataNo = gCurTag;
    if (gCurTag < 1 || gCurTag > gTagCount)
        return;
    if (gTagData(gCurTag, kRecordTypeField) != gCalcType)
        ShowFormForCurrentTag();
    LoadTagRecordReportingFailure(gCurTag);
}

void DeleteSelectedTag(TagListView &list)
{
    int n = list.selectedRow() + 1;
    if (n < 1 || n > gTagCount)
        return;
    const MessageAnswer answer = ShowMessage(TagListRowText(n) + QStringLiteral("\r\n削除しても良いですか"),
                                             QString(), MessageButtons::YesNo, MessageIcon::Question);
    if (answer != MessageAnswer::Yes)
        return;
    list.removeRow(n - 1);
    if (gTagCount == 1) {
        // The only tag: the table becomes empty. The table is left unmarked,
        // as an empty table cannot be saved anyway.
        ClearTagRow(gTagData, 1);
        gTagCount = 0;
        list.selectRow(-1);
        return;
    }
    for (int row = n; row < gTagCount; ++row)
        CopyTagRow(gTagData, row + 1, row);
    ClearTagRow(gTagData, gTagCount);
    --gTagCount;
    if (n > gTagCount)
        n = gTagCount;
    if (n > 0)
        list.selectRow(n - 1);
    gDataModified = true;
    showPosition(list);
}

void MoveSelectedTagUp(TagListView &list)
{
    const int k = list.selectedRow();
    if (k <= 0 || k >= gTagCount)
        return;
    SwapTagRows(gTagData, k, k + 1);
    list.setRowText(k - 1, TagListRowText(k));
    list.setRowText(k, TagListRowText(k + 1));
    list.selectRow(k - 1);
    gDataModified = true;
    showPosition(list);
}

void MoveSelectedTagDown(TagListView &list)
{
    const int k = list.selectedRow();
    if (k < 0 || k >= gTagCount - 1)
        return;
    SwapTagRows(gTagData, k + 1, k + 2);
    list.setRowText(k, TagListRowText(k + 1));
    list.setRowText(k + 1, TagListRowText(k + 2));
    list.selectRow(k + 1);
    gDataModified = true;
    showPosition(list);
}

void SortTagsByTagNo(TagListView &list)
{
    sortTags(list, kTagNoField);
}

void SortTagsByCategory(TagListView &list)
{
    sortTags(list, kRecordTypeField);
}

void TagListLoaded(TagListView &list)
{
    if (gCurTag < 1)
        gCurTag = 1;
    if (gTagCount >= 1 && gLastDataNo == 0)
        gLastDataNo = 1;
    list.showListNo(PlainNumberText(gLastDataNo));
}

void TagListClosing(const TagListView &list)
{
    gCurTag = std::int16_t(list.selectedRow() + 1);
}

void ShowSelectedPosition(TagListView &list)
{
    showPosition(list);
}
