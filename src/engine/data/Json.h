#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Strings.h"
#include "engine/math/Color.h"
#include "engine/time/DateTime.h"

namespace ribbon {

/// A JSON value that is not what it should be. The message is one line that names the file and the place.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A place in a parsed JSON document. It is cheap to copy, keeps its document alive and knows where it is.
class Json {
public:
    enum class Rules {
        /// For our own content: comments are allowed, and anything wrong or unknown throws a ContentError.
        Strict,
        /// For what was stored or fetched: names match in any case, numbers may come as text, unknown members are
        /// skipped, and a member or element that cannot be used keeps its default.
        Lenient,
        /// For fetched settings that only make sense as a whole: as lenient as the rules above, except that a member
        /// or element that cannot be used spoils the whole text. A null stands in for a missing record, list or text.
        Whole,
    };

    /// A missing value.
    Json() = default;

    /// Throws a ContentError for text that is no JSON. `origin` names the document in messages.
    static Json Parse(std::string_view text, std::string origin, Rules rules);
    /// Reads by rules other than the strict ones; text that is no JSON gives a missing value.
    static Json TryParse(std::string_view text, Rules rules = Rules::Lenient);

    bool Exists() const { return value != nullptr; }
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;
    bool IsLenient() const;
    /// Under lenient rules other than the whole ones, a value that cannot be read leaves the default in its place.
    bool KeepsWhatFails() const;

    /// A member, which may be missing.
    Json operator[](std::string_view key) const;
    bool Has(std::string_view key) const { return (*this)[key].Exists(); }
    std::vector<Json> Items() const;
    /// In the order of the document.
    std::vector<std::pair<std::string, Json>> Members() const;

    /// The value as a truth value, number, text, enumeration, vector, colour, date, record, or a container of those.
    /// Throws a ContentError when it is missing or something else.
    template <class T>
    T As() const;

    /// A member that may be left out.
    template <class T>
    T Get(std::string_view key, T fallback) const;

    /// Fails on a member that is not one of these, to catch misspelt names in hand-read content.
    void AllowOnly(const std::vector<std::string_view>& keys) const;
    [[noreturn]] void Fail(std::string_view problem) const;
    /// The value as compact JSON text.
    std::string Dump() const;

    bool ReadBool() const;
    int64_t ReadInteger(int64_t min, int64_t max) const;
    double ReadReal() const;
    std::string ReadText() const;
    int ReadEnum(const EnumTable& table) const;
    Color ReadColor() const;

private:
    struct Document;

    Json(std::shared_ptr<const Document> document, const void* value) : document(std::move(document)), value(value) {}

    std::shared_ptr<const Document> document;
    const void* value = nullptr;  ///< the JSON library's node, which stays out of this header
    const void* holder = nullptr; ///< of a missing member: the object that lacks it
    std::string missingKey;
};

/// Writes compact JSON text, members in the order given.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view key);

    /// Anything that `Json::As` reads.
    template <class T>
    void Value(const T& value);

    template <class T>
    void Member(std::string_view key, const T& value) {
        Key(key);
        Value(value);
    }

    /// Text that is JSON already.
    void Raw(std::string_view json);

    const std::string& Text() const { return text; }

private:
    void Open(char bracket);
    void Close(char bracket);
    void WriteText(std::string_view value);
    void WriteReal(float value);
    void WriteReal(double value);
    void WriteColor(Color value);

    std::string text;
    bool needsComma = false;
};

/// The members of a record, named once for both reading and writing:
///
///     void Describe(Fields& fields) { fields("Cash", cash)("Nitro", nitro); }
///
/// A member that the JSON lacks keeps the value it has. A type with a shape of its own has
/// `static T FromJson(const Json&)` instead.
class Fields {
public:
    explicit Fields(const Json& source) : source(&source) {}
    explicit Fields(JsonWriter& writer) : writer(&writer) {}

    template <class T>
    Fields& operator()(std::string_view key, T& member);

    /// A member that content must not leave out.
    template <class T>
    Fields& Required(std::string_view key, T& member) {
        if (source && !source->IsLenient() && !source->Has(key)) (*source)[key].Fail("is missing");
        return (*this)(key, member);
    }

    /// A rule about the members read so far, which content must keep.
    void Check(bool holds, std::string_view problem) const {
        if (source && !source->IsLenient() && !holds) source->Fail(problem);
    }

    const std::vector<std::string_view>& Keys() const { return keys; }
    /// For a member that is written only while it holds something.
    bool IsWriting() const { return writer != nullptr; }

private:
    const Json* source = nullptr;
    JsonWriter* writer = nullptr;
    std::vector<std::string_view> keys;
};

template <class T>
std::string ToJson(const T& value) {
    JsonWriter writer;
    writer.Value(value);
    return writer.Text();
}

} // namespace ribbon

#include "engine/data/JsonConversion.h"
