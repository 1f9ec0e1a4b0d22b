// Reading and writing a project data file of 300 tags with Japanese texts in
// every field, through the same functions the save and open commands use.
// A save ends with the temporary file synced to disk and renamed, so its
// wall time depends on the disk as much as on the code.
#include "shell/project_file.h"
#include "shell/tag_table.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void fillProject()
{
    ResetTagTable();
    for (int row = 1; row <= kMaxTagCount; ++row) {
        for (int field = 0; field < kRecordTypeField; ++field)
            gTagData(row, field) = QStringLiteral("計装%1-%2 ﾃﾞｰﾀ").arg(row).arg(field);
        gTagData(row, kRecordTypeField) = CalcType::ControlValve.toString();
    }
    gTagCount = kMaxTagCount;
}

void BM_WriteProjectFile(benchmark::State &state)
{
    QTemporaryDir dir;
    fillProject();
    gProjectFile = dir.filePath(QStringLiteral("bench.orv"));
    for (auto _ : state)
        if (!WriteProjectFile())
            state.SkipWithError("write failed");
}
BENCHMARK(BM_WriteProjectFile)->Unit(benchmark::kMillisecond);

void BM_ReadProjectFile(benchmark::State &state)
{
    QTemporaryDir dir;
    fillProject();
    gProjectFile = dir.filePath(QStringLiteral("bench.orv"));
    if (!WriteProjectFile()) {
        state.SkipWithError("write failed");
        return;
    }
    for (auto _ : state) {
        QString path = dir.filePath(QStringLiteral("bench.orv"));
        if (!ReadProjectFile(path) || gTagCount != kMaxTagCount)
            state.SkipWithError("read failed");
    }
}
BENCHMARK(BM_ReadProjectFile)->Unit(benchmark::kMillisecond);

// The same work without the disk: the file's bytes from the table, and the
// table from the bytes.
void BM_ProjectFileBytes(benchmark::State &state)
{
    fillProject();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProjectFileBytes(gTagData, gTagCount));
}
BENCHMARK(BM_ProjectFileBytes)->Unit(benchmark::kMillisecond);

void BM_ParseProjectFile(benchmark::State &state)
{
    fillProject();
    const QByteArray bytes = ProjectFileBytes(gTagData, gTagCount);
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseProjectFile(bytes, nullptr));
}
BENCHMARK(BM_ParseProjectFile)->Unit(benchmark::kMillisecond);

} // namespace
