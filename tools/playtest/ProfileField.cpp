/*
 * Reaches one value of the loaded profile by walking the reflected types of GamePlayer along a
 * dotted path, then reads, writes or compares it. Read and Write both go through FollowInProfile,
 * which hands the type and address of the place to an action. That address must not outlive the
 * action, since it may point at a list element lent by edit or at a local count. Satisfies works
 * on the text that Read gives, so comparisons see the same forms that a script writes.
 */
#include "tools/playtest/ProfileField.h"

#include <map>
#include <optional>
#include <span>
#include <stdexcept>

#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/json/Json.h"
#include "platform/core/text/ParseNumber.h"

namespace vt {
namespace {

using namespace reflect;
using Kind = Type::Kind;
using Action = FunctionRef<void(const Type&, void*)>;

// Strings and enumerations bypass JSON so that they come without quotes: the text Energy reads as
// Energy, which is what "ID=Energy" is compared with.
std::string TextOf(const Type& type, void* value) {
    if (type.kind == Kind::String) {
        return *static_cast<std::string*>(value);
    }
    if (type.kind == Kind::Enum) {
        return std::string(type.As<EnumType>().NameOf(type.As<EnumType>().Get(value)));
    }
    return Json::Write(type, value);
}

/// The first element of a list of records whose field has the text, for a step such as "ID=Energy".
std::optional<size_t> IndexWhere(const ListType& list, void* value, const std::string& step) {
    // The step is cut at its first '=', so "ID=a=b" looks for the text "a=b" in the field ID.
    const size_t equals = step.find('=');
    if (equals == std::string::npos) {
        return std::nullopt;
    }
    const std::string name = step.substr(0, equals);
    const std::string wanted = step.substr(equals + 1);
    const Type& element = list.element();
    for (size_t i = 0; i < list.size(value); ++i) {
        bool found = false;
        list.edit(value, i, [&](void* item) {
            // A list of boxes is searched by the records inside the boxes. An element that is no
            // class, or has no such field, just does not match, and the search goes on.
            const Type& type = element.kind == Kind::Box ? element.As<BoxType>().element() : element;
            void* record = element.kind == Kind::Box ? element.As<BoxType>().GetOrEmplace(item) : item;
            const Field* field = type.kind == Kind::Class ? type.As<ClassType>().FindField(name) : nullptr;
            found = field && TextOf(field->type(), field->In(record)) == wanted;
        });
        if (found) {
            return i;
        }
    }
    return std::nullopt;
}

// Each call uses up one step, and the action runs where the steps end. "Cards.0.level" takes the
// field Cards, element 0, then the field level.
void Follow(const Type& type, void* value, std::span<const std::string> steps, Action action) {
    if (steps.empty()) {
        return action(type, value);
    }

    const std::string& step = steps.front();
    const auto rest = steps.subspan(1);
    if (type.kind == Kind::Box) {
        // Opening a box uses up no step, so all of them are passed on. A path that ends at a box
        // gives the action the box itself.
        return Follow(type.As<BoxType>().element(), type.As<BoxType>().GetOrEmplace(value), steps, action);
    }
    if (const Field* field = type.kind == Kind::Class ? type.As<ClassType>().FindField(step) : nullptr) {
        return Follow(field->type(), field->In(value), rest, action);
    }
    if (type.kind == Kind::List) {
        const auto& list = type.As<ListType>();
        // The action gets the address of this local copy, which lives until the action has
        // returned.
        uint64_t count = list.size(value);
        if (step == "count") {
            return Follow(TypeOf<uint64_t>(), &count, rest, action);
        }
        // An index is tried before a search by field. With 5 elements, "5" is out of range, has no
        // '=' to search by, and so ends in the error below.
        if (const auto index = ParseNumber<size_t>(step); index && *index < count) {
            return list.edit(value, *index, [&](void* element) { Follow(list.element(), element, rest, action); });
        }
        if (const auto index = IndexWhere(list, value, step)) {
            return list.edit(value, *index, [&](void* element) { Follow(list.element(), element, rest, action); });
        }
    }
    throw std::runtime_error("the profile has no \"" + step + "\" there");
}

void FollowInProfile(std::span<const std::string> steps, Action action) {
    if (!Game::gamePlayer) {
        throw std::runtime_error("no profile has been loaded yet");
    }
    Follow(TypeOf<GamePlayer>(), Game::gamePlayer.get(), steps, action);
}

// Both sides must parse for a comparison by number: "10" is above "9" as a number but below "9a"
// as text.
std::partial_ordering Compare(std::string_view left, std::string_view right) {
    // A long double holds every 64-bit integer exactly.
    const auto leftNumber = ParseNumber<long double>(left);
    const auto rightNumber = ParseNumber<long double>(right);
    return leftNumber && rightNumber ? *leftNumber <=> *rightNumber : std::partial_ordering(left <=> right);
}

}  // namespace

ProfileField::ProfileField(std::string_view path) : steps(Split(path, ".")) {}

std::string ProfileField::Read() const {
    std::string text;
    FollowInProfile(steps, [&](const Type& type, void* value) { text = TextOf(type, value); });
    return text;
}

// Takes what TextOf gives: bare text for strings and enumerations, JSON for the rest. Listeners
// are told once the new value is in place.
void ProfileField::Write(std::string_view value) const {
    FollowInProfile(steps, [&](const Type& type, void* field) {
        if (type.kind == Kind::String || type.kind == Kind::Enum) {
            ReadText(type, field, value);
        } else {
            Json::Read(value, type, field);
        }
    });
    MPBehaviour::NotifyChange(Game::gamePlayer);
}

// Reads the profile before it looks at the operator, so a bad path is reported ahead of a bad
// comparison. "contains" looks at the text even where both sides are numbers.
bool ProfileField::Satisfies(std::string_view comparison, std::string_view value) const {
    const std::string actual = Read();
    const std::partial_ordering order = Compare(actual, value);
    const std::map<std::string_view, bool> outcomes{{"=", order == 0},
                                                    {"!=", order != 0},
                                                    {"<", order < 0},
                                                    {"<=", order <= 0},
                                                    {">", order > 0},
                                                    {">=", order >= 0},
                                                    {"contains", Contains(actual, value)}};

    const auto outcome = outcomes.find(comparison);
    if (outcome == outcomes.end()) {
        throw std::runtime_error("compare by =, !=, <, <=, >, >= or contains");
    }
    return outcome->second;
}

}  // namespace vt
