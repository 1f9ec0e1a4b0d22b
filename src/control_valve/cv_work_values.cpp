#include "control_valve/cv_work_values.h"

bool gOutletPressureMode = false;
std::int16_t gMakerIndex = -1;
std::int16_t gModelIndex = -1;
float gCvInletPipeID = 0.0f;
float gCvOutletPipeID = 0.0f;

void CvWorkValues::resetCvStage()
{
    chokedIsa = false;
    expansionYCv = 0.0;
}

void CvWorkValues::resetSizing()
{
    chokedSizing = false;
    sizingFp = 0.0;
    sizingFLP = 0.0;
    expansionYSizing = 0.0;
    isa = {};
    maker戊社 = {};
    viscosityParamS = 0.0;
    viscosityDivisor = 0.0;
    reynoldsNo = 0.0;
    reynoldsFactor = 0.0;
}
