#pragma once
// Slider: a value in [minValue, maxValue], set by pressing or dragging along it, or by left and right
// while it has the focus. A change of value runs the scene binding `onValueChanged` with the value as
// its argument, then the C++ listeners of `valueChanged`; setting the value it already has runs
// neither. The fill and the handle follow the value through their anchors.

#include "engine/core/Binding.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace bb {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

} // namespace bb

BB_ENUM_NAMES(bb::SliderDirection, {bb::SliderDirection::LeftToRight, "LeftToRight"},
              {bb::SliderDirection::RightToLeft, "RightToLeft"},
              {bb::SliderDirection::BottomToTop, "BottomToTop"},
              {bb::SliderDirection::TopToBottom, "TopToBottom"});

namespace bb {

class Slider : public Selectable, public IDragHandler {
    BB_COMPONENT(Slider)
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;   // stretched from the start to the value
    Ref<RectTransform> handleRect; // placed at the value; its parent is the track the pointer maps to
    Binding onValueChanged;
    UiEvent<float> valueChanged;

    float value() const { return m_value; }
    // Clamps (and rounds, with wholeNumbers), then notifies if the value changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as 0..1 of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    bool OnMove(MoveDirection direction) override;
    static void Describe(TypeInfo<Slider>& t);

protected:
    void Awake() override;

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& event);
    bool horizontal() const;
    bool reversed() const;

    float m_value = 0;
};

} // namespace bb
