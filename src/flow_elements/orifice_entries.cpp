#include "flow_elements/orifice_entries.h"

#include "common/message_box.h"
#include "flow_elements/element_types.h"
#include "properties/process_conditions.h"

OrificeEntryReview ReviewOrificeEntries(const OrificeEntries &entries)
{
    OrificeEntryReview review;
    review.compressibility = entries.compressibility;
    review.kappa = entries.kappa;

    if (entries.fluidPhase == kPhaseGas) {
        if (entries.relHumidity != 0.0f && entries.satVapPress == 0.0) {
            ShowMessage(QStringLiteral("飽和蒸気圧力が入力されていません"));
            review.inputError = true;
            return review;
        }
        if (entries.compressibility == 0.0) {
            ShowMessage(QStringLiteral("偏差係数が入力されていないので\n1として計算します"));
            review.compressibilityDefaulted = true;
            review.compressibility = 1.0;
        }
    }
    if (entries.fluidPhase == kPhaseGas || entries.fluidPhase == kPhaseSteam) {
        if (entries.kappa == 0.0) {
            ShowMessage(QStringLiteral("ｱｲｾﾞﾝﾄﾛﾋﾟｯｸ指数が入力されていないので\n1.4として計算します"));
            review.kappaDefaulted = true;
            review.kappa = 1.4;
        }
    }
    return review;
}
