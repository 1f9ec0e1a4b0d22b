#pragma once

#include <QString>

#include <functional>
#include <vector>

class SettingsStore;

// What start-up does when a load step fails.
enum class LoadFailureRule {
    // Show the failure and end the program before any window is shown.
    StopProgram,
    // Show the failure and go on with the next step.
    ReportAndContinue,
};

// One step of loading the reference data. The step reports a failure by
// throwing (CalcError or any std::exception); a step that handles its own
// failures (asks for a file, goes on with an empty table) simply returns.
struct LoadStep {
    QString name;
    std::function<void()> run;
    LoadFailureRule onFailure = LoadFailureRule::StopProgram;
    QString failureTitle; // title of the failure message; empty: the program's name
};

struct StartupOutcome {
    bool ready = false;  // every step ran (or went on past its failure)
    QString failedStep;  // the step that stopped start-up
    QString message;     // its message, as shown to the user
};

// The folder-dependent parts of start-up.
struct StartupFolders {
    QString programFolder; // where the program file, data files and help are
    QString workingFolder; // the process's current folder at start
};

// The start-up sequence, in its order:
//  1. "InstDir" of section "User" is written with the working folder when it
//     is missing or empty, and left alone otherwise;
//  2. "Company" of section "User" into gIssuerName;
//  3. gAppPath = the program folder;
//  4. gHelpFile = the help file in the program folder;
//  5. the load steps, one after the other, each failure handled by its rule;
//  6. ready;
//  7. gMultiWindow = false (single-window mode).
// A failure that stops start-up returns at once with ready false, after its
// message has been shown through ShowMessage.
StartupOutcome RunStartupSequence(SettingsStore &settings, const StartupFolders &folders,
                                  const std::vector<LoadStep> &steps);

// The help file's path in a program folder, without a doubled separator when
// the folder is a root reported with its trailing separator.
QString HelpFilePath(const QString &programFolder);

// The help file's path relative to the program folder.
inline const QString kHelpFileName = QStringLiteral("help/index.html");
