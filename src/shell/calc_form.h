#pragma once

// The protocol through which the shell reaches a calculation sheet without
// knowing it: each sheet implements CalcForm and registers itself, under its
// CalcType, with an activation procedure and access to its single instance.
// The program's start-up calls each sheet library's registration function;
// nothing registers itself from a static initialiser.

#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>

// The printer or the preview picture (the print pipeline defines it).
class PrintTarget;

class CalcForm
{
public:
    virtual ~CalcForm() = default;

    // The sheet's CalcType; gCalcType holds it while the sheet is active.
    virtual QString calcType() const = 0;

    // Whether the sheet has the tag box txtTagNo, and its text.
    virtual bool hasTagBox() const { return true; }
    virtual QString tagNo() const { return QString(); }

    // Whether the sheet stores records (the eight record types do).
    virtual bool storesRecords() const { return false; }

    // add<Type>: writes the sheet's inputs and results as the record in table
    // row `row` of gTagData (field 0 from the tag box, field 1 from the
    // service box, field 50 = gCalcType, fields 2..49 by the sheet's layout;
    // fields the layout leaves out keep their text) and sets gDataModified.
    // A failure is thrown (CalcError or std::exception) to the caller.
    virtual void addRecord(std::int16_t &row);

    // Get<Type>: returns at once, changing nothing, when field 50 of row
    // `row` differs from gCalcType; otherwise restores the sheet from the
    // row. Never writes the table.
    virtual void getRecord(std::int16_t &row);

    // Print<Type>: prints the sheet body on the target.
    virtual bool printsSheet() const { return false; }
    virtual void printSheet(PrintTarget &target);
};

struct CalcFormRegistration {
    QString calcType;
    // The activation procedure (Show<Type>Form): opens the sheet, makes it the
    // active one and sets gCalcType to its type.
    std::function<void()> activate;
    // The sheet's single instance; nullptr while it is not open.
    std::function<CalcForm *()> instance;
};

// Registers a sheet under its CalcType, replacing an earlier registration of
// the same type.
void RegisterCalcForm(CalcFormRegistration registration);
void UnregisterCalcForm(QStringView calcType);
// Forgets every registration (tests).
void ClearCalcFormRegistry();

// The registration of a type, or nullptr.
const CalcFormRegistration *FindCalcForm(QStringView calcType);
// The open instance of the sheet of a type, or nullptr.
CalcForm *CalcFormInstance(QStringView calcType);
