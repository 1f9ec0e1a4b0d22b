#pragma once

// Loading a stored record into a sheet, the same way on every sheet:
//  - the sheet is cleared first and its handlers are blocked while the
//    fields go in (HandlersBlocked), so loading runs no calculation, no
//    estimation and shows no message of its own;
//  - each field is loaded on its own (RecordLoad::field): a field that cannot
//    be loaded is left empty (or shows what its fallback says) and loading
//    goes on;
//  - at the end one message names the tag and every field that failed, the
//    emptied ones apart from those that show something else
//    (RecordLoad::reportFailures).
//
//     RecordLoad load(table(row, 0), MyRecordFieldName);
//     {
//         const HandlersBlocked blocked(this);
//         txt用途->setText(table(row, Field::Service));
//         load.position(Field::UnitIdx, table(row, Field::UnitIdx), cbo単位);
//         load.field(Field::Density, table(row, Field::Density),
//                    [&](const QString &text) { m_density = StoredNumber(text); });
//     }
//     load.reportFailures();

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class SheetComboBox;

// The text of a stored field cannot go into the sheet.
struct RecordFieldError {
};

// The text of a stored field went into the sheet only as far as it reads
// (a list position "1.4" selected as 1): the field is reported, with what
// it was read as.
struct RecordFieldReadAs {
    QString readAs;
};

// A stored number: empty for an empty text; its leading number otherwise
// (a text that is no number reads as 0). A number beyond the range of a
// double is a RecordFieldError.
std::optional<double> StoredNumber(const QString &text);

// The whole text, blanks around it allowed, as a whole number from low to
// high (both within ±2^53); any other text (no number, a fraction, a number
// outside the range, however large) is a RecordFieldError.
long long StoredWholeNumber(const QString &text, long long low, long long high);

// A stored colour: a whole number of 32 bits, signed (the system colours)
// or not; anything else is a RecordFieldError.
long long StoredColorNumber(const QString &text);

// A stored flag: "True" or "False" in any letter case, or a whole number (0
// false, any other true); anything else is a RecordFieldError.
bool StoredFlag(const QString &text);

// What an empty stored list position is. A sheet stores "-1" for a list
// without an entry, never an empty text: where the sheet needs an entry, an
// empty position is a damaged field. A list that may be left without one
// (nothing chosen yet, a text typed in place of an entry), or a field that
// records of older versions leave empty, takes it as read.
enum class EmptyPosition { Damaged, Accepted };

// A stored list position: "-1" selects none, and so does "" where accepted;
// a position the list does not have, or a text that is not a whole number,
// is a RecordFieldError. Selects it (the click handling runs unless
// blocked).
void SelectStoredPosition(SheetComboBox *list, const QString &text, EmptyPosition empty = EmptyPosition::Damaged);
// A stored list position read by its leading number, as the records of some
// sheets are read: the number the text starts with, rounded half to even
// (0 when it starts with none), selects that entry, -1 none. A position the
// list does not have (or no list), and a number beyond 16 bits, are a
// RecordFieldError. An empty text is selected as 0 too, and where it is not
// accepted it is reported with that entry (RecordFieldReadAs). Returns the
// position selected.
int SelectLeadingPosition(SheetComboBox *list, const QString &text, EmptyPosition empty = EmptyPosition::Damaged);
// The text a list's position is stored as: its current index, "-1" for none
// (also for a list the sheet does not have, nullptr).
QString ListPositionText(const QComboBox *list);

class RecordLoad
{
public:
    // fieldName gives the name of a field number for the message.
    RecordLoad(QString tagNo, std::function<QString(int field)> fieldName);

    // Runs load with the field's stored text; a RecordFieldError, a
    // CalcError or another std::exception marks the field as failed. A
    // failed field is left empty by the caller, unless `instead` says what
    // the sheet shows in its place ("元のまま" for a control the field leaves
    // as it was); a RecordFieldReadAs gives its own. Returns whether it
    // loaded.
    bool field(int number, const QString &stored, const std::function<void(const QString &stored)> &load,
               const QString &instead = QString());
    // A list selects the stored position (SelectStoredPosition); on failure
    // it selects none.
    bool position(int number, const QString &stored, SheetComboBox *list,
                  EmptyPosition empty = EmptyPosition::Damaged);
    // A number box or a result caption takes the stored text; a number
    // beyond the range of a double leaves it empty instead.
    bool number(int field, const QString &stored, QLineEdit *box);
    bool number(int field, const QString &stored, QLabel *caption);
    // Reports a field that failed outside field(); instead as there.
    void fail(int number, const QString &stored, const QString &instead = QString());
    // The results of a record that did not load whole belong to no inputs:
    // the sheet shows none, and the message says so.
    void resultsNotShown() { m_resultsNotShown = true; }

    bool failed() const { return !m_failures.empty(); }
    // The failed field numbers, in the order they were loaded.
    QList<int> failedFields() const;
    // Those of them that were left empty.
    QList<int> emptiedFields() const;

    // One warning naming the tag and every field that failed with its stored
    // text, the fields left empty first, then those that show something
    // else with what they show; nothing when every field loaded.
    void reportFailures() const;
    QString failureText() const;

    // What a field the sheet leaves as it was shows instead.
    static QString keptAsItWas();

private:
    struct Failure {
        int field;
        QString stored;
        QString instead; // empty: the field was left empty
    };
    QString m_tagNo;
    std::function<QString(int)> m_fieldName;
    std::vector<Failure> m_failures;
    bool m_resultsNotShown = false;
};

// Blocks the signals of a sheet, its boxes, lists, buttons and button groups
// while it lives, so setting them runs none of their handlers. (The inner
// parts of a list keep theirs: the list needs them.)
class HandlersBlocked
{
public:
    explicit HandlersBlocked(QWidget *sheet);
    ~HandlersBlocked();
    HandlersBlocked(const HandlersBlocked &) = delete;
    HandlersBlocked &operator=(const HandlersBlocked &) = delete;

private:
    struct Blocked {
        QPointer<QObject> object;
        bool wasBlocked;
    };
    std::vector<Blocked> m_blocked;
};
