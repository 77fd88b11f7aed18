// The sample company of the ledger's screenshot tests, shared with these tests.
#include "ledger/firma_przykladowa.cpp"
