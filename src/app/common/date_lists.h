#pragma once
// The day, month and year lists of the input windows: "1".."31", "January".."December" and
// "1900".."lastYear", each with its first entry selected.
#include "common/validation.h"

class QComboBox;

namespace sefirune::app {

// The numbers first..last in decimal, the first selected (the hour, minute and second lists).
void FillNumberList(QComboBox* list, int first, int last);

void FillDateLists(QComboBox* day, QComboBox* month, QComboBox* year, int lastYear);

// The date as the checks take it: list positions of day and month, the year's value.
DateSelection SelectedDate(const QComboBox* day, const QComboBox* month, const QComboBox* year);

}  // namespace sefirune::app
