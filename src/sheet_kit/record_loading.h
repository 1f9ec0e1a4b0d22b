#pragma once

// Loading a stored record into a sheet, the same way on every sheet:
//  - the sheet is cleared first and its handlers are blocked while the
//    fields go in (HandlersBlocked), so loading runs no calculation, no
//    estimation and shows no message of its own;
//  - each field is loaded on its own (RecordLoad::field): a field that cannot
//    be loaded is left empty and loading goes on;
//  - at the end one message names the tag and every field that failed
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
class QWidget;
class SheetComboBox;

// The text of a stored field cannot go into the sheet.
struct RecordFieldError {
};

// A stored number: empty for an empty text; its leading number otherwise
// (a text that is no number reads as 0). A number beyond the range of a
// double is a RecordFieldError.
std::optional<double> StoredNumber(const QString &text);

// A stored flag: "True" or "False" in any letter case, or a whole number (0
// false, any other true); anything else is a RecordFieldError.
bool StoredFlag(const QString &text);

// A stored list position: "" or "-1" selects none; a position the list does
// not have, or a text that is not a whole number, is a RecordFieldError. Selects it (the click
// handling runs unless blocked).
void SelectStoredPosition(SheetComboBox *list, const QString &text);
// The text a list's position is stored as: its current index, "-1" for none
// (also for a list the sheet does not have, nullptr).
QString ListPositionText(const QComboBox *list);

class RecordLoad
{
public:
    // fieldName gives the name of a field number for the message.
    RecordLoad(QString tagNo, std::function<QString(int field)> fieldName);

    // Runs load with the field's stored text; a RecordFieldError, a
    // CalcError or another std::exception marks the field as failed.
    // Returns whether it loaded.
    bool field(int number, const QString &stored, const std::function<void(const QString &stored)> &load);
    // A list selects the stored position; on failure it selects none.
    bool position(int number, const QString &stored, SheetComboBox *list);

    bool failed() const { return !m_failures.empty(); }
    // The failed field numbers, in the order they were loaded.
    QList<int> failedFields() const;

    // One warning naming the tag and every field that failed with its stored
    // text; nothing when every field loaded.
    void reportFailures() const;
    QString failureText() const;

private:
    struct Failure {
        int field;
        QString stored;
    };
    QString m_tagNo;
    std::function<QString(int)> m_fieldName;
    std::vector<Failure> m_failures;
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
