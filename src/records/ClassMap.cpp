#include "records/ClassMap.h"

#include <stdexcept>

// The grid is built with the state itself, so its checked access needs nothing above this floor.
void DepthCellGrid::reset(std::int32_t rows, std::int32_t cols) {
    if (rows < 0 || cols < 0) throw std::out_of_range("negative depth grid size");
    rows_ = rows;
    cols_ = cols;
    cells_.assign(static_cast<std::size_t>(rows + 1) * static_cast<std::size_t>(cols + 1), DepthCell{});
}

DepthCell& DepthCellGrid::at(std::int32_t row, std::int32_t col) {
    if (!contains(row, col)) throw std::out_of_range("depth grid cell outside the grid");
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_ + 1) +
                  static_cast<std::size_t>(col)];
}

const DepthCell& DepthCellGrid::at(std::int32_t row, std::int32_t col) const {
    return const_cast<DepthCellGrid*>(this)->at(row, col);
}
