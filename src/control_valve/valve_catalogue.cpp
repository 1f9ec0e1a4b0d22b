#include "control_valve/valve_catalogue.h"

#include "common/calc_error.h"
#include "common/number_text.h"
#include "properties/reference_tables.h"
#include "shell/cv_rangeability.h"

namespace {

// Every table of the catalogue with the number of texts it holds, visited in
// one fixed order.
template<typename Visit>
void ForEachCatalogueText(Visit &&visit)
{
    for (int m = gCvMakerName.lower(); m <= gCvMakerName.upper(); ++m) {
        visit(gCvMakerName(m));
        for (int j = gCvModelName.lower(1); j <= gCvModelName.upper(1); ++j) {
            for (Array2<QString> *table : {&gCvModelName, &gCvFL, &gCvFd, &gCvNoiseN, &gCvRangeability, &gCvCharact})
                visit((*table)(m, j));
            for (int k = gCvTrimSize.lower(2); k <= gCvTrimSize.upper(2); ++k) {
                visit(gCvTrimSize(m, j, k));
                visit(gCvRatedCv(m, j, k));
            }
        }
    }
}

// The maker whose "81 " models take the linear characteristic for the
// smallest trims, and the largest such trim.
constexpr int kSmallGlobeMaker = 0;
constexpr double kLinearTrimLimit = 0.056;
constexpr int kLinearCharacteristic = 1;

} // namespace

void ClearCatalogueModel(int maker, int model)
{
    for (Array2<QString> *table : {&gCvModelName, &gCvFL, &gCvFd, &gCvNoiseN, &gCvRangeability, &gCvCharact})
        (*table)(maker, model).clear();
    for (int k = 0; k <= kCvLastRow; ++k) {
        gCvTrimSize(maker, model, k).clear();
        gCvRatedCv(maker, model, k).clear();
    }
}

void ClearCatalogueMaker(int maker)
{
    gCvMakerName(maker).clear();
    for (int j = 0; j <= kCvLastModel; ++j)
        ClearCatalogueModel(maker, j);
}

ValveCatalogueSnapshot ValveCatalogueSnapshot::take()
{
    ValveCatalogueSnapshot snapshot;
    ForEachCatalogueText([&](const QString &text) { snapshot.m_texts.push_back(text); });
    return snapshot;
}

void ValveCatalogueSnapshot::restore() const
{
    std::size_t i = 0;
    ForEachCatalogueText([&](QString &text) {
        if (i < m_texts.size())
            text = m_texts[i++];
    });
}

std::optional<int> CatalogueCharacteristic(const QString &text)
{
    try {
        const int index = ToInt16(LeadingNumber(text));
        if (index >= 0 && index <= 5)
            return index;
    } catch (const CalcError &) {
    }
    return std::nullopt;
}

QString CvTableRowText(const QString &trimSize, const QString &ratedCv)
{
    return trimSize.leftJustified(kCvTableTrimWidth, u' ') + ratedCv;
}

QStringList CvTableRows(int maker, int model)
{
    QStringList rows;
    for (int k = 0; k <= kCvLastFileRow; ++k)
        rows << CvTableRowText(gCvTrimSize(maker, model, k), gCvRatedCv(maker, model, k));
    return rows;
}

CvTableChoice ChooseCvTableRow(int maker, int model, int row)
{
    CvTableChoice choice;
    choice.trimSize = gCvTrimSize(maker, model, row);
    choice.ratedCv = gCvRatedCv(maker, model, row);
    const double cv = LeadingNumber(choice.ratedCv);
    choice.rangeability = PlainNumberText(GetCvRangeability(maker, model, cv));
    if (maker == kSmallGlobeMaker && gCvModelName(maker, model).left(3) == QStringLiteral("81 ")
        && cv <= kLinearTrimLimit)
        choice.characteristic = kLinearCharacteristic;
    return choice;
}

ValveCatalogueNotifier &ValveCatalogueNotifier::instance()
{
    static ValveCatalogueNotifier notifier;
    return notifier;
}

void NotifyValveCatalogueChanged()
{
    emit ValveCatalogueNotifier::instance().catalogueChanged();
}
