// The program's icon and banner. They are drawn, so that they are sharp at every scale.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace orvel {

QIcon programIcon();
QPixmap bannerPicture(qreal pixelRatio);

} // namespace orvel
