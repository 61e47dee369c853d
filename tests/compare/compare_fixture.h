#pragma once
// Setups to pin: catalog motors on packs, each with the propeller the chain
// picks for it, as the main window would show them.

#include "catalog/catalog.h"
#include "compare/pin_list.h"
#include "model/chain.h"

namespace ziru {

inline Setup ChosenSetup(int motor, float Vbat) {
    const Catalog& catalog = BuiltInCatalog();
    Setup in;
    in.motor = catalog.MotorCatalog[motor];
    in.Vbat = Vbat;
    FilterByBrand(catalog, "All", in.library);
    for (int k = 1; k <= 10; ++k) {
        in.generic[k].Blades = 2;
        in.generic[k].Kpower = 1;
        in.generic[k].K2 = 1;
    }
    in.source = PropKind::Library;
    in.mode = ChangeMode::Auto;
    const ChainResult r = RunChain(in, catalog);
    in.prop = r.selection.prop;
    in.propIdx = r.selection.propIdx;
    in.mode = ChangeMode::Restore;
    return in;
}

inline PinnedSetup PinOf(int motor, float Vbat) {
    const Setup in = ChosenSetup(motor, Vbat);
    return Pinned(DefaultPinLabel(in), in);
}

} // namespace ziru
