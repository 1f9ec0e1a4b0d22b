#include "property_request.h"

QString gPropRequest;
