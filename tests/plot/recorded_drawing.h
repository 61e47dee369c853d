#pragma once
// The lines and texts a surface recorded, for checking a drawn frame.

#include "toolkit/surface.h"

#include <vector>

namespace ziru {

inline std::vector<DrawOp> recordedOps(const Surface& surface, DrawOp::Kind kind) {
    std::vector<DrawOp> out;
    for (const DrawOp& op : surface.Ops()) {
        if (op.kind == kind) {
            out.push_back(op);
        }
    }
    return out;
}

inline std::vector<DrawOp> recordedLines(const Surface& surface) {
    return recordedOps(surface, DrawOp::Kind::Line);
}

inline std::vector<DrawOp> recordedTexts(const Surface& surface) {
    return recordedOps(surface, DrawOp::Kind::Text);
}

} // namespace ziru
