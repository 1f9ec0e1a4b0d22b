#include "flow_elements/orifice_state.h"

QString ExtrapolationNoteText()
{
    return QStringLiteral("（外挿計算）");
}

MessageAnswer ShowOrificeMessage(OrificeResult &state, const QString &text, MessageButtons buttons,
                                 MessageIcon icon)
{
    state.messages.append(text);
    return ShowMessage(text, QString(), buttons, icon);
}

bool AskToExtrapolate(OrificeResult &state, const QString &text, MessageIcon icon)
{
    if (ShowOrificeMessage(state, text, MessageButtons::YesNo, icon) == MessageAnswer::Yes) {
        state.extrapolationNote = ExtrapolationNoteText();
        return true;
    }
    state.calcError = true;
    return false;
}

void ReportNoConvergence(OrificeResult &state, const QString &what)
{
    ShowOrificeMessage(state,
                       what + QStringLiteral("の繰り返し計算が収束しませんでした。\n")
                           + QStringLiteral("データを見直して下さい。"),
                       MessageButtons::Ok, MessageIcon::Warning);
    state.calcError = true;
}
