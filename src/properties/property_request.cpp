#include "properties/property_request.h"

QString gPropRequest;
