#include "shell/startup_sequence.h"

#include "common/app_paths.h"
#include "common/calc_error.h"
#include "common/message_box.h"
#include "shell/settings_store.h"
#include "shell/shell_state.h"

#include <exception>

namespace {

// The text a failed step shows: the failure's own text, or a generic one.
QString failureText(const LoadStep &step, std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const CalcError &error) {
        return error.message();
    } catch (const std::exception &error) {
        const QString what = QString::fromUtf8(error.what());
        if (!what.isEmpty())
            return what;
    } catch (...) {
    }
    return QStringLiteral("参照データの読み込みに失敗しました（%1）。").arg(step.name);
}

} // namespace

QString HelpFilePath(const QString &programFolder)
{
    QString folder = programFolder;
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder + kHelpFileName;
}

StartupOutcome RunStartupSequence(SettingsStore &settings, const StartupFolders &folders,
                                  const std::vector<LoadStep> &steps)
{
    using namespace SettingsKeys;

    if (settings.value(kUserSection, kInstDir).isEmpty()) {
        settings.setValue(kUserSection, kInstDir, folders.workingFolder);
        settings.sync();
    }
    gIssuerName = settings.value(kUserSection, kCompany);
    gAppPath = folders.programFolder;
    gHelpFile = HelpFilePath(folders.programFolder);

    StartupOutcome outcome;
    for (const LoadStep &step : steps) {
        std::exception_ptr failure;
        try {
            step.run();
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure)
            continue;
        const bool stop = step.onFailure == LoadFailureRule::StopProgram;
        QString text = failureText(step, failure);
        // The reference loaders say it themselves; other steps get it here.
        const QString ending = QStringLiteral("プログラムを終了します。");
        if (stop && !text.endsWith(ending))
            text += QLatin1Char('\n') + ending;
        ShowMessage(text, step.failureTitle, MessageButtons::Ok, stop ? MessageIcon::Critical : MessageIcon::Warning);
        if (stop) {
            outcome.failedStep = step.name;
            outcome.message = text;
            return outcome;
        }
    }

    outcome.ready = true;
    gMultiWindow = false;
    return outcome;
}
