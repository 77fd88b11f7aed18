// The flushes of this test program pass through the power-failure model on their way to the
// system.
#include "fixtures/model_zasilania.h"

TOLMAR_UTRWALENIA_PRZEZ_MODEL_ZASILANIA()
