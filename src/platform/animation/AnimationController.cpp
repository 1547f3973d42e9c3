/*
 * Turns the written form of an animation controller into states, transitions and one list of
 * properties. OnLoaded names the states first, then ReadState fills each with its tracks, events
 * and transitions. Tracks refer to properties, and transitions to states, by index, so neither
 * list may be reordered once they are read. The helpers above the class methods parse single keys,
 * events and conditions, and report a mistake at the entry it came from.
 */
#include "platform/animation/AnimationController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Strings.h"
#include "platform/scene/content/FieldReader.h"

namespace vt {
namespace {

using Condition = AnimationTransition::Condition;
using Test = Condition::Test;

/// Reads a piece of the text that stands at `place`.
template <class T>
T ReadWord(const std::string& word, const Yaml& place) {
    T value{};
    // The word is wrapped in a scalar of its own that borrows the file and line of the entry, so a
    // failed reading points there.
    FieldReader().Read({.kind = Yaml::Kind::Scalar, .text = word, .file = place.file, .line = place.line}, value);
    return value;
}

float ReadSeconds(const std::string& word, const Yaml& place) {
    const auto seconds = ReadWord<float>(word, place);
    // NaN is not below 0, so the sign test alone would let it pass.
    if (!std::isfinite(seconds) || seconds < 0) {
        place.Fail(fmt::format("\"{}\" is not a time", word));
    }
    return seconds;
}

/// "0.3: value", "0.3 OutBack: value" or "0.3 Jump: value".
AnimationTrack::Key ReadKey(const Yaml& source, const AnimatedProperty& property) {
    // Without a space this is npos: the whole key is the time, and the easing stays Linear. "0.3
    // OutBack" splits at 3.
    const size_t space = source.key.find(' ');
    AnimationTrack::Key key{ReadSeconds(source.key.substr(0, space), source), property.Parse(source)};
    if (space != std::string::npos) {
        const std::string pace = source.key.substr(space + 1);
        // "Jump" is no Easing. It is kept as an empty optional, on which AnimationTrack::At holds
        // the earlier value.
        key.easing = pace == "Jump" ? std::nullopt : std::optional(ReadWord<Easing>(pace, source));
    }
    return key;
}

/// "Path:Method(argument)", where the path and the argument may be left out.
AnimationEvent ReadEvent(float time, const Yaml& call) {
    AnimationEvent event{.time = time, .receiver = NodeAddress(call.Scalar()), .place = call};
    const std::string& text = event.receiver.rest;
    // For "Open(fast)" the bracket is at 4, the method is "Open" and the argument has 10 - 4 - 2 =
    // 4 characters. A text that does not end in a bracket is a method name as a whole.
    const size_t bracket = text.ends_with(')') ? text.find('(') : std::string::npos;
    event.method = text.substr(0, bracket);
    if (bracket != std::string::npos) {
        event.argument = text.substr(bracket + 1, text.size() - bracket - 2);
    }
    return event;
}

std::vector<AnimationEvent> ReadEvents(const Yaml& source) {
    std::vector<AnimationEvent> events;
    for (const Yaml& moment : source.Map()) {
        // A moment holds one call or a list of them; a single one is viewed as a list of one.
        for (const Yaml& call : moment.IsList() ? std::span(moment.items) : std::span(&moment, 1)) {
            events.push_back(ReadEvent(ReadSeconds(moment.key, moment), call));
        }
    }
    // Animator::SendDueEvents walks the events with one index, and LastMoment looks only at the
    // last, so both need this order. Equal times are allowed.
    if (!std::ranges::is_sorted(events, {}, &AnimationEvent::time)) {
        source.Fail("events go in order of time");
    }
    return events;
}

Condition ReadCondition(const std::string& text, const Yaml& place) {
    const std::vector<std::string> words = Split(text, " ", EmptyPieces::Drop);
    if (words.size() == 1) {
        // A lone "end" asks about the state, not about a parameter of that name.
        return {words[0] == "end" ? Test::StateEnded : Test::Set, words[0]};
    }
    if (words.size() == 2 && words[0] == "not") {
        return {Test::Clear, words[1]};
    }
    // The sign needs spaces around it to count as a word: "speed > 2" has three.
    if (words.size() == 3 && (words[1] == ">" || words[1] == "<")) {
        return {words[1] == ">" ? Test::Above : Test::Below, words[0], ReadWord<float>(words[2], place)};
    }
    place.Fail(fmt::format("\"{}\" is not a condition", text));
}

float LastMoment(const AnimationState& state) {
    float last = state.events.empty() ? 0 : state.events.back().time;
    for (const AnimationTrack& track : state.tracks) {
        // ReadTrack lets no track through without keys, so there is a last one.
        last = std::max(last, track.keys.back().time);
    }
    return last;
}

}  // namespace

VT_CLASS(AnimationController, Asset, (writtenStates, "states"), (writtenTransitions, "on"));

std::optional<size_t> AnimationController::FindState(std::string_view stateName) const {
    const auto state = std::ranges::find(states, stateName, &AnimationState::name);
    return state != states.end() ? std::optional<size_t>(state - states.begin()) : std::nullopt;
}

void AnimationController::OnLoaded() {
    // The names come first, because a transition may lead to a later state.
    for (const Yaml& state : writtenStates.Map()) {
        states.push_back({.name = state.key});
    }
    // An Animator enters the first state without asking whether there is one.
    if (states.empty()) {
        throw ContentError(fmt::format("The animation controller \"{}\" has no states", Name()));
    }

    for (size_t i = 0; i < states.size(); ++i) {
        // The states were added in the order of the written ones, so one index fits both.
        ReadState(writtenStates.items[i], states[i]);
    }
    fromAnyState = ReadTransitions(writtenTransitions);
    writtenStates = writtenTransitions = {};
}

void AnimationController::ReadState(const Yaml& source, AnimationState& state) {
    for (const Yaml& entry : source.Map()) {
        if (entry.key == "length") {
            state.length = ReadSeconds(entry.Scalar(), entry);
        } else if (entry.key == "loop") {
            FieldReader().Read(entry, state.loop);
        } else if (entry.key == "events") {
            state.events = ReadEvents(entry);
        } else if (entry.key == "on") {
            // Appended, since "next" may have come before. The written order matters: the first
            // open transition is taken.
            std::ranges::move(ReadTransitions(entry), std::back_inserter(state.transitions));
        } else if (entry.key == "next") {
            state.transitions.push_back({{{Test::StateEnded}}, StateNamedBy(entry)});
        } else {
            // Any key that is not one of the words above names a property.
            state.tracks.push_back(ReadTrack(entry));
        }
    }

    // The written length is only a minimum: 1 second with a last key at 1.5 becomes 1.5. This has
    // to wait until all entries are read.
    state.length = std::max(state.length, LastMoment(state));
    // Animator::Advance subtracts the length until the time is below it, which would never end
    // with 0.
    if (state.loop && state.length == 0) {
        source.Fail("a loop needs a length");
    }
}

AnimationTrack AnimationController::ReadTrack(const Yaml& source) {
    AnimationTrack track;
    // States that move the same property share one entry. If none is found, the index equals the
    // size, which is where emplace_back puts the new one.
    track.property = std::ranges::find(properties, source.key, &AnimatedProperty::Name) - properties.begin();
    if (track.property == properties.size()) {
        properties.emplace_back(source);
    }

    // Taken only after the list may have grown, because growing can move its elements.
    const AnimatedProperty& property = properties[track.property];
    if (source.IsMap()) {
        for (const Yaml& key : source.items) {
            track.keys.push_back(ReadKey(key, property));
        }
    } else if (!source.IsNull()) {
        // A plain value becomes a single key at time 0.
        track.keys.push_back({.value = property.Parse(source)});
    }

    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &AnimationTrack::Key::time)) {
        source.Fail("a track needs a value, or keys in order of time");
    }
    return track;
}

std::vector<AnimationTransition> AnimationController::ReadTransitions(const Yaml& source) const {
    std::vector<AnimationTransition> transitions;
    for (const Yaml& entry : source.Map()) {
        transitions.push_back({.target = StateNamedBy(entry)});
        // "ready and speed > 2" gives two conditions, which must hold together.
        for (const std::string& condition : Split(entry.key, " and ")) {
            transitions.back().conditions.push_back(ReadCondition(condition, entry));
        }
    }
    return transitions;
}

size_t AnimationController::StateNamedBy(const Yaml& source) const {
    const std::optional<size_t> state = FindState(source.Scalar());
    if (!state) {
        source.Fail(fmt::format("there is no state \"{}\"", source.text));
    }
    return *state;
}

}  // namespace vt
