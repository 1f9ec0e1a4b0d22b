#include "export_fixture.h"

#include "common/number_text.h"

#include <algorithm>

namespace {

void fill(Array1<QString> &list, const QStringList &names)
{
    for (int i = 0; i < names.size(); ++i)
        list(i) = names[i];
}

} // namespace

ExportNames ShippedExportNames()
{
    ExportNames n;
    fill(n.phaseNames, {"液体", "気体", "蒸気"});
    fill(n.flowUnitsLiquid, {"kg/h", "m3/h", "L/h", "L/min", "t/h"});
    fill(n.flowUnitsGas, {"kg/h", "m3/h", "L/h", "L/min", "t/h", "Nm3/h", "Sm3/h"});
    fill(n.flowUnitsSteam, {"kg/h", "t/h"});
    fill(n.pressUnits, {"kPaG", "MPaG", "kgf/cm2G", "mmH2O", "mmHgA", "barG", "psiG"});
    fill(n.pressUnitsShort, {"kPa", "MPa", "kgf/cm2", "mmH2O", "mmHg", "bar", "psi"});
    fill(n.tempUnits, {"℃", "ﾟＫ", "ﾟＦ"});
    fill(n.densUnitsLiquid, {"kg/m3", "G"});
    fill(n.densUnitsGas, {"kg/Nm3", "kg/m3", "分子量", "kg/Sm3", "比重(空気=1)"});
    n.densUnitSteam = QStringLiteral("kg/m3");
    fill(n.viscUnits, {"mPa・s", "cP", "cSt"});
    fill(n.vapPressUnits, {"kPaA", "MPaA", "kgf/cm2A", "atm", "mmHgA", "barA", "psiA"});
    fill(n.diffPressUnits, {"kPa", "mmH2O", "kgf/cm2", "mmHg", "psi", "mbar"});
    fill(n.elementTypeNames, {"フランジタップオリフィス", "Ｄ･Ｄ/２タップオリフィス", "コーナータップオリフィス",
                              "縮流タップオリフィス", "四分円オリフィス", "ＩＳＡノズル", "長円ノズル",
                              "ベンチュリ管（鋳放し）", "ベンチュリ管（旋削）", "ベンチュリ管（板金溶接）",
                              "ノズル型ベンチュリ管"});
    fill(n.inteModelNames, {"伝送器0 500-21000mmH2O", "伝送器0 120-640mmH2O", "伝送器0 100-21000mmH2O",
                            "伝送器1 (1/4円ノズル形)", "伝送器2"});
    for (int model = 0; model <= 2; ++model)
        for (int orifice = 0; orifice <= 6; ++orifice)
            if (orifice < 6 || model == 2)
                n.inteOrificeNames(model, orifice) = QStringLiteral("No.%1").arg(orifice + 1);
    fill(n.installTypeNames, {"配管", "攪拌槽", "流速指定"});
    fill(n.stressUnits, {"kgf/mm2", "N/mm2", "MPa"});
    fill(n.sensorTypeNames, {"B", "R", "S", "N", "K", "E", "J", "T", "Pt100", "JPt100"});
    fill(n.vortexSizes, {"15", "25", "40", "50", "80", "100", "150", "200", "250", "300"});
    return n;
}

QString CellText(const WorkbookCell &cell)
{
    if (const auto *number = std::get_if<double>(&cell))
        return u'#' + PlainNumberText(*number);
    if (const auto *text = std::get_if<QString>(&cell))
        return *text;
    return QString();
}

QStringList RowTexts(const WorkbookSheet &sheet, int row, int lastColumn)
{
    QStringList texts;
    for (int column = 1; column <= lastColumn; ++column)
        texts.append(CellText(sheet.cell(row, column)));
    return texts;
}

ExportTest::ExportTest()
    : table(NewTagTable())
    , names(ShippedExportNames())
{
}

void ExportTest::putRecord(int row, const QString &type, const RecordFields &fields)
{
    for (int field = 0; field <= kTagLastField; ++field)
        table(row, field).clear();
    for (const auto &[field, text] : fields)
        table(row, field) = text;
    table(row, kRecordTypeField) = type;
    tagCount = std::max(tagCount, row);
}
