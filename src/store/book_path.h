#pragma once
// The one place that names where the People book lives by default.
#include <QString>

namespace sefirune::store {

// zorvane-sefirune/people.sqlite in the user's data folder. The windows and the tool both ask
// here, so the application name each of them sets makes no difference to it.
QString DefaultBookPath();

}  // namespace sefirune::store
