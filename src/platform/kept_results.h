#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace vantorel {

// The results of a costly function kept by their 64-bit key, one place for each hash: a
// newer key that falls on the same place takes it.
template <typename Value, size_t Places>
class KeptResults {
 public:
  const Value* Find(uint64_t key) const {
    const Entry& entry = entries_[PlaceOf(key)];
    return entry.Used && entry.Key == key ? &entry.Result : nullptr;
  }
  void Keep(uint64_t key, const Value& result) { entries_[PlaceOf(key)] = {key, true, result}; }
  void Clear() { entries_ = {}; }

 private:
  static_assert((Places & (Places - 1)) == 0, "a power of two");
  struct Entry {
    uint64_t Key = 0;
    bool Used = false;
    Value Result{};
  };
  static size_t PlaceOf(uint64_t key) {
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (Places - 1);
  }
  std::array<Entry, Places> entries_{};
};

}  // namespace vantorel
