#include "export/tag_export.h"

#include "common/message_box.h"
#include "export/row_writers.h"
#include "shell/tag_table.h"

Array1<std::int16_t> gSheetNextRow({{{0, WorkbookModel::kSheetCount}}}, 2);
std::int16_t gTagNo = 0;

namespace {

// The sheet named as the type, 0 when none is.
int sheetOfType(const WorkbookModel &model, const QString &type)
{
    for (int s = 1; s <= WorkbookModel::kSheetCount; ++s)
        if (model.sheet(s).name() == type)
            return s;
    return 0;
}

} // namespace

int ExportTags(WorkbookModel &model, const Array2<QString> &table, int tagCount, const ExportNames &names,
               const ProgressReport &progress)
{
    gSheetNextRow.fill(2);
    int skipped = 0;
    for (gTagNo = 1; gTagNo <= tagCount; ++gTagNo) {
        if (progress)
            progress(gTagNo + 9);
        const QString &type = table(gTagNo, kRecordTypeField);
        const int s = sheetOfType(model, type);
        if (s == 0) {
            ++skipped;
            ShowMessage(QStringLiteral("該当するカテゴリーがありません。\nTag No. %1（種類「%2」）は出力しません。")
                            .arg(table(gTagNo, kTagNoField), type));
            continue;
        }
        RowWriterOfSheet(s)({table, gTagNo, names, model.sheet(s), gSheetNextRow(s)});
    }
    return skipped;
}
