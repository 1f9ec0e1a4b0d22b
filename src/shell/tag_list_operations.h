#pragma once

// The operations of the tag list on the tag table, free of any window: the
// tag list window passes itself as a TagListView and calls these from its
// buttons. Questions and messages go through ShowMessage. Every operation
// keeps list and table in step: list row k shows table row k + 1.

#include <QString>
#include <QStringList>

#include <cstdint>

// What the operations need of the tag list window.
class TagListView
{
public:
    virtual ~TagListView() = default;

    // The selected position, counted from 0; -1 when none is selected.
    virtual int selectedRow() const = 0;
    // Selects a position (-1: none).
    virtual void selectRow(int position) = 0;

    virtual void setRows(const QStringList &texts) = 0;
    virtual void insertRow(int position, const QString &text) = 0;
    virtual void removeRow(int position) = 0;
    virtual void setRowText(int position, const QString &text) = 0;

    // The label lblListNo beside the buttons.
    virtual void showListNo(const QString &text) = 0;
    virtual void setCaption(const QString &caption) = 0;
};

// The window's caption for a project file: "Tag List ： " and the file's name
// part without its last four characters (a name of four characters or fewer
// whole), or "New File" when the project has no file yet.
QString TagListCaption(const QString &projectFile);

// Rebuilds the list from the table, selects the current row (gCurTag, reset
// to 1 when it lies beyond the tags) and sets the caption. The window shows
// itself.
void RefreshTagList(TagListView &list);

// Stores the active sheet (the one gCalcType names) as a tag: replaces the
// first record of the same tag number after a Yes/No question, or inserts a
// row just below the selected list row (at the top when none is selected)
// and has the sheet write it. Refused with a message, changing nothing, when
// no sheet that stores records is active or the table is full; an empty tag
// box does nothing. A failing store is taken back whole and shown. True when
// a record was written.
bool AddTagRecord(TagListView &list);

// Get<Type>(row) of the sheet that gCalcType names; a failure is thrown.
void LoadTagRecord(std::int16_t row);
// LoadTagRecord, with a failure shown in a message naming the tag.
void LoadTagRecordReportingFailure(std::int16_t row);

// Activates the sheet of the record in row gCurTag unless its type is the
// active one. A record of no known type activates nothing.
void ShowFormForCurrentTag();

// The call-back (button 読出, a double click, Enter in the list): makes the
// selected row current, opens its sheet and loads the record into it. A
// failing load is reported.
void CallBackSelectedTag(TagListView &list);

// Deletes the selected tag after a Yes/No question.
void DeleteSelectedTag(TagListView &list);

// Exchange the selected tag with the one above or below.
void MoveSelectedTagUp(TagListView &list);
void MoveSelectedTagDown(TagListView &list);

// Stable sorts of the tags by tag number (field 0) and by type (field 50),
// by character codes. The selection stays at its position.
void SortTagsByTagNo(TagListView &list);
void SortTagsByCategory(TagListView &list);

// The window's loading and closing, and a click in the list.
void TagListLoaded(TagListView &list);
void TagListClosing(const TagListView &list);
void ShowSelectedPosition(TagListView &list);
