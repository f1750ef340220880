#pragma once
// One reference to a COM object, released when the holder goes or takes
// another. Null is a valid (empty) holder.
template <class Interface>
class ComReference {
public:
    ComReference() = default;
    // Takes over the caller's reference to `object` (it is not added to).
    explicit ComReference(Interface* object) : held(object) {}
    ~ComReference() { Reset(); }
    ComReference(const ComReference&) = delete;
    ComReference& operator=(const ComReference&) = delete;

    // Releases the object held, and holds `object` (the caller's reference).
    void Reset(Interface* object = nullptr) {
        if (held) held->Release();
        held = object;
    }
    Interface* Get() const { return held; }
    Interface* operator->() const { return held; }
    explicit operator bool() const { return held != nullptr; }

private:
    Interface* held = nullptr;
};
