#include "model/restore.h"

#include "catalog/prop_library.h"

#include <algorithm>

namespace ziru {

void RestoreAfterReading(AppState& s) {
    FilterProps(s); // the brand filter just read
    // The propeller in use, at the scroll position the file keeps.
    s.PropIdx = s.PropsWinIdx;
    switch (s.PropSource) {
    case PropKind::Library:
        s.CurProp = FilteredProp(s, std::clamp<int>(s.PropIdx, 0, s.FilteredCount));
        break;
    case PropKind::Generic: {
        // Sized by the first computation, unless the settings brought back
        // the one in use (edited, maybe): only its texts are the family's.
        PropRecord named = s.GenericProps[std::clamp<int>(s.PropIdx, 1, 10)];
        if (s.CurProp.Diameter > 0) {
            named.Diameter = s.CurProp.Diameter;
            named.Pitch = s.CurProp.Pitch;
            named.Blades = s.CurProp.Blades;
            named.Kpower = s.CurProp.Kpower;
            named.K2 = s.CurProp.K2;
            named.N100W = 0;
        } else {
            named.Diameter = 0;
        }
        s.CurProp = named;
        break;
    }
    case PropKind::Dummy:
        s.CurProp = FilteredProp(s, 0);
        break;
    }
}

} // namespace ziru
