#include "converter/converter_project.h"

#include "common/file_io.h"
#include "common/message_box.h"
#include "common/number_text.h"
#include "shell/tag_table.h"

void ConvertRecordForExport(Array2<QString> &table, int row, bool oldControlValveLayout,
                            const Array1<QString> &bodySizeNames)
{
    if (ConvertOldFlowElementType(table, row))
        return;
    if (oldControlValveLayout && table(row, kRecordTypeField) == CalcType::ControlValve) {
        const QString bodySize = bodySizeNames(ToInt16(table(row, 37)));
        table(row, 26).clear();
        table(row, 28).clear();
        table(row, 37) = bodySize;
    }
}

std::optional<ProjectData> ReadDataFile(const QString &path, const Array1<QString> &bodySizeNames)
{
    QString error;
    std::optional<ProjectData> data;
    if (const std::optional<QByteArray> bytes = ReadWholeFile(path, &error)) {
        data = ParseProjectFile(*bytes, &error, kMaxTagCount,
                                [&bodySizeNames](Array2<QString> &table, int row, bool oldControlValveLayout) {
                                    ConvertRecordForExport(table, row, oldControlValveLayout, bodySizeNames);
                                });
    }
    if (!data)
        ShowMessage(error, QStringLiteral("ORVEL-Data FileRead"), MessageButtons::Ok, MessageIcon::Warning);
    return data;
}
