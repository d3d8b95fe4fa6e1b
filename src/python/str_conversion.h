#pragma once
// Texts between str objects and the core's UTF-8, arranged so that the interpreter lock is held
// for the least work. A call that releases the lock copies a str's characters under it (a plain
// widening copy) and encodes them as UTF-8 once it is released; the core's result is decoded into
// UTF-16 before the lock is retaken, which the interpreter turns into a str several times faster
// than it decodes UTF-8 (a 2 KB result: 0.2 µs against 1.4 µs). The number functions skip the
// UTF-8 string altogether and decode the core's word pieces straight into characters.
//
//   normalize("Привіт")  ->  lock: copy 6 characters | released: encode, run the pipeline,
//                            decode, free the UTF-8 | lock: make the str from 6 UTF-16 units

#include <Python.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace morvane_py {

// A new str from the pieces of a reading (valid UTF-8 once joined), decoded piece by piece
// straight into the str's characters: no joined string is built, and the str is made at its
// final size and width at once, which costs about half of decoding the joined UTF-8.
PyObject* to_python_str(std::span<const std::string_view> pieces);
// The same for words, joined with single spaces.
PyObject* words_to_python_str(std::span<const std::string_view> words);

// A str argument of a call that releases the interpreter lock.
class TextArgument {
public:
    // Under the lock: copies the characters. False, with the exception set and the parameter's
    // note, for what text_argument refuses (not a str, a lone surrogate). A str longer than
    // kUtf8CachedUpTo is encoded here as text_argument does, so that a large text is never
    // held at four bytes a character.
    bool take(PyObject* object, const char* parameter);
    // With the lock released: the UTF-8 form. Call once; the characters are freed.
    std::string utf8();

private:
    std::unique_ptr<Py_UCS4[]> characters_;
    std::size_t count_ = 0;
    std::string encoded_;  // a large text, encoded under the lock
};

// A text the core produced, decoded into UTF-16 while the lock is released; the UTF-8 is freed
// there too. A large text (to keep the memory peak of a large call where it was) or a malformed
// one stays UTF-8 and is decoded by the interpreter as before, which reports the fault.
class ReadyText {
public:
    explicit ReadyText(std::string&& utf8);
    // With the lock held.
    PyObject* to_python_str() const;

private:
    std::unique_ptr<char16_t[]> units_;
    std::size_t count_ = 0;
    std::string utf8_;
};

inline PyObject* str_result(const std::optional<ReadyText>& text) {
    return text ? text->to_python_str() : nullptr;
}

}  // namespace morvane_py
