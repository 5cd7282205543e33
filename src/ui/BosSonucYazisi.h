#pragma once

#include <QString>
#include <functional>

class QAbstractItemView;
class QLabel;

// A line of text in the middle of a grid that says why it is empty, where a message box
// would have to be dismissed first. `bos` tells whether the grid holds an empty result
// (not merely no result yet); it is asked again on every new result of the grid's model.
QLabel *BosSonucYazisi(QAbstractItemView *grid, const QString &metin, std::function<bool()> bos);
