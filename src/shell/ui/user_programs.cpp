#include "shell/ui/user_programs.h"

#include "common/app_paths.h"
#include "common/file_io.h"
#include "shell/shell_state.h"

bool LoadUserPrograms()
{
    const auto bytes = ReadWholeFile(ProgramFilePath(kUserProgramFileName));
    const std::optional<UserProgramList> programs = bytes ? DecodeUserProgramFile(*bytes) : std::nullopt;
    gUserProgram = programs ? *programs : EmptyUserProgramList();
    return programs.has_value();
}

bool StartUserProgram(int index)
{
    if (index < 0 || index >= kUserProgramCount)
        return false;
    const QString path = gUserProgram(index, 1);
    return path.isEmpty() || StartUserProgram(path);
}
