/*
 * Plays one controller state at a time on an unwrapped clock of clip seconds. Rebind turns the
 * controller into parameter values and transitions bound by index; Advance then moves the clock,
 * sends the events it passed and tests transitions last, so a state's final events go out before a
 * transition leaves it. The settled flag lets that test be skipped while its inputs stand still;
 * parameter changes and Enter clear it. Event handlers may call back into the animator, so the
 * playback code expects the state, clock and controller to change during a send.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/animation/AnimatorService.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
using Type = AnimatorControllerParameterType;

// Each entry is the result of eight shift steps for one byte value, which lets StringToHash
// process a whole byte with one lookup.
std::array<unsigned, 256> MakeCrcTable() {
    std::array<unsigned, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

const char* ParameterKind(Type type) {
    switch (type) {
        case Type::Float:
            return "float";
        case Type::Int:
            return "int";
        case Type::Bool:
            return "bool";
        case Type::Trigger:
            return "trigger";
    }
    return "?";
}
}  // namespace

int Animator::StringToHash(std::string_view name) {
    // CRC-32 of the name: stable across runs, so hashes can be kept in constants.
    static const std::array<unsigned, 256> table = MakeCrcTable();
    unsigned crc = 0xFFFFFFFFu;
    for (const char ch : name) crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
    // The top bit of the CRC becomes the sign, so a valid hash can be negative and must not be
    // mistaken for a missing index.
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

void Animator::SetRuntimeAnimatorController(AnimatorControllerPtr value) {
    controller = std::move(value);
    // Ids already reported against the previous controller may be reported once more against the
    // new one.
    warned.clear();
    Rebind();
}

void Animator::Rebind() {
    needsRebind = false;
    values.clear();
    anyStateTransitions.clear();
    stateTransitions.clear();
    timedFrom.clear();
    settled = false;
    // With -1 Current() returns null, so Advance does nothing when there is no controller or it
    // has no states.
    current = -1;
    if (!controller) return;
    // Values must be filled before the Bind calls below, which store positions in this vector.
    // Adding, removing or reordering values later would leave those positions pointing at the
    // wrong parameters.
    for (const auto& p : controller->parameters) {
        values.push_back({p.nameHash(), p.name, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    for (const auto& t : controller->anyStateTransitions) anyStateTransitions.push_back(Bind(t));
    const auto timed = [](const std::vector<BoundTransition>& list) {
        return std::any_of(list.begin(), list.end(), [](const BoundTransition& t) { return t.hasExitTime; });
    };
    // An any-state transition can leave every state, so a single one with an exit time marks all
    // states as timed.
    const bool anyTimed = timed(anyStateTransitions);
    for (const auto& state : controller->states) {
        auto& bound = stateTransitions.emplace_back();
        for (const auto& t : state.transitions) bound.push_back(Bind(t));
        timedFrom.push_back(anyTimed || timed(bound) ? 1 : 0);
    }
    const int start = controller->DefaultStateIndex();
    if (start >= 0) Enter(start, 0.f);
}

void Animator::OnEnable() {
    // The reset put off by OnDisable happens here, so parameter writes made in between are
    // replaced by the defaults.
    if (needsRebind) Rebind();
    Runtime::Current().Service<AnimatorService>().Add(*this);
}

void Animator::OnDisable() {
    if (Runtime::HasCurrent()) Runtime::Current().Service<AnimatorService>().Remove(*this);
    // Only a flag is set, so the old state and parameters can still be read while the component is
    // disabled.
    if (!keepAnimatorStateOnDisable) needsRebind = true;
}

// --- Parameters ----------------------------------------------------------------------------------------

void Animator::WarnOnce(int id, const char* op) const {
    // The id alone is the key, whatever kind was asked for, so code that uses a missing parameter
    // each frame logs one line. The list is mutable because the const getters report through here
    // too.
    if (std::find(warned.begin(), warned.end(), id) != warned.end()) return;
    warned.push_back(id);
    if (!controller) {
        Debug::LogWarningFormat("Animator of '{}' has no controller ({})", name(), op);
        return;
    }
    Debug::LogWarningFormat("Animator of '{}': no {} parameter with hash {} in '{}'", name(), op, id,
                            controller->name());
}

const Animator::Value* Animator::FindValue(int id, Type type, const char* op) const {
    // A linear scan that stops at the first matching hash; a hit of another type yields null just
    // as a miss does, so setters do nothing and getters return zero or false.
    for (const Value& v : values) {
        if (v.hash == id) {
            if (v.type == type) return &v;
            Debug::LogWarningFormat("Animator of '{}': parameter '{}' is a {}, not a {}", name(), v.name,
                                    ParameterKind(v.type), ParameterKind(type));
            return nullptr;
        }
    }
    WarnOnce(id, op);
    return nullptr;
}

Animator::Value* Animator::FindValue(int id, Type type, const char* op) {
    // Casting const away is valid because this overload is only reached on a non-const animator.
    return const_cast<Value*>(static_cast<const Animator*>(this)->FindValue(id, type, op));
}

void Animator::SetFloat(int id, float value) {
    if (Value* v = FindValue(id, Type::Float, "float")) Change(v->f, value);
}
float Animator::GetFloat(int id) const {
    const Value* v = FindValue(id, Type::Float, "float");
    return v ? v->f : 0.f;
}
void Animator::SetInteger(int id, int value) {
    if (Value* v = FindValue(id, Type::Int, "int")) Change(v->i, value);
}
int Animator::GetInteger(int id) const {
    const Value* v = FindValue(id, Type::Int, "int");
    return v ? v->i : 0;
}
void Animator::SetBool(int id, bool value) {
    if (Value* v = FindValue(id, Type::Bool, "bool")) Change(v->b, value);
}
bool Animator::GetBool(int id) const {
    const Value* v = FindValue(id, Type::Bool, "bool");
    return v ? v->b : false;
}
void Animator::SetTrigger(int id) {
    // Triggers are stored in the same member as bools, which is why If and IfNot can test both
    // without looking at the type.
    if (Value* v = FindValue(id, Type::Trigger, "trigger")) Change(v->b, true);
}
void Animator::ResetTrigger(int id) {
    if (Value* v = FindValue(id, Type::Trigger, "trigger")) Change(v->b, false);
}
bool Animator::IsTriggerSet(int id) const {
    const Value* v = FindValue(id, Type::Trigger, "trigger");
    return v && v->b;
}

// --- States --------------------------------------------------------------------------------------------

const AnimatorState* Animator::Current() const {
    if (!controller || current < 0) return nullptr;
    // The pointer leads into the controller's own vector, so it must not be kept across a
    // controller change.
    return &controller->states[static_cast<size_t>(current)];
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const int index = controller ? controller->FindState(stateName) : -1;
    // A missing controller also gives -1, so it is reported the same way as an unknown state or a
    // layer above 0.
    if (index < 0 || layer > 0) {
        Debug::LogWarningFormat("Animator of '{}': state '{}' could not be found", name(), stateName);
        return;
    }
    // Only the exact sentinel leaves a playing state alone; an explicit time, even 0, enters it
    // again at that point.
    if (index == current && normalizedTime == kNoTime) return;
    Enter(index, normalizedTime == kNoTime ? 0.f : normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    const int index = controller ? controller->FindStateByHash(stateHash) : -1;
    if (index < 0 || layer > 0) {
        Debug::LogWarningFormat("Animator of '{}': state with hash {} could not be found", name(), stateHash);
        return;
    }
    if (index == current && normalizedTime == kNoTime) return;
    Enter(index, normalizedTime == kNoTime ? 0.f : normalizedTime);
}

void Animator::Enter(int stateIndex, float normalizedTime) {
    current = stateIndex;
    settled = false;
    const double length = controller->states[static_cast<size_t>(stateIndex)].length;
    // Converts a fraction of the clip to seconds: 0.25 of a 2 second clip is 0.5. Negative input
    // becomes 0. Entering at 0.5 also skips events up to and including 0.5, while entering at 0
    // puts the event mark at -1 so that an event at time 0 is still ahead.
    stateTime = std::max(0.0, static_cast<double>(normalizedTime)) * length;
    // Events at the very start of the clip go out with the first advance.
    lastEventTime = stateTime > 0.0 ? stateTime : -1.0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    AnimatorStateInfo info;
    const AnimatorState* s = Current();
    if (!s) return info;
    info.name = s->name;
    info.shortNameHash = s->nameHash();
    info.fullPathHash = StringToHash("Base Layer." + s->name);
    info.length = s->length;
    info.loop = s->loop;
    info.speed = s->speed;
    // The clock is not wrapped, so a looping 1 second clip reads 2.5 after two and a half passes.
    // A clip of zero length counts as finished and reads 1.
    info.normalizedTime = s->length > 0.f ? static_cast<float>(stateTime / s->length) : 1.f;
    return info;
}

bool Animator::HasState(int layer, int stateHash) const {
    return layer == 0 && controller && controller->FindStateByHash(stateHash) >= 0;
}

// --- Playback ------------------------------------------------------------------------------------------

void Animator::Advance(float deltaTime) {
    const AnimatorState* s = Current();
    if (!s) return;
    // A culled animator stands still altogether: no time passes, no events are sent and no
    // transitions are tested.
    if (cullingMode == AnimatorCullingMode::CullCompletely && !isVisible) return;
    // Backwards playback is not supported: a negative speed holds the clip.
    const double delta = std::max(0.0, static_cast<double>(deltaTime) * speed * s->speed);
    stateTime += delta;
    // The window start is saved and the mark moved before any event is sent. A handler that calls
    // Play sets its own mark in Enter, and moving it afterwards would overwrite that.
    const double from = lastEventTime;
    lastEventTime = stateTime;
    FireEvents(from, stateTime);
    TryTransitions();
}

// Gathers the events later than from and no later than to, then sends them in time order. Leaving
// out the lower end means an event exactly on a frame boundary is sent once, by the earlier frame.
void Animator::FireEvents(double from, double to) {
    const AnimatorState* s = Current();
    if (!s || s->events.empty()) return;
    const int entered = current;
    // Entering the same state again leaves current unchanged, so the clock is compared too, to
    // notice a restart made by a handler.
    const double entryTime = stateTime;
    struct Due {
        double at;
        const AnimationEvent* e;
    };
    std::vector<Due> due;
    const double length = s->length;
    // A looping clip of zero length takes this branch as well, because the cycle numbers below
    // divide by length.
    if (!s->loop || length <= 0.0) {
        for (const auto& e : s->events) {
            if (from < e.time && e.time <= to) due.push_back({e.time, &e});
        }
    } else {
        // A long frame can pass several loops; each pass sends its events (a bounded number of them).
        const double firstCycle = std::max(0.0, std::floor(from / length));
        // With a 1 second loop, an event at 0.4 and a window from 0.9 to 2.5, cycles 0 to 2 are
        // tried: 0.4 is already past, while 1.4 and 2.4 are due. The cap limits one call to 65
        // passes.
        const double lastCycle = std::min(std::floor(to / length), firstCycle + 64.0);
        for (double k = firstCycle; k <= lastCycle; k += 1.0) {
            for (const auto& e : s->events) {
                const double at = k * length + e.time;
                if (from < at && at <= to) due.push_back({at, &e});
            }
        }
    }
    // Events need not be listed by time, and a stable sort keeps the listed order for those due at
    // the same moment.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    // The due list points into the controller's events, which keep holds alive during the sends.
    // After each one self is tested first, because the other checks read members that are gone
    // once the animator is destroyed.
    const Ref<Animator> self(this);
    const AnimatorControllerPtr keep = controller;  // a handler may swap the controller
    for (const Due& d : due) {
        const std::string function = d.e->functionName;
        const std::string argument = d.e->stringParameter;
        Runtime::Current().Guard(this, "animation event " + function,
                                 [&] { gameObject().SendMessage(function, argument); });
        // A handler that left the state (or destroyed us) ends this clip's events.
        if (!self || current != entered || controller != keep || stateTime != entryTime) return;
    }
}

// Resolves names against the controller and the already filled values. An unknown destination
// becomes -1, which TryTransitions passes over, and an unknown parameter becomes -1, which makes
// its condition fail.
Animator::BoundTransition Animator::Bind(const AnimatorStateTransition& t) const {
    BoundTransition bound{.destination = controller->FindState(t.destinationState),
                          .canTransitionToSelf = t.canTransitionToSelf,
                          .hasExitTime = t.hasExitTime,
                          .exitTime = t.exitTime};
    for (const AnimatorCondition& c : t.conditions) {
        const int id = StringToHash(c.parameter);
        const auto it =
            std::find_if(values.begin(), values.end(), [id](const Value& v) { return v.hash == id; });
        const int value = it == values.end() ? -1 : static_cast<int>(it - values.begin());
        bound.conditions.push_back({value, c.mode, c.threshold});
    }
    return bound;
}

// All conditions must hold, and the exit time as well if there is one. A transition with neither
// holds at the first test.
bool Animator::ConditionsHold(const BoundTransition& t) const {
    for (const BoundCondition& c : t.conditions) {
        if (c.value < 0) return false;
        const Value& v = values[static_cast<size_t>(c.value)];
        const float number = v.type == Type::Int ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // The threshold is cut to a whole number, so 2.7 compares as 2. For a parameter
                // that is not an int, both Equals and NotEqual fail.
                holds = v.type == Type::Int && v.i == static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                holds = v.type == Type::Int && v.i != static_cast<int>(c.threshold);
                break;
        }
        if (!holds) return false;
    }
    if (!t.hasExitTime) return true;
    const AnimatorState* s = Current();
    // Because the clock keeps growing, an exit time of 0.75 on a 2 second clip holds from 1.5
    // seconds on and stays true through later loops.
    const float normalizedTime = s->length > 0.f ? static_cast<float>(stateTime / s->length) : 1.f;
    return normalizedTime >= t.exitTime;
}

void Animator::ConsumeTriggers(const BoundTransition& t) {
    for (const BoundCondition& c : t.conditions) {
        if (c.value < 0) continue;
        Value& v = values[static_cast<size_t>(c.value)];
        // Only the triggers named by the transition being taken are cleared; others stay set for
        // later tests. The write bypasses Change, which is fine because Enter follows and clears
        // settled.
        if (v.type == Type::Trigger) v.b = false;
    }
}

// Takes at most one transition per call. Any-state transitions come before the state's own, and
// within a list the first that holds wins, so list order is priority.
bool Animator::TryTransitions() {
    if (settled || !Current()) return false;
    const auto take = [this](const BoundTransition& t) {
        const int to = t.destination;
        ConsumeTriggers(t);
        Enter(to, 0.f);
        return true;
    };
    for (const BoundTransition& t : anyStateTransitions) {
        // Without the self check, an any-state transition on a bool that stays true would restart
        // its own destination at every test.
        if (t.destination < 0 || (t.destination == current && !t.canTransitionToSelf)) continue;
        if (ConditionsHold(t)) return take(t);
    }
    if (static_cast<size_t>(current) >= stateTransitions.size()) return false;
    for (const BoundTransition& t : stateTransitions[static_cast<size_t>(current)]) {
        if (t.destination < 0) continue;
        if (ConditionsHold(t)) return take(t);
    }
    // Reached only when nothing held. A state with a timed way out is tested again each time,
    // since the clock alone can make that transition hold.
    settled = timedFrom[static_cast<size_t>(current)] == 0;
    return false;
}

}  // namespace engine
