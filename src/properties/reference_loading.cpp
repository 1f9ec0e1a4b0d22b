#include "properties/reference_loading.h"

#include "common/app_paths.h"
#include "common/calc_error.h"
#include "common/checked_math.h"
#include "common/file_io.h"
#include "common/message_box.h"
#include "common/number_text.h"
#include "common/seq_file.h"
#include "properties/data_file_reader.h"
#include "properties/reference_tables.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

const QString kPipeThicknessFile = QStringLiteral("PipeThickness.dat");
const QString kLiquidFile = QStringLiteral("Liqprop.dat");
const QString kGasFile = QStringLiteral("Gasprop.dat");
const QString kSteamFile = QStringLiteral("Steam.dat");
const QString kOrificeFile = QStringLiteral("Orifice.dat");
const QString kIntegralFile = QStringLiteral("Integral.dat");
const QString kVortexFile = QStringLiteral("Vortex.dat");
const QString kTeFile = QStringLiteral("TE.dat");
const QString kValveSpecFile = QStringLiteral("ValveSpec.dat");
const QString kValveDiaFile = QStringLiteral("ValveDia.dat");
const QString kUnitFile = QStringLiteral("単位変換.dat");
const QString kPressLossFile = QStringLiteral("PressLoss.dat");
const QString kMaterialFile = QStringLiteral("Material.dat");
const QString kCableFile = QStringLiteral("CableData.dat");
const QString kDuctFile = QStringLiteral("CableDuct.dat");
const QString kConvertFile = QStringLiteral("OrvelConvertData.dat");

const QString kConvertTitle = QStringLiteral("変換テーブル読み込み");

QString failureText(const QString &fileName, const QString &reason)
{
    return QStringLiteral("基準データファイル「%1」を読み込めません。\n%2").arg(fileName, reason);
}

QString failureText(const DataFileError &error)
{
    return failureText(error.fileName(), error.reason());
}

// Runs the reading of a file the program cannot do without.
LoadResult readRequired(const QString &fileName, const std::function<void(DataFileReader &)> &read)
{
    try {
        DataFileReader reader = DataFileReader::open(fileName, ProgramFilePath(fileName));
        read(reader);
        return LoadResult::success();
    } catch (const DataFileError &error) {
        return LoadResult::failure(failureText(error));
    } catch (const CalcError &error) {
        // A value the reader took as text but the table needs as a number.
        return LoadResult::failure(failureText(fileName, error.message()));
    }
}

void readFluidFile(DataFileReader &r, int kind, Array2<QString> &records)
{
    for (int k = 0; k <= 23; ++k)
        gPropItemName(kind, k) = r.text();
    for (int i = 0; i <= 49; ++i) {
        for (int k = 0; k <= 23; ++k)
            records(i, k) = r.text();
        gFluidName(i, kind) = records(i, 0);
    }
    gFluidLast(kind) = 49;
}

} // namespace

namespace {

PipeTableFilePicker &DefaultPipeTableFilePicker()
{
    static PipeTableFilePicker picker;
    return picker;
}

} // namespace

void SetDefaultPipeTableFilePicker(PipeTableFilePicker picker)
{
    DefaultPipeTableFilePicker() = std::move(picker);
}

LoadResult LoadPipeThickness(const PipeTableFilePicker &pickPipeTableFile)
{
    QString path = ProgramFilePath(kPipeThicknessFile);
    // Not found: the user may point at the file anywhere; the open is tried
    // again with the chosen file.
    while (!QFileInfo::exists(path)) {
        const PipeTableFilePicker &pick = pickPipeTableFile ? pickPipeTableFile : DefaultPipeTableFilePicker();
        const std::optional<QString> chosen = pick ? pick() : std::nullopt;
        if (!chosen)
            return LoadResult::success();
        if (chosen->isEmpty()) {
            ShowMessage(failureText(DataFileError(kPipeThicknessFile, QStringLiteral("ファイル名が指定されていません。"))),
                        QString(), MessageButtons::Ok, MessageIcon::Warning);
            return LoadResult::success();
        }
        path = *chosen;
    }
    try {
        DataFileReader r = DataFileReader::open(kPipeThicknessFile, path);
        for (int i = 0; i <= 24; ++i)
            for (int c = 0; c <= 14; ++c)
                gPipeTable(i, c) = r.float32();
    } catch (const DataFileError &error) {
        ShowMessage(failureText(error), QString(), MessageButtons::Ok, MessageIcon::Warning);
    }
    return LoadResult::success();
}

LoadResult LoadLiquidProps()
{
    return readRequired(kLiquidFile, [](DataFileReader &r) { readFluidFile(r, 0, gLiqProp); });
}

LoadResult LoadGasProps()
{
    return readRequired(kGasFile, [](DataFileReader &r) { readFluidFile(r, 1, gGasProp); });
}

LoadResult LoadSteam()
{
    return readRequired(kSteamFile, [](DataFileReader &r) {
        for (int region = 0; region <= 4; ++region)
            for (int c = 0; c <= 3; ++c)
                gSteamVisc(region, c) = r.float32();
    });
}

LoadResult LoadUnitTable()
{
    return readRequired(kUnitFile, [](DataFileReader &r) {
        int k = 0;
        while (!r.atEnd()) {
            const QString name = r.text();
            if (k > gUnitCatName.upper())
                r.fail(QStringLiteral("単位の分類が %1 を超えています（%2 番目の分類「%3」）。")
                           .arg(gUnitCatName.upper() + 1)
                           .arg(k + 1)
                           .arg(name));
            const std::int16_t last = r.int16();
            const std::int16_t base = r.int16();
            if (last > gUnitName.upper(1))
                r.fail(QStringLiteral("分類「%1」の単位が %2 個あり、%3 個を超えています。")
                           .arg(name)
                           .arg(int(last) + 1)
                           .arg(gUnitName.upper(1) + 1));
            if (last < -1)
                r.fail(QStringLiteral("分類「%1」の単位の数 %2 が正しくありません。").arg(name).arg(int(last) + 1));
            // The tool reads the base unit's row: it must be one of the
            // category's units (0 in an empty category).
            if (base < 0 || base > std::max<int>(last, 0))
                r.fail(QStringLiteral("分類「%1」の基準単位の番号 %2 が単位の範囲外です。").arg(name).arg(int(base)));
            gUnitCatName(k) = name;
            gUnitLast(k) = last;
            gUnitBase(k) = base;
            for (int u = 0; u <= last; ++u) {
                gUnitName(k, u) = r.text();
                gUnitFactor(k, u) = r.float64();
                gUnitConst(k, u) = r.float64();
            }
            ++k;
        }
        gUnitCatLast = std::int16_t(k - 1);
    });
}

LoadResult LoadMaterials()
{
    const std::optional<QByteArray> bytes = ReadWholeFile(ProgramFilePath(kMaterialFile));
    if (!bytes)
        return LoadResult::success();
    DataFileReader r(kMaterialFile, *bytes);
    // A value the file does not hold is skipped; a further block replaces the
    // first as far as it goes.
    const auto readInto = [&r](QString &target) {
        if (!r.atEnd())
            target = r.text();
    };
    try {
        while (!r.atEnd()) {
            for (int m = 0; m <= 7; ++m)
                readInto(gMaterialName(m));
            for (int m = 0; m <= 7; ++m)
                for (int fit = 0; fit <= 7; ++fit)
                    for (int item = 0; item <= 5; ++item)
                        readInto(gMaterial(m, fit, item));
        }
    } catch (const DataFileError &) {
        // A file cut inside its last text: what came before it stays, as in
        // a short file.
    }
    return LoadResult::success();
}

LoadResult LoadAllReferenceData(const PipeTableFilePicker &pickPipeTableFile)
{
    const std::function<LoadResult()> loaders[] = {
        [&] { return LoadPipeThickness(pickPipeTableFile); },
        LoadLiquidProps, LoadGasProps, LoadSteam, LoadOrificeData, LoadIntegralData, LoadVortexData,
        LoadTEData, LoadValveSpec, LoadValveDia, LoadUnitTable, LoadPressLossData, LoadMaterials,
        LoadCableData, LoadConvertTables,
    };
    for (const auto &load : loaders) {
        LoadResult result;
        try {
            result = load();
        } catch (const DataFileError &error) {
            result = LoadResult::failure(failureText(error));
        } catch (const CalcError &error) {
            result = LoadResult::failure(error.message());
        } catch (const std::exception &error) {
            result = LoadResult::failure(ExceptionText(error));
        }
        if (!result.ok) {
            result.message += QStringLiteral("\nプログラムを終了します。");
            return result;
        }
    }
    return LoadResult::success();
}

// --- Data files of the calculation sheets ----------------------------------

LoadResult LoadOrificeData()
{
    return readRequired(kOrificeFile, [](DataFileReader &r) {
        for (int e = 0; e <= 10; ++e) {
            gBetaMin(e) = r.float64();
            gBetaMax(e) = r.float64();
            gPipeDMin(e) = r.float64();
            gPipeDMax(e) = r.float64();
        }
        for (int i = 0; i <= 14; ++i)
            gVCTapRatio(i) = r.float64();
        for (int i = 0; i <= 100; ++i) {
            gQuadTable1(i) = r.float64();
            gQuadTable2(i) = r.float64();
            gQuadTable3(i) = r.float64();
        }
        for (int i = 0; i <= 5; ++i) {
            gQuadReLimit1(i) = r.float64();
            gQuadReLimit2(i) = r.float64();
        }
    });
}

LoadResult LoadIntegralData()
{
    return readRequired(kIntegralFile, [](DataFileReader &r) {
        // Model 0: six orifices in a 14 mm body.
        gInteSectionName(0) = r.text();
        for (int i = 0; i <= 5; ++i) {
            gInteOrificeName(0, i) = r.text();
            gInteBoreText(0, i) = r.text();
            gInteBore(0, i) = r.float32Of(gInteBoreText(0, i));
            gInteBeta(0, i) = gInteBore(0, i) / 14.0f;
        }
        for (int m = 0; m <= 2; ++m) {
            gInteTableTitle(m) = r.text();
            for (int ph = 0; ph <= 1; ++ph)
                for (int i = 0; i <= 5; ++i) {
                    gInteDpCoef(m, ph, i) = r.float32();
                    gInteDpExp(m, ph, i) = r.float32();
                }
        }
        for (int k = 0; k <= 1; ++k)
            for (int i = 0; i <= 5; ++i) {
                for (int c = 0; c <= 2; ++c)
                    gInteKafCoef(k, i, c) = r.float32();
                gInteReLow(k, i) = r.float32();
                gInteReHigh(k, i) = r.float32();
            }
        // Model 1.
        gInteSectionName(1) = r.text();
        for (int i = 0; i <= 5; ++i) {
            gInteOrificeName(1, i) = r.text();
            gInteBoreText(1, i) = r.text();
            gInteBore(1, i) = r.float32Of(gInteBoreText(1, i));
            gInteBeta(1, i) = r.float32();
            gInteFlowCoef(i) = r.float32();
            gInteReMin(i) = r.float32();
        }
        // Model 2: seven orifices in a 13 mm body.
        gInteSectionName(2) = r.text();
        for (int i = 0; i <= 6; ++i) {
            gInteOrificeName(2, i) = r.text();
            gInteBoreText(2, i) = r.text();
            gInteBore(2, i) = r.float32Of(gInteBoreText(2, i));
            gInteBeta(2, i) = gInteBore(2, i) / 13.0f;
        }
        for (int ph = 0; ph <= 1; ++ph)
            for (int i = 0; i <= 6; ++i) {
                gInteDpCoef(3, ph, i) = r.float32();
                gInteDpExp(3, ph, i) = r.float32();
            }
    });
}

LoadResult LoadVortexData()
{
    return readRequired(kVortexFile, [](DataFileReader &r) {
        for (int s = 0; s <= 9; ++s)
            gVortexSize(s) = r.asRead();
        for (int m = 0; m <= 3; ++m) {
            gVortexMaker(m) = r.asRead();
            for (int s = 0; s <= 9; ++s)
                gVortexBore(m, s) = r.asRead();
            for (int s = 0; s <= 9; ++s)
                gVortexKFactor(m, s) = r.asRead();
        }
    });
}

LoadResult LoadTEData()
{
    return readRequired(kTeFile, [](DataFileReader &r) {
        r.skip(18); // header record
        for (int t = 0; t <= 9; ++t)
            for (int range = 0; range <= 2; ++range) {
                gTeName(t) = r.text();
                gTeTmin(t, range) = r.float32();
                gTeTmax(t, range) = r.float32();
                for (int c = 0; c <= 14; ++c)
                    gTeCoef(t, range, c) = r.float64();
            }
    });
}

LoadResult LoadValveSpec()
{
    return readRequired(kValveSpecFile, [](DataFileReader &r) {
        // Read into copies so that a failed read-back leaves the catalogue
        // as it was; row 22 is not in the file and keeps what it holds.
        Array1<QString> makerName = gCvMakerName;
        Array2<QString> modelName = gCvModelName, fl = gCvFL, fd = gCvFd, noiseN = gCvNoiseN,
                        rangeability = gCvRangeability, charact = gCvCharact;
        Array3<QString> trimSize = gCvTrimSize, ratedCv = gCvRatedCv;
        for (int k = 0; k <= 4; ++k) {
            makerName(k) = r.text();
            for (int j = 0; j <= 9; ++j) {
                modelName(k, j) = r.text();
                fl(k, j) = r.text();
                fd(k, j) = r.text();
                noiseN(k, j) = r.text();
                rangeability(k, j) = r.text();
                charact(k, j) = r.text();
                for (int row = 0; row <= 21; ++row) {
                    trimSize(k, j, row) = r.text();
                    ratedCv(k, j, row) = r.text();
                }
            }
        }
        gCvMakerName = std::move(makerName);
        gCvModelName = std::move(modelName);
        gCvFL = std::move(fl);
        gCvFd = std::move(fd);
        gCvNoiseN = std::move(noiseN);
        gCvRangeability = std::move(rangeability);
        gCvCharact = std::move(charact);
        gCvTrimSize = std::move(trimSize);
        gCvRatedCv = std::move(ratedCv);
    });
}

bool SaveValveSpec(QString *error)
{
    SeqWriter w;
    for (int k = 0; k <= 4; ++k) {
        w.writeText(gCvMakerName(k));
        for (int j = 0; j <= 9; ++j) {
            w.write({gCvModelName(k, j), gCvFL(k, j), gCvFd(k, j), gCvNoiseN(k, j), gCvRangeability(k, j),
                     gCvCharact(k, j)});
            for (int row = 0; row <= 21; ++row)
                w.write({gCvTrimSize(k, j, row), gCvRatedCv(k, j, row)});
        }
    }
    return SaveWholeFile(ProgramFilePath(kValveSpecFile), w.bytes(), error);
}

LoadResult LoadValveDia()
{
    return readRequired(kValveDiaFile, [](DataFileReader &r) {
        for (int rating = 0; rating <= 15; ++rating)
            for (int size = 0; size <= 26; ++size)
                gValveBore(rating, size) = r.float32();
    });
}

LoadResult LoadPressLossData()
{
    return readRequired(kPressLossFile, [](DataFileReader &r) {
        for (int k = 0; k <= 3; ++k) {
            gPipeKind(k, 0) = r.asRead();
            gPipeKind(k, 1) = r.asRead();
        }
        for (int f = 0; f <= 9; ++f) {
            gFittingName(f) = r.text();
            gFittingZeta(f) = r.float32();
        }
    });
}

LoadResult LoadCableData()
{
    try {
        DataFileReader cables = DataFileReader::open(kCableFile, ProgramFilePath(kCableFile));
        const auto readCable = [&cables](Array4<float> &table, int t, int c, int z) {
            cables.skip(3); // labels
            table(t, c, z, 0) = cables.float32();
            table(t, c, z, 1) = cables.float32();
        };
        for (int t = 0; t <= 2; ++t)
            for (int c = 0; c <= 11; ++c)
                for (int z = 0; z <= 3; ++z)
                    readCable(gCtrlCableTable, t, c, z);
        for (int t = 0; t <= 2; ++t)
            for (int c = 0; c <= 11; ++c)
                for (int z = 0; z <= 3; ++z)
                    readCable(gCompCableTable, t, c, z);
        for (int j = 0; j <= 6; ++j) {
            cables.skip(3);
            gTubeTable(j, 0) = cables.float32();
            gTubeTable(j, 1) = cables.float32();
        }

        DataFileReader ducts = DataFileReader::open(kDuctFile, ProgramFilePath(kDuctFile));
        for (int i = 0; i <= 8; ++i)
            for (int c = 0; c <= 2; ++c)
                gDuctSizeTable(i, c) = ducts.float32();
    } catch (const DataFileError &error) {
        ShowMessage(failureText(error), QString(), MessageButtons::Ok, MessageIcon::Warning);
    }
    return LoadResult::success();
}

// --- Name lists ---------------------------------------------------------------

QString ShortPressureUnitName(const QString &name)
{
    if (name.endsWith(u'G') || name.endsWith(u'A'))
        return name.left(name.size() - 1);
    return name;
}

void ReadConvertData(DataFileReader &reader, const ConvertDataStore &store)
{
    for (int block = 0; block < int(kConvertDataBlockCounts.size()); ++block) {
        const int count = kConvertDataBlockCounts[std::size_t(block)];
        for (int i = 0; i < count; ++i) {
            const QString name = reader.text();
            if (block == kConvertPressUnitsBlock && name.isEmpty())
                reader.fail(QStringLiteral("圧力単位の %1 番目の名前が空です。").arg(i + 1));
            store(block, i, name);
        }
    }
}

LoadResult LoadConvertTables()
{
    // Each block goes to its list, or to a single text; the integral orifice
    // names and the vortex sizes come from their own data files.
    struct Block {
        Array1<QString> *list;
        QString *single;
    };
    const Block blocks[] = {
        {&gPhaseNames, nullptr},       {&gFlowUnitsLiquid, nullptr}, {&gFlowUnitsGas, nullptr},
        {&gFlowUnitsSteam, nullptr},   {&gPressUnits, nullptr},      {&gTempUnits, nullptr},
        {&gDensUnitsLiquid, nullptr},  {&gDensUnitsGas, nullptr},    {nullptr, &gDensUnitSteam},
        {&gViscUnits, nullptr},        {&gVapPressUnits, nullptr},   {&gDiffPressUnits, nullptr},
        {&gNominalSizeNames, nullptr}, {&gScheduleNames, nullptr},   {&gElementTypeNames, nullptr},
        {&gInteModelNames, nullptr},   {nullptr, nullptr},           {nullptr, nullptr},
        {&gInstallTypeNames, nullptr}, {&gStressUnits, nullptr},     {&gSensorTypeNames, nullptr},
        {&gBodySizeNames, nullptr},
    };
    static_assert(std::size(blocks) == kConvertDataBlockCounts.size());
    try {
        DataFileReader r = DataFileReader::open(kConvertFile, ProgramFilePath(kConvertFile));
        ReadConvertData(r, [&blocks](int block, int i, const QString &name) {
            const Block &target = blocks[block];
            if (target.list)
                (*target.list)(i) = name;
            else if (target.single)
                *target.single = name;
            if (target.list == &gPressUnits)
                gPressUnitsShort(i) = ShortPressureUnitName(name);
        });
    } catch (const DataFileError &error) {
        ShowMessage(failureText(error), kConvertTitle, MessageButtons::Ok, MessageIcon::Warning);
    }
    return LoadResult::success();
}

// --- Writers of the table editors ---------------------------------------------

namespace {

// The 24 titles, then records 0..49, 24 texts to a line.
QByteArray fluidFileBytes(int kind, const Array2<QString> &records)
{
    SeqWriter w;
    const auto writeLine = [&w](const std::function<QString(int)> &field) {
        for (int k = 0; k <= 23; ++k)
            w.writeText(field(k), k < 23 ? SeqWriter::LineEnd::Open : SeqWriter::LineEnd::End);
    };
    writeLine([kind](int k) { return gPropItemName(kind, k); });
    for (int i = 0; i <= 49; ++i)
        writeLine([&records, i](int k) { return records(i, k); });
    return w.bytes();
}

} // namespace

bool SaveUnitTable(QString *error)
{
    SeqWriter w;
    for (int k = 0; k <= gUnitCatLast; ++k) {
        w.write({gUnitCatName(k), gUnitLast(k), gUnitBase(k)});
        for (int u = 0; u <= gUnitLast(k); ++u)
            w.write({gUnitName(k, u), gUnitFactor(k, u), gUnitConst(k, u)});
    }
    return SaveWholeFile(ProgramFilePath(kUnitFile), w.bytes(), error);
}

bool SavePropertyTables(QString *error)
{
    return SaveWholeFile(ProgramFilePath(kLiquidFile), fluidFileBytes(0, gLiqProp), error)
        && SaveWholeFile(ProgramFilePath(kGasFile), fluidFileBytes(1, gGasProp), error);
}

bool SaveMaterialTable(QString *error)
{
    SeqWriter w;
    for (int m = 0; m <= 7; ++m)
        w.writeText(gMaterialName(m));
    for (int m = 0; m <= 7; ++m)
        for (int fit = 0; fit <= 7; ++fit)
            for (int item = 0; item <= 5; ++item)
                w.writeText(gMaterial(m, fit, item), SeqWriter::LineEnd::Open);
    return SaveWholeFile(ProgramFilePath(kMaterialFile), w.bytes(), error);
}
