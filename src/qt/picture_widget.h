#pragma once
// The widget of a PictureBox: paints the picture's surface and follows its
// size, and carries the markers that sit over it.

#include "toolkit/picture_box.h"

#include <QWidget>

namespace ziru {

class PictureWidget : public QWidget {
public:
    PictureWidget(PictureBox& picture, QWidget* parent);
    ~PictureWidget() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Shows `marker` over this picture.
    QWidget* addMarker(Marker& marker);

    void sync();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PictureBox& picture_;
};

} // namespace ziru
