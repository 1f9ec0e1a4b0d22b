#include "shell/project_file.h"

#include "common/calc_error.h"
#include "common/message_box.h"
#include "common/number_text.h"
#include "common/seq_file.h"
#include "common/shift_jis.h"
#include "properties/reference_tables.h"
#include "shell/duct_file.h"
#include "shell/table_file.h"
#include "shell/tag_table.h"

#include <algorithm>

QString gProjectFile;

namespace {

constexpr TableFileWording kProjectFileWording {u"ＯＲＶＥＬのデータファイル", u"開いているデータはそのままです。"};

void showEmptyTableMessage()
{
    ShowMessage(QStringLiteral("《 Ｔａｇ Ｌｉｓｔ 》 には、一件もデータが登録されていません。\r"
                               "保存する前に 《 Ｔａｇ Ｌｉｓｔ 》 に登録して下さい。"));
}

} // namespace

bool ConfirmUnencodableText(const Array2<QString> &table, int lastRow)
{
    QList<char32_t> missing;
    QString changing;
    for (int row = table.lower(0); row <= lastRow; ++row) {
        for (int field = table.lower(1); field <= table.upper(1); ++field) {
            const QString &text = table(row, field);
            bool ascii = true;
            for (QChar c : text)
                ascii = ascii && c.unicode() < 0x80;
            if (ascii)
                continue;
            for (char32_t c : ShiftJis::unencodableCharacters(text).toUcs4())
                if (!missing.contains(c))
                    missing.append(c);
            for (QChar c : ShiftJis::changingCharacters(text))
                if (!changing.contains(c))
                    changing.append(c);
        }
    }
    if (missing.isEmpty() && changing.isEmpty())
        return true;
    QString text;
    if (!missing.isEmpty())
        text += QStringLiteral("次の文字はファイルに保存できないため「?」に置き換わります。\r\n%1\r\n")
                    .arg(QString::fromUcs4(missing.constData(), missing.size()));
    if (!changing.isEmpty()) {
        QStringList pairs;
        for (QChar c : changing)
            pairs << QString(c) + QStringLiteral("→") + ShiftJis::storedForm(QString(c));
        text += QStringLiteral("次の文字はファイルでは似た別の文字に置き換わります。\r\n%1\r\n")
                    .arg(pairs.join(QStringLiteral("　")));
    }
    text += QStringLiteral("このまま保存しますか");
    return ShowMessage(text, QString(), MessageButtons::YesNo, MessageIcon::Warning) == MessageAnswer::Yes;
}

bool ConvertOldFlowElementType(Array2<QString> &table, int row)
{
    QString &type = table(row, kRecordTypeField);
    if (type == u"Orifice") {
        type = CalcType::DPFlow.toString();
        return true;
    }
    if (type == u"Nozzle" || type == u"Venturi") {
        const double offset = type == u"Nozzle" ? 5.0 : 7.0;
        table(row, 2) = PlainNumberText(LeadingNumber(table(row, 2)) + offset);
        type = CalcType::DPFlow.toString();
        return true;
    }
    return false;
}

void ConvertOldRecord(Array2<QString> &table, int row, bool oldControlValveLayout)
{
    if (ConvertOldFlowElementType(table, row))
        return;
    const QString &type = table(row, kRecordTypeField);
    if (type == CalcType::Thermowell) {
        if (CompareText(table(row, 49), QStringLiteral("Ver 2.2")) < 0)
            for (int field = 28; field <= 49; ++field)
                table(row, field) = QStringLiteral(" ");
    } else if (type == CalcType::ControlValve && oldControlValveLayout) {
        const QString sizeText = table(row, 37);
        const std::int16_t k = ToInt16(sizeText);
        if (k < gPipeTable.lower(0) || k > gPipeTable.upper(0))
            throw CalcError(CalcError::Kind::IndexOutOfRange,
                            QStringLiteral("旧形式の調節弁データの口径番号 %1 が 0～24 の範囲にありません").arg(k));
        const float bore = gPipeTable(k, 0) - 2.0f * gPipeTable(k, 8);
        table(row, 26) = PlainNumberText(bore);
        table(row, 28).clear();
        table(row, 37) = gBodySizeNames(k);
    }
}

std::optional<ProjectData> ParseProjectFile(const QByteArray &bytes, QString *error, int maxTags,
                                            const RecordConversion &convert)
{
    ProjectData data {NewTagTable(), 0};
    SeqReader reader(bytes);
    int row = 0;
    bool oldControlValveLayout = false;
    try {
        while (!reader.atEnd()) {
            if (row > maxTags) {
                if (error)
                    *error = QStringLiteral("%1 件を超えるデータがあり、Tag List に入りきりません（最大 %1 件）。")
                                 .arg(maxTags);
                return std::nullopt;
            }
            const int fieldsRead = ReadRecordFields(reader, data.table, row, kTagLastField);
            if (fieldsRead <= kTagLastField) {
                if (error)
                    *error = QStringLiteral("%1 行目の途中でファイルが終わっています（%2 / 51 項目）。")
                                 .arg(row + 1)
                                 .arg(fieldsRead);
                return std::nullopt;
            }
            if (row == 0)
                oldControlValveLayout = data.table(0, 0).startsWith(u'1');
            try {
                convert(data.table, row, oldControlValveLayout);
            } catch (const CalcError &e) {
                if (error)
                    *error = QStringLiteral("%1 行目（Tag No. %2）を変換できません：%3")
                                 .arg(row + 1)
                                 .arg(data.table(row, kTagNoField), e.message());
                return std::nullopt;
            }
            ++row;
        }
    } catch (const CalcError &e) {
        if (error)
            *error = e.message();
        return std::nullopt;
    }
    data.tagCount = std::int16_t(row > 0 ? row - 1 : 0);
    return data;
}

QByteArray ProjectFileBytes(const Array2<QString> &table, int tagCount)
{
    SeqWriter writer;
    for (int row = 0; row <= tagCount; ++row) {
        for (int field = 0; field <= kTagLastField; ++field) {
            const SeqWriter::LineEnd end = field == kTagLastField ? SeqWriter::LineEnd::End : SeqWriter::LineEnd::Open;
            if (row == 0 && field == 0)
                writer.writeText(FileVersion(), end);
            else if (row == 0 && field == kRecordTypeField)
                writer.writeText(QString(), end);
            else
                writer.writeText(table(row, field), end);
        }
    }
    return writer.bytes();
}

QString ProjectTitle(const QString &path)
{
    const qsizetype separator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const QString name = path.mid(separator + 1);
    return name.size() > 4 ? name.left(name.size() - 4) : name;
}

bool ReadProjectFile(QString &path)
{
    std::optional<ProjectData> data = LoadTableFile(
        path, kProjectFileWording, [](const QByteArray &bytes, QString *error) { return ParseProjectFile(bytes, error); });
    if (!data)
        return false;
    gTagData = std::move(data->table);
    gTagCount = data->tagCount;
    gCurTag = 0;
    gDataModified = false;
    gProjectFile = path;
    return true;
}

bool WriteProjectFile()
{
    if (gTagCount == 0) {
        showEmptyTableMessage();
        return false;
    }
    if (!WriteTableFile(gProjectFile, gTagData, gTagCount, [] { return ProjectFileBytes(gTagData, gTagCount); }))
        return false;
    gTagData(0, 0) = FileVersion();
    gTagData(0, kRecordTypeField).clear();
    gDataModified = false;
    return true;
}

bool SaveProjectFileAs(const SavePathPrompt &prompt)
{
    if (gCalcType == CalcType::CableDuct)
        return SaveDuctFileAs(prompt);
    return SaveTagTableAs(prompt);
}

bool SaveTagTableAs(const SavePathPrompt &prompt)
{
    if (gTagCount == 0) {
        showEmptyTableMessage();
        return false;
    }
    return SaveTableFileAs(gProjectFile, kProjectFileFilter, prompt, WriteProjectFile);
}

bool SaveCurrentFile(const SavePathPrompt &prompt)
{
    if (gCalcType == CalcType::CableDuct)
        return gDuctFile.isEmpty() ? SaveDuctFileAs(prompt) : WriteDuctFile();
    return gProjectFile.isEmpty() ? SaveProjectFileAs(prompt) : WriteProjectFile();
}
