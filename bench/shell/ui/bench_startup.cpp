// Start-up to the main window, without the splash window's fixed wait: the
// start-up sequence loading a complete folder of reference data, then the
// main window built, loaded and shown (offscreen).
#include "common/message_box.h"
#include "shell/reference_load_steps.h"
#include "shell/settings_store.h"
#include "shell/shell_documents.h"
#include "shell/startup_sequence.h"
#include "shell/ui/frm_mdi.h"
#include "support/synthetic_reference_data.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_StartupToMainWindow(benchmark::State &state)
{
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("settings.ini")));
    RecordingMessageSink messages;
    SyntheticData::writeFolder(dir.path());
    const StartupFolders folders {dir.path(), QDir::currentPath()};
    for (auto _ : state) {
        RememberedDocuments documents;
        const StartupOutcome outcome = RunStartupSequence(settings, folders, ReferenceDataLoadSteps());
        if (!outcome.ready) {
            state.SkipWithError("start-up failed");
            break;
        }
        frmMDI window(settings, documents, {});
        window.MDIForm_Load();
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
    }
    if (!messages.requests().empty())
        state.SetLabel(messages.lastText().toStdString());
}
BENCHMARK(BM_StartupToMainWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvelsuite"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
