#include "shell/shell_state.h"

QString gIssuerName;
bool gMultiWindow = false;
QString gActiveFormName;
QString gHelpFile;
Array2<QString> gUserProgram({{{0, 2}, {0, 1}}});
