#pragma once

#include "engine/assets/template.h"

namespace pellowin {

/// A copy of a list's hidden cell, shown after the others.
template <class Cell>
Cell& AddCellLike(const Cell& cell) {
    Object& copy = Instantiate(cell.GetObject(), cell.GetObject().Parent());
    copy.SetActive(true);
    return copy.Require<Cell>();
}

}  // namespace pellowin
