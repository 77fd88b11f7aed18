// The personnel tests' fixture company serves the contracts tests as well.
#include "../personnel/firma_kadr.cpp"
