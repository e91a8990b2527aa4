/*
 * Runs one click tutorial at a time on an overlay: Show fits the hole to a button and listens for
 * its click, and Finish reports back and recycles the overlay. Both the click and the disabling of
 * the overlay lead to Finish, and isShowing lets only the first of them through. A request that
 * cannot be shown calls its callback and recycles straight away, so the caller is not left
 * waiting. BuildDefault assembles the objects and references that Show works on.
 */
#include "foundation/Packages/Extension/Tutorial/ClickTutorial.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "foundation/Packages/Extension/Tutorial/TutorialHoleController.h"

namespace foundation {

namespace {
std::string Text(engine::Vector2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }
std::string Text(const engine::Vector3& v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }
// The cover is a child of the hole and moves with it, so it must still fill the screen when the
// hole sits at an edge.
constexpr float kCoverSize = 20000.f;
}  // namespace

void ClickTutorial::Show(engine::Component& button, std::function<void()> done) {
    if (auto* asButton = dynamic_cast<engine::Button*>(&button)) {
        Show(*asButton, std::move(done));
        return;
    }
    engine::Debug::LogError("ClickTutorial: '" + button.gameObject().name() + "' is not a button");
    if (done) done();
    Recycle();
}

void ClickTutorial::Show(engine::Button& button, std::function<void()> finish) {
    if (!button.gameObject().activeInHierarchy()) {
        if (finish) finish();
        Recycle();
        return;
    }
    if (root) {
        // Stretches the root over its whole parent: anchors at opposite corners with zero offsets.
        // Scale is reset too, as a pooled overlay may come back under another parent.
        root->transform().SetLocalScale({1.f, 1.f, 1.f});
        root->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        root->SetOffsetMin({0.f, 0.f});
        root->SetOffsetMax({0.f, 0.f});
        engine::Debug::Log("Root: " + Text(root->offsetMin()));
    }

    // A new showing replaces one still running on this overlay; its button stops listening.
    if (currentButton && clickListener) currentButton->onClick.RemoveListener(clickListener);
    currentButton = engine::Ref<engine::Button>(&button);
    onFinish = std::move(finish);
    // Set before the listener is added, because Finish ignores a click while this is false.
    isShowing = true;
    // The button may outlive the overlay; the reference lets the listener notice that and do
    // nothing.
    engine::Ref<ClickTutorial> self(this);
    clickListener = button.onClick.AddListener([self] {
        if (self) self->Finish();
    });

    // A template without a hand animation has nothing to play.
    if (handAnim && handAnim->runtimeAnimatorController()) handAnim->SetTrigger(kPlayTrigger);
    engine::Debug::Log("Tutorial for " + button.gameObject().name() + ": ");

    if (mask) {
        const engine::Rect buttonRect = engine::RectTransform::Of(button.gameObject()).rect();
        // The hole takes the button's width and height from its local rectangle, so a 200 by 80
        // button gives a size delta of (200, 80).
        mask->SetSizeDelta({buttonRect.width, buttonRect.height});
        const engine::Vector3 buttonPosition = button.transform().position();
        engine::Debug::Log("Button Position: " + Text(buttonPosition));
        mask->transform().SetPosition(buttonPosition);
        engine::Debug::Log("Mask Position: " + Text(mask->transform().position()));
    }
}

void ClickTutorial::OnDisable() {
    RecyclableObject::OnDisable();
    // Covers an overlay switched off from outside, whose callback would otherwise not run.
    Finish();
}

void ClickTutorial::Finish() {
    if (!isShowing) return;
    // Cleared before the callback and Recycle, since either may disable the overlay and come back
    // here through OnDisable.
    isShowing = false;
    // The callback is moved out before it runs, so a nested call finds onFinish empty.
    if (auto callback = std::exchange(onFinish, {})) callback();
    Recycle();
    if (currentButton && clickListener) currentButton->onClick.RemoveListener(clickListener);
    // 0 stands for "no listener"; the checks before RemoveListener rely on it.
    clickListener = 0;
}

void ClickTutorial::BuildDefault(engine::GameObject& rootObject) {
    auto& rootRect = engine::RectTransform::Of(rootObject);

    // The hole filters the pointers of the dark cover below it, which reaches far past any screen.
    engine::GameObject& hole = engine::GameObject::Create("Mask");
    hole.transform().SetParent(rootObject.transform(), false);
    auto& holeRect = engine::RectTransform::Of(hole);
    hole.AddComponent<TutorialHoleController>();

    engine::GameObject& cover = engine::GameObject::Create("Cover");
    cover.transform().SetParent(hole.transform(), false);
    engine::RectTransform::Of(cover).SetSizeDelta({kCoverSize, kCoverSize});
    cover.AddComponent<engine::Image>().color = engine::Color(0.f, 0.f, 0.f, 0.7f);

    engine::GameObject& hand = engine::GameObject::Create("Hand");
    hand.transform().SetParent(hole.transform(), false);
    // No controller is assigned here, so Show skips the hand's trigger unless one is set later.
    auto& animator = hand.AddComponent<engine::Animator>();

    auto& tutorial = rootObject.AddComponent<ClickTutorial>();
    // Show and Finish reach the parts through these references only; Show skips the step of a part
    // that is not set.
    tutorial.root = engine::Ref<engine::RectTransform>(&rootRect);
    tutorial.mask = engine::Ref<engine::RectTransform>(&holeRect);
    tutorial.handAnim = engine::Ref<engine::Animator>(&animator);
}

}  // namespace foundation
