#include "converter/converter_tables.h"

#include "common/calc_error.h"
#include "common/message_box.h"
#include "common/number_text.h"
#include "properties/data_file_reader.h"
#include "properties/reference_loading.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace {

const QString kConvertFile = QStringLiteral("OrvelConvertData.dat");
const QString kValveDiaFile = QStringLiteral("ValveDia.dat");

QString unreadableText(const DataFileError &error)
{
    return QStringLiteral("「%1」を読み込めません。\n%2").arg(error.fileName(), error.reason());
}

// The list each block of the conversion data fills; none for the blocks kept
// elsewhere (nominal sizes, schedules) or handled on their own.
Array1<QString> *blockList(ConverterTables &tables, int block)
{
    ExportNames &n = tables.names;
    const std::array<Array1<QString> *, 22> lists = {
        &n.phaseNames, &n.flowUnitsLiquid, &n.flowUnitsGas, &n.flowUnitsSteam, &n.pressUnits, &n.tempUnits,
        &n.densUnitsLiquid, &n.densUnitsGas, nullptr, &n.viscUnits, &n.vapPressUnits, &n.diffPressUnits,
        nullptr, nullptr, &n.elementTypeNames, &n.inteModelNames, nullptr, nullptr, &n.installTypeNames,
        &n.stressUnits, &n.sensorTypeNames, &tables.bodySizeNames};
    return lists.at(std::size_t(block));
}

void storeName(ConverterTables &tables, int block, int index, const QString &name)
{
    constexpr int kSteamDensityBlock = 8;
    constexpr int kOrificesPerModel = 7;
    if (Array1<QString> *list = blockList(tables, block)) {
        (*list)(index) = name;
        if (block == kConvertPressUnitsBlock)
            tables.names.pressUnitsShort(index) = ShortPressureUnitName(name);
    } else if (block == kSteamDensityBlock) {
        tables.names.densUnitSteam = name;
    } else if (block == kConvertOrificeNamesBlock) {
        tables.names.inteOrificeNames(index / kOrificesPerModel, index % kOrificesPerModel) = name;
    } else if (block == kConvertVortexSizesBlock) {
        try {
            tables.names.vortexSizes(index) = PlainNumberText(ToInt16(name));
        } catch (const CalcError &) {
            throw DataFileError(kConvertFile, QStringLiteral("渦流量計のサイズ %1 番目「%2」が整数ではありません。")
                                                  .arg(index + 1)
                                                  .arg(name));
        }
    }
}

} // namespace

bool LoadConvertTables(const QString &folder, ConverterTables &tables, QString *error)
{
    try {
        DataFileReader reader = DataFileReader::open(kConvertFile, QDir(folder).filePath(kConvertFile));
        ReadConvertData(reader, [&tables](int block, int index, const QString &name) {
            storeName(tables, block, index, name);
        });
    } catch (const DataFileError &failure) {
        if (error)
            *error = unreadableText(failure);
        return false;
    }
    return true;
}

void LoadValveDia(const QString &folder, ConverterTables &tables, const ValveDiaPicker &pick)
{
    QString path = QDir(folder).filePath(kValveDiaFile);
    if (!QFileInfo::exists(path)) {
        const std::optional<QString> chosen = pick ? pick() : std::nullopt;
        if (!chosen || chosen->isEmpty()) {
            ShowMessage(QStringLiteral("「%1」が指定されていません。").arg(kValveDiaFile), QString(),
                        MessageButtons::Ok, MessageIcon::Warning);
            return;
        }
        path = *chosen;
    }
    try {
        DataFileReader reader = DataFileReader::open(kValveDiaFile, path);
        for (int i = 0; i <= 26; ++i)
            tables.valveBore(i) = reader.float32();
    } catch (const DataFileError &failure) {
        ShowMessage(unreadableText(failure), QString(), MessageButtons::Ok, MessageIcon::Warning);
    }
}

std::optional<ConverterTables> StartConverter(const QString &folder, const ValveDiaPicker &pick)
{
    ConverterTables tables;
    QString error;
    if (!LoadConvertTables(folder, tables, &error)) {
        ShowMessage(error, QStringLiteral("変換テーブル読み込み"), MessageButtons::Ok, MessageIcon::Warning);
        return std::nullopt;
    }
    LoadValveDia(folder, tables, pick);
    return tables;
}
