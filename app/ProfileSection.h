#pragma once
// One section of a private profile file held in memory, as
// GetPrivateProfileSection hands it over ("key=value" strings, each ended by
// a NUL, the list by a second one), answering key reads the way the profile
// functions answer them from the file: keys found without regard to letter
// case (the first of equal keys counts), a value cut to the reader's buffer.
// A value in quotes it leaves to the profile functions, whose way with
// quotes depends on the buffer. Settings read at start-up come from one read
// of the section instead of one a key.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class ProfileSection {
public:
    // Takes the `length` characters of a section block; a block without its
    // final NUL is read up to `length`.
    void Assign(const char* block, std::size_t length);
    // False when the key's value starts with a quote: the reads below do not
    // answer for it.
    bool Answers(const char* key) const;
    // As GetPrivateProfileString with a buffer of `size` bytes: the key's
    // value cut to size - 1 characters, or, when the key is absent,
    // defaultValue without its trailing blanks (cut the same way).
    std::string ReadString(const char* key, const char* defaultValue, std::size_t size) const;
    // As GetPrivateProfileInt: defaultValue when the key is absent or empty;
    // otherwise the number its value starts with, after blanks and a sign (0
    // when it starts with none).
    int ReadInt(const char* key, int defaultValue) const;
    // Keeps a written value as WritePrivateProfileString keeps it in the
    // file; a null value removes the key.
    void Write(const char* key, const char* value);

private:
    // The key's entry, or null.
    const std::pair<std::string, std::string>* Find(const char* key) const;

    std::vector<std::pair<std::string, std::string>> entries;
};
