#pragma once

#include "shell/startup_sequence.h"

#include <vector>

// The fifteen loaders of the reference data files in the order start-up runs
// them, each with what its failure does.
std::vector<LoadStep> ReferenceDataLoadSteps();
