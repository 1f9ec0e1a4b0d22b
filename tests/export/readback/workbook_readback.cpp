#include "workbook_readback.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

ReadCell ReadSheet::cell(int row, int column) const
{
    const auto found = cells.find({row, column});
    return found == cells.end() ? ReadCell() : found->second;
}

std::optional<std::vector<ReadSheet>> ReadWorkbook(const QString &path, QString *error)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ORVEL_DUMP_WORKBOOK_SCRIPT), path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        *error = QString::fromUtf8(python.readAllStandardError()) + python.errorString();
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(python.readAllStandardOutput(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = parseError.errorString();
        return std::nullopt;
    }
    std::vector<ReadSheet> sheets;
    for (const QJsonValue &sheetValue : document.array()) {
        const QJsonObject sheetObject = sheetValue.toObject();
        ReadSheet sheet;
        sheet.name = sheetObject.value(QStringLiteral("name")).toString();
        for (const QJsonValue &columnValue : sheetObject.value(QStringLiteral("columns")).toArray()) {
            const QJsonObject column = columnValue.toObject();
            sheet.columns[column.value(QStringLiteral("column")).toInt()] = {
                column.value(QStringLiteral("width")).toDouble(), column.value(QStringLiteral("format")).toString()};
        }
        for (const QJsonValue &cellValue : sheetObject.value(QStringLiteral("cells")).toArray()) {
            const QJsonObject cell = cellValue.toObject();
            sheet.cells[{cell.value(QStringLiteral("row")).toInt(), cell.value(QStringLiteral("column")).toInt()}] = {
                cell.value(QStringLiteral("type")).toString(), cell.value(QStringLiteral("value")).toVariant(),
                cell.value(QStringLiteral("format")).toString()};
        }
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}
