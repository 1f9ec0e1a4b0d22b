#include "shell/calc_form.h"

#include "common/calc_error.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<CalcFormRegistration> &registry()
{
    static std::vector<CalcFormRegistration> entries;
    return entries;
}

} // namespace

void CalcForm::addRecord(std::int16_t &)
{
    throw CalcError(CalcError::Kind::InvalidArgument,
                    QStringLiteral("「%1」の画面はデータを登録できません").arg(calcType()));
}

void CalcForm::getRecord(std::int16_t &) {}

void CalcForm::printSheet(PrintTarget &) {}

void RegisterCalcForm(CalcFormRegistration registration)
{
    auto &entries = registry();
    auto it = std::find_if(entries.begin(), entries.end(), [&](const CalcFormRegistration &entry) {
        return entry.calcType == registration.calcType;
    });
    if (it != entries.end())
        *it = std::move(registration);
    else
        entries.push_back(std::move(registration));
}

void UnregisterCalcForm(QStringView calcType)
{
    auto &entries = registry();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const CalcFormRegistration &entry) { return entry.calcType == calcType; }),
                  entries.end());
}

void ClearCalcFormRegistry()
{
    registry().clear();
}

const CalcFormRegistration *FindCalcForm(QStringView calcType)
{
    if (calcType.isEmpty())
        return nullptr;
    for (const CalcFormRegistration &entry : registry())
        if (entry.calcType == calcType)
            return &entry;
    return nullptr;
}

CalcForm *CalcFormInstance(QStringView calcType)
{
    const CalcFormRegistration *entry = FindCalcForm(calcType);
    return entry && entry->instance ? entry->instance() : nullptr;
}
