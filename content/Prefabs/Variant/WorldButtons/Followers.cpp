/*
 * Builds the screen buttons that world buttons name as their follower templates. Body turns the
 * root into the tappable part and attaches the follower component, then Caption adds the label as
 * a child. The text button also gets a radial ring, and it alone hands its ring and label to its
 * component.
 */
#include "content/Builders/ChildObject.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "variant/Scripts/GUI/FollowTransformButton_Qv.h"
#include "variant/Scripts/GUI/RandomButton_Qv.h"
#include "variant/Scripts/GUI/TextButton_Qv.h"

namespace content {

using namespace engine;

namespace {

constexpr Vector2 kButtonSize{180.f, 80.f};
constexpr float kRingSize = 110.f;  // around the caption
const Color kBody{1.f, 1.f, 1.f, 0.9f};
const Color kRing{1.f, 0.85f, 0.2f, 0.8f};

// A caption over the button; it never takes the tap from it.
Text& Caption(GameObject& root, const char* text) {
    GameObject& go = CreateChild(root, "Caption");
    RectTransform::Of(go).SetSizeDelta(kButtonSize);
    auto& caption = go.AddComponent<Text>();
    caption.text = text;
    caption.fontSize = 30;
    caption.alignment = TextAnchor::MiddleCenter;
    caption.color = Color::black;
    caption.raycastTarget = false;
    return caption;
}

// The body takes the tap.
template <typename T>
T& Body(GameObject& root, const Color& colour) {
    // The caption's rect has this same size, so its centred text lands in the middle of the body.
    RectTransform::Of(root).SetSizeDelta(kButtonSize);
    root.AddComponent<Image>().color = colour;
    auto& button = root.AddComponent<Button>();
    T& follower = root.AddComponent<T>();
    // T needs a button member that accepts this reference; a type without one fails to compile.
    follower.button = button;
    return follower;
}

void BuildPlain(GameObject& root, const char* caption) {
    Body<variant::FollowTransformButton_Qv>(root, {0.3f, 0.85f, 0.35f, 0.95f});
    Caption(root, caption);
}

void BuildText(GameObject& root) {
    auto& follower = Body<variant::TextButton_Qv>(root, kBody);
    GameObject& ring = CreateChild(root, "Ring");
    RectTransform::Of(ring).SetSizeDelta({kRingSize, kRingSize});
    auto& image = ring.AddComponent<Image>();
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Radial360;
    image.color = kRing;
    // At 110 against the body's 80, the ring reaches 15 past the top and bottom edges. It is kept
    // out of raycasts so that it does not become a tap target there.
    image.raycastTarget = false;
    // Starts empty; the fill is raised later through aroundAds.
    image.SetFillAmount(0.f);
    follower.aroundAds = image;
    follower.contentText = Caption(root, "");
}

void BuildRandom(GameObject& root, const char* caption) {
    Body<variant::RandomButton_Qv>(root, {0.95f, 0.75f, 0.2f, 0.95f});
    Caption(root, caption);
}

}  // namespace

void RegisterVariantFollowerPrefabs() {
    // Builders are called with the root alone, so a lambda supplies the caption; BuildText needs
    // no extra argument and is passed directly.
    RegisterPrefab(kVariantBuyButtonPrefab, [](GameObject& root) { BuildPlain(root, "BUY"); });
    RegisterPrefab(kVariantGetButtonPrefab, [](GameObject& root) { BuildPlain(root, "GET"); });
    RegisterPrefab(kVariantTextButtonPrefab, BuildText);
    RegisterPrefab(kVariantRandomButtonPrefab, [](GameObject& root) { BuildRandom(root, "SPIN"); });
    RegisterPrefab(kVariantSkipButtonPrefab, [](GameObject& root) { BuildRandom(root, "SKIP"); });
}

}  // namespace content
