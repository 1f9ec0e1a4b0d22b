#include "support/synthetic_reference_data.h"

#include "properties/reference_loading.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace SyntheticData {

namespace {

void numbers(ValueList &v, int count, double start, double step)
{
    for (int i = 0; i < count; ++i)
        v.push_back(start + step * i);
}

ValueList fluid(const QString &prefix)
{
    ValueList v;
    for (int k = 0; k < 24; ++k)
        v.push_back(QStringLiteral("項目%1").arg(k));
    for (int i = 0; i < 50; ++i)
        for (int k = 0; k < 24; ++k)
            v.push_back(k == 0 ? QStringLiteral("%1%2").arg(prefix).arg(i) : QStringLiteral("%1").arg(i * 100 + k));
    return v;
}

ValueList integral()
{
    ValueList v;
    v.push_back(QStringLiteral("型式0"));
    for (int i = 0; i < 6; ++i) {
        v.push_back(QStringLiteral("0-%1").arg(i));
        v.push_back(QStringLiteral("%1").arg(1 + i));
    }
    for (int m = 0; m < 3; ++m) {
        v.push_back(QStringLiteral("表%1").arg(m));
        numbers(v, 24, 1 + m, 0.5);
    }
    numbers(v, 2 * 6 * 5, 0.25, 0.25);
    v.push_back(QStringLiteral("型式1"));
    for (int i = 0; i < 6; ++i) {
        v.push_back(QStringLiteral("1-%1").arg(i));
        v.push_back(QStringLiteral("%1").arg(2 + i));
        v.push_back(0.1 * (i + 1));
        v.push_back(0.6);
        v.push_back(1000.0 * (i + 1));
    }
    v.push_back(QStringLiteral("型式2"));
    for (int i = 0; i < 7; ++i) {
        v.push_back(QStringLiteral("2-%1").arg(i));
        v.push_back(QStringLiteral("%1").arg(1.5 + i));
    }
    numbers(v, 2 * 7 * 2, 10, 1);
    return v;
}

ValueList vortex()
{
    ValueList v;
    numbers(v, 10, 15, 10);
    for (int m = 0; m < 4; ++m) {
        v.push_back(QStringLiteral("渦メーカー%1").arg(m));
        numbers(v, 10, 14 + m, 10);
        numbers(v, 10, 100 + m, -5);
    }
    return v;
}

ValueList te()
{
    ValueList v;
    v.push_back(QStringLiteral("種類"));
    v.push_back(QStringLiteral("下限"));
    v.push_back(QStringLiteral("上限"));
    for (int c = 0; c < 15; ++c)
        v.push_back(QStringLiteral("c%1").arg(c));
    for (int type = 0; type < 10; ++type)
        for (int range = 0; range < 3; ++range) {
            v.push_back(QStringLiteral("熱電対%1").arg(type));
            v.push_back(-200.0 + 300 * range);
            v.push_back(100.0 + 300 * range);
            numbers(v, 15, type + range * 0.1, 0.001);
        }
    return v;
}

ValueList valveSpec()
{
    ValueList v;
    for (int k = 0; k < 5; ++k) {
        v.push_back(QStringLiteral("メーカー%1").arg(k));
        for (int j = 0; j < 10; ++j) {
            v.push_back(QStringLiteral("M%1-%2").arg(k).arg(j));
            v.push_back(QStringLiteral("0.9"));
            v.push_back(QStringLiteral("1"));
            v.push_back(QStringLiteral("4"));
            v.push_back(QStringLiteral("50"));
            v.push_back(QStringLiteral("%1").arg(j % 6));
            for (int row = 0; row < 22; ++row) {
                v.push_back(QStringLiteral("%1mm").arg(row + 1));
                v.push_back(QStringLiteral("%1").arg((row + 1) * 0.5));
            }
        }
    }
    return v;
}

ValueList units()
{
    ValueList v;
    const int unitCounts[] = {3, 5, 2, 4};
    for (int k = 0; k < 4; ++k) {
        v.push_back(QStringLiteral("分類%1").arg(k));
        v.push_back(std::int16_t(unitCounts[k] - 1));
        v.push_back(std::int16_t(0));
        for (int u = 0; u < unitCounts[k]; ++u) {
            v.push_back(QStringLiteral("単位%1-%2").arg(k).arg(u));
            v.push_back(1.0 + u);
            v.push_back(u == 1 ? 273.15 : 0.0);
        }
    }
    return v;
}

ValueList pressLoss()
{
    ValueList v;
    for (int k = 0; k < 4; ++k) {
        v.push_back(QStringLiteral("管種%1").arg(k));
        v.push_back(0.01 * (k + 1));
    }
    for (int f = 0; f < 10; ++f) {
        v.push_back(QStringLiteral("継手%1").arg(f));
        v.push_back(0.1 * (f + 1));
    }
    return v;
}

ValueList material()
{
    ValueList v;
    for (int m = 0; m < 8; ++m)
        v.push_back(QStringLiteral("材料%1").arg(m));
    for (int i = 0; i < 384; ++i)
        v.push_back(QStringLiteral("%1").arg(i));
    return v;
}

ValueList cables()
{
    ValueList v;
    for (int record = 0; record < 295; ++record) {
        v.push_back(QStringLiteral("種類%1").arg(record));
        v.push_back(QStringLiteral("心数"));
        v.push_back(QStringLiteral("サイズ"));
        v.push_back(5.0 + record * 0.1);
        v.push_back(50.0 + record);
    }
    return v;
}

ValueList convertNames()
{
    ValueList v;
    const char *press[] = {"kPaG", "MPaG", "kgf/cm2G", "barG", "mmH2O", "mmHg", "kPaA"};
    for (int i = 0; i < 180; ++i) {
        if (i >= 17 && i < 24)
            v.push_back(QString::fromLatin1(press[i - 17]));
        else
            v.push_back(QStringLiteral("名前%1").arg(i));
    }
    return v;
}

} // namespace

ValueList values(const QString &fileName)
{
    ValueList v;
    if (fileName == QStringLiteral("PipeThickness.dat"))
        numbers(v, 25 * 15, 10.5, 0.25);
    else if (fileName == QStringLiteral("Liqprop.dat"))
        v = fluid(QStringLiteral("液体"));
    else if (fileName == QStringLiteral("Gasprop.dat"))
        v = fluid(QStringLiteral("気体"));
    else if (fileName == QStringLiteral("Steam.dat"))
        numbers(v, 20, 0.5, 1);
    else if (fileName == QStringLiteral("Orifice.dat"))
        numbers(v, 374, 0.001, 0.001);
    else if (fileName == QStringLiteral("Integral.dat"))
        v = integral();
    else if (fileName == QStringLiteral("Vortex.dat"))
        v = vortex();
    else if (fileName == QStringLiteral("TE.dat"))
        v = te();
    else if (fileName == QStringLiteral("ValveSpec.dat"))
        v = valveSpec();
    else if (fileName == QStringLiteral("ValveDia.dat"))
        numbers(v, 16 * 27, 10, 0.5);
    else if (fileName == QStringLiteral("単位変換.dat"))
        v = units();
    else if (fileName == QStringLiteral("PressLoss.dat"))
        v = pressLoss();
    else if (fileName == QStringLiteral("Material.dat"))
        v = material();
    else if (fileName == QStringLiteral("CableData.dat"))
        v = cables();
    else if (fileName == QStringLiteral("CableDuct.dat"))
        numbers(v, 27, 100, 10);
    else if (fileName == QStringLiteral("OrvelConvertData.dat"))
        v = convertNames();
    else
        throw std::invalid_argument("no synthetic data for this file");
    return v;
}

QByteArray encode(const ValueList &values, int perLine)
{
    QByteArray bytes;
    for (std::size_t i = 0; i < values.size(); ++i) {
        bytes += SeqWriter::encodeValue(values[i]);
        const bool lineEnds = (i + 1) % std::size_t(perLine) == 0 || i + 1 == values.size();
        bytes += lineEnds ? QByteArray("\r\n") : QByteArray(",");
    }
    return bytes;
}

void writeFile(const QString &dir, const QString &fileName, const QByteArray &bytes)
{
    QFile file(QDir(dir).filePath(fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write a synthetic data file");
}

void writeFolder(const QString &dir)
{
    for (const char *name : kReferenceDataFileNames) {
        const QString fileName = QString::fromUtf8(name);
        writeFile(dir, fileName, encode(values(fileName), 5));
    }
}

} // namespace SyntheticData
