#pragma once
// The rule the payroll rows, the bills and the pay calculators share for the health
// contribution against the income tax and the tax advance that is left.
#include "platform/core/currency.h"

// The health contribution kept within the income tax, and the tax advance: the contribution
// is never above the tax; its deductible part comes off the tax and the rest is the advance,
// in whole złote (in tenths of a złoty before 2006). The part deducted lies between 0 and the
// tax: above the tax it shrinks to the tax and leaves no advance, and a negative one (the
// contribution returned on a correction) deducts nothing, so it never turns a tax of 0 into an
// advance nor raises an advance above its tax. `roznica` is the part of the contribution not
// deducted. A negative tax (returned on a correction) takes the same rule on the opposite
// amounts: the advance is then returned or zero, never more than the tax returned.
struct ZdrowotnaIZaliczka {
  core::Currency zdrowotna, odliczana, roznica, zaliczka;
};
ZdrowotnaIZaliczka zdrowotnaWGranicachPodatku(core::Currency podatek, core::Currency zdrowotna,
                                              core::Currency odliczana, bool zaliczkaWZlotych);
