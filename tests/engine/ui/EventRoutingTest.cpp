#include "UiFixture.h"
#include "engine/io/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Slider.h"

#include <fstream>
#include <stdexcept>

using namespace bb;
using bb::test::UiFixture;

namespace {

// Writes down every pointer event it receives, as "name:event".
std::vector<std::string> g_log;

class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
    BB_COMPONENT(Recorder)
public:
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin@" + std::to_string(int(e.position.x))); }
    void OnDrag(PointerEventData& e) override { Note("drag@" + std::to_string(int(e.position.x))); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnScroll(PointerEventData& e) override { Note("scroll" + std::to_string(int(e.scrollDelta.y))); }

private:
    void Note(const std::string& what) { g_log.push_back(object().name() + ":" + what); }
};
BB_REGISTER_COMPONENT(Recorder)

// Throws from its click handler.
class Faulty : public Component, public IPointerClickHandler {
    BB_COMPONENT(Faulty)
public:
    void OnPointerClick(PointerEventData&) override { throw std::runtime_error("broken click"); }
};
BB_REGISTER_COMPONENT(Faulty)

class EventRouting : public UiFixture {
protected:
    EventRouting() { g_log.clear(); }
    void Click(float x, float y) {
        Frame({MouseMove(x, y), MouseDown()});
        Frame({MouseUp()});
    }
};

TEST_F(EventRouting, TheTopmostWidgetWinsAndEventsBubbleToTheFirstHandler) {
    SceneObject* back = ImageWidget("back", {0, 0, 400, 400});
    back->AddComponent<Recorder>();
    SceneObject* front = ImageWidget("front", {100, 100, 100, 100}); // later sibling: drawn on top
    front->AddComponent<Recorder>();
    SceneObject* label = ImageWidget("label", {120, 120, 20, 20}, front); // a child without handlers
    Click(150, 150);
    Click(300, 300);
    Click(130, 130); // on the label: bubbles to its parent
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"front:down", "front:up", "front:click", "back:down", "back:up",
                                        "back:click", "front:down", "front:up", "front:click"}));

    // A graphic that is not a raycast target lets the pointer through; an inactive one is not there.
    g_log.clear();
    label->GetComponent<Image>()->raycastTarget = false;
    front->GetComponent<Image>()->raycastTarget = false;
    Click(130, 130);
    front->GetComponent<Image>()->raycastTarget = true;
    front->SetActive(false);
    Click(150, 150);
    EXPECT_EQ(g_log, (std::vector<std::string>{"back:down", "back:up", "back:click", "back:down", "back:up",
                                               "back:click"}));

    // A canvas with a higher sorting order is on top, whatever the creation order.
    g_log.clear();
    SceneObject* overlay = engine.CreateObject("Overlay");
    overlay->AddComponent<RectTransform>();
    overlay->AddComponent<Canvas>()->sortingOrder = 2;
    ImageWidget("modal", {0, 0, 1000, 500}, overlay)->AddComponent<Recorder>();
    canvas->sortingOrder = 1;
    Click(300, 300);
    EXPECT_EQ(g_log, (std::vector<std::string>{"modal:down", "modal:up", "modal:click"}));
}

TEST_F(EventRouting, ADragBeginsOnlyAfterThePointerMovesPastTheThreshold) {
    ImageWidget("map", {0, 0, 600, 400})->AddComponent<Recorder>();
    // A small wobble is still a click.
    Frame({MouseMove(100, 100), MouseDown()});
    Frame({MouseMove(105, 100)});
    Frame({MouseUp()});
    EXPECT_EQ(g_log, (std::vector<std::string>{"map:down", "map:up", "map:click"}));

    g_log.clear();
    Frame({MouseMove(100, 100), MouseDown()});
    Frame({MouseMove(109, 100)});
    Frame({MouseMove(112, 100)}); // 12 px from the press: the drag begins and moves at once
    Frame({});                    // no movement, no drag event
    Frame({MouseMove(140, 100)});
    Frame({MouseMove(700, 100), MouseUp()}); // released off the widget: no click after a drag
    EXPECT_EQ(g_log, (std::vector<std::string>{"map:down", "map:begin@112", "map:drag@112", "map:drag@140",
                                               "map:drag@700", "map:up", "map:end"}));
}

TEST_F(EventRouting, AThrowingHandlerIsReportedByNameAndTheOthersOnTheObjectStillHearTheEvent) {
    std::vector<std::string> exceptions;
    Log::SetStderrEnabled(false);
    const int id = Log::Subscribe([&](const LogMessage& m) {
        if (m.level == LogLevel::Exception) exceptions.push_back(m.text);
    });
    SceneObject* widget = ImageWidget("a", {0, 0, 100, 100});
    widget->AddComponent<Faulty>();
    widget->AddComponent<Recorder>();
    Click(50, 50);
    Log::Unsubscribe(id);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:down", "a:up", "a:click"}));
    EXPECT_EQ(exceptions,
              (std::vector<std::string>{
                  "Faulty.OnPointerClick on \"Canvas/a\" threw std::runtime_error: broken click"}));
}

TEST_F(EventRouting, ClicksNeedTheReleaseOverThePressedWidgetAndScrollGoesUnderTheMouse) {
    ImageWidget("a", {0, 0, 100, 100})->AddComponent<Recorder>();
    ImageWidget("b", {200, 0, 100, 100})->AddComponent<Recorder>();
    Frame({MouseMove(50, 50), MouseDown()});
    Frame({MouseMove(250, 50), MouseUp()});
    Frame({{InputEventType::Scroll, "", 0, 2}});
    Frame({MouseMove(900, 400)});
    Frame({{InputEventType::Scroll, "", 0, 1}}); // over nothing: nobody hears it
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:down", "a:begin@250", "a:drag@250", "a:up", "a:end",
                                               "b:scroll2"}));
}

TEST_F(EventRouting, APressAndAMoveInOneFramePressWhereTheButtonWentDown) {
    // A fast hand: the button goes down on a, the pointer leaves for b and is released there, all
    // within one frame; then a press on b and a move off it within the next.
    ImageWidget("a", {0, 0, 100, 100})->AddComponent<Recorder>();
    ImageWidget("b", {200, 0, 100, 100})->AddComponent<Recorder>();
    Frame({MouseMove(50, 50), MouseDown(), MouseMove(250, 50), MouseUp(), MouseMove(900, 400)});
    Frame({MouseMove(250, 50), MouseDown(), MouseMove(900, 400)});
    Frame({MouseUp()});
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:down", "a:begin@250", "a:drag@250", "a:up", "a:end",
                                               "b:down", "b:begin@900", "b:drag@900", "b:up", "b:end"}));
}

TEST_F(EventRouting, AReleaseAndTheNextPressInOneFrameEndTheFirstPressAndStartTheNext) {
    // A slow frame: a drag on a ends, the pointer goes to b and presses there; the release comes in
    // the next frame. The drag ends where it was let go, and b is clicked.
    ImageWidget("a", {0, 0, 100, 100})->AddComponent<Recorder>();
    ImageWidget("b", {200, 0, 100, 100})->AddComponent<Recorder>();
    Frame({MouseMove(50, 50), MouseDown()});
    Frame({MouseMove(70, 50)});
    Frame({MouseUp(), MouseMove(250, 50), MouseDown()});
    Frame({MouseUp()});
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:down", "a:begin@70", "a:drag@70", "a:up", "a:end", "b:down",
                                               "b:up", "b:click"}));
}

TEST_F(EventRouting, FingersArePointersOfTheirOwnAndTheMouseWaitsWhileTheyAreDown) {
    ImageWidget("left", {0, 0, 300, 500})->AddComponent<Recorder>();
    ImageWidget("right", {700, 0, 300, 500})->AddComponent<Recorder>();
    Frame({{InputEventType::TouchDown, "", 100, 100, 0},
           {InputEventType::TouchDown, "", 800, 100, 1},
           MouseMove(800, 100),
           MouseDown()});
    Frame({{InputEventType::TouchMove, "", 150, 100, 0}, {InputEventType::TouchUp, "", 0, 0, 1}});
    Frame({{InputEventType::TouchUp, "", 0, 0, 0}});
    // A tap that goes down and up within one frame.
    Frame({{InputEventType::TouchDown, "", 850, 50, 0}, {InputEventType::TouchUp, "", 0, 0, 0}});
    EXPECT_EQ(g_log, (std::vector<std::string>{"left:down", "right:down", "left:begin@150", "left:drag@150",
                                               "right:up", "right:click", "left:up", "left:end", "right:down",
                                               "right:up", "right:click"}));
}

TEST_F(EventRouting, AButtonRunsItsSceneBindingAndASliderFollowsTheDrag) {
    // The click binding names an object and a registered operation: here another button's Press.
    SceneObject* target = ImageWidget("target", {600, 300, 50, 50});
    auto* targetButton = target->AddComponent<Button>();
    int targetClicks = 0;
    targetButton->clicked.AddListener([&] { ++targetClicks; });
    SceneObject* start = ImageWidget("start", {0, 0, 100, 50});
    auto* button = start->AddComponent<Button>();
    button->onClick.target = target;
    button->onClick.operation = "Button.Press";
    int clicks = 0;
    button->clicked.AddListener([&] { ++clicks; });
    Click(50, 25);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(targetClicks, 1);
    button->interactable = false;
    Click(50, 25);
    EXPECT_EQ(clicks, 1);

    SceneObject* sliderObject = ImageWidget("volume", {100, 200, 200, 20});
    auto* slider = sliderObject->AddComponent<Slider>();
    SceneObject* handle = Widget("handle", {0, 0, 10, 20}, sliderObject);
    slider->handleRect = handle->GetComponent<RectTransform>();
    std::vector<float> values;
    slider->valueChanged.AddListener([&](float v) { values.push_back(v); });
    Frame({MouseMove(150, 210), MouseDown()}); // a quarter of the way along
    Frame({MouseMove(250, 210)});              // dragged to three quarters
    Frame({MouseMove(400, 210), MouseUp()});   // past the end: clamped
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    EXPECT_EQ(handle->GetComponent<RectTransform>()->anchorMin().x, 1.0f);
    slider->SetValue(1.0f); // no change, no event
    slider->wholeNumbers = true;
    slider->maxValue = 10;
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->value(), 3.0f);
    EXPECT_EQ(values.size(), 4u);
}

TEST_F(EventRouting, AButtonClickBindingComesFromSceneData) {
    const auto dir = std::filesystem::path(BUGBOUND_TEST_TMP) / "ui-binding";
    std::filesystem::create_directories(dir);
    const auto file = dir / "Menu.json";
    std::ofstream(file) << R"({"objects": [
      {"id": "ui", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]},
      {"id": "menu", "components": [{"type": "Slider", "maxValue": 10, "value": 4}]},
      {"id": "ok", "parent": "ui", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "sizeDelta": [100, 40], "anchoredPosition": [10, 10]},
        {"type": "Image", "color": "#336699"},
        {"type": "Button", "onClick": ["menu", "Slider.SetValue"]}]}]})";
    const ReadStatus status = engine.InstantiateSceneFile(file, engine.persistentScene());
    ASSERT_TRUE(status) << status.message();
    auto* slider = engine.Find("menu")->GetComponent<Slider>();
    EXPECT_EQ(slider->value(), 4);
    canvasObject->SetActive(false); // only the loaded canvas now
    Click(20, 20);
    EXPECT_EQ(slider->value(), 0); // SetValue ran with no argument: the default value
}

} // namespace
