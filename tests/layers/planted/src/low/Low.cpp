// A lower folder's unit of the planted tree the layering check must refuse.
#include "low/Low.h"

#include "high/High.h"
