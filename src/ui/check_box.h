// A square button that toggles between a ticked and an unticked picture on
// every click (or Return while focused). Its own label is hidden after
// creation; dialogs switch it on or place a label beside the box.
#pragma once

#include "ui/button.h"

namespace cp {

class cpCheckBox : public cpButton {
public:
    void create(cpContext* context, const std::string& label, cpObject* parent, float x, float y);
    using cpButton::create;

    void setTicked(bool ticked);
    bool isTicked() const { return ticked; }

    void setPosition(float x, float y) override;
    void setSize(float, float) override {}
    void draw() override;
    int handleInput(LiveInput& input) override;
    void updateLayout(const std::string& text) override;

    GradientPolygon* getTickShapes() { return tickShapes; }

protected:
    GradientPolygon tickShapes[3];
    bool ticked = false;
};

// Never draws a label; draws its three tick shapes when ticked.
class cpCheckBoxNoLabelPrinting : public cpCheckBox {
public:
    void draw() override;
};

}  // namespace cp
