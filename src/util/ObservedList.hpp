#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "platform/Log.hpp"

// A list of subscribers to one notification. Subscribing returns a token for unsubscribing;
// handlers run in subscription order and may unsubscribe themselves while it is raised.
template <class... Args>
class CallbackList {
 public:
  using Handler = std::function<void(Args...)>;

  int Subscribe(Handler handler) {
    const int token = nextToken_++;
    handlers_.emplace(token, std::move(handler));
    return token;
  }
  void Unsubscribe(int token) { handlers_.erase(token); }
  bool Empty() const { return handlers_.empty(); }

  void Raise(Args... args) const {
    // A copy, so a handler that (un)subscribes does not disturb this pass.
    const auto handlers = handlers_;
    for (const auto& [token, handler] : handlers) {
      if (handler) handler(args...);
    }
  }

 private:
  std::map<int, Handler> handlers_;
  int nextToken_ = 1;
};

// A growable list that announces its changes: every list operation raises `Updated` once (also
// when nothing changed, such as removing an absent item), and writing one element raises
// `Changed(index)` instead. Reads raise nothing.
//
// Indexes outside the list are not errors that stop the game: they are logged and clamped to the
// list (an out-of-range write or a removal past the end does nothing).
template <class T>
class ObservedList {
 public:
  CallbackList<int> Changed;
  CallbackList<> Updated;

  // Writing through it (`list[3] = value`) raises Changed(3); reading converts to the element.
  class ElementRef {
   public:
    ElementRef(ObservedList& list, std::size_t index) : list_(list), index_(index) {}
    ElementRef& operator=(const T& value) {
      list_.Set(index_, value);
      return *this;
    }
    operator const T&() const { return list_.items_.at(index_); }

   private:
    ObservedList& list_;
    std::size_t index_;
  };

  ObservedList() = default;
  ObservedList(std::initializer_list<T> items) : items_(items) {}

  std::size_t Count() const { return items_.size(); }
  bool Contains(const T& item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }
  const std::vector<T>& Items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // Reading past the end is a programming error the list cannot answer: it is checked by at().
  const T& operator[](std::size_t index) const { return items_.at(index); }
  ElementRef operator[](std::size_t index) { return ElementRef(*this, CheckedIndex(index)); }

  void Set(std::size_t index, const T& value) {
    if (index >= items_.size()) {
      engine::Log::Write("ObservedList: write at " + std::to_string(index) + " past the end (" +
                         std::to_string(items_.size()) + " items) ignored");
      return;
    }
    items_[index] = value;
    Changed.Raise(static_cast<int>(index));
  }

  void Add(const T& item) {
    items_.push_back(item);
    Updated.Raise();
  }
  void Remove(const T& item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it != items_.end()) items_.erase(it);
    Updated.Raise();
  }
  template <class Range>
  void AddRange(const Range& collection) {
    items_.insert(items_.end(), std::begin(collection), std::end(collection));
    Updated.Raise();
  }
  void RemoveRange(std::size_t index, std::size_t count) {
    const std::size_t from = std::min(index, items_.size());
    const std::size_t to = std::min(items_.size(), from + count);
    if (from != index || to - from != count) {
      engine::Log::Write("ObservedList: RemoveRange(" + std::to_string(index) + ", " + std::to_string(count) +
                         ") clamped to the " + std::to_string(items_.size()) + " items");
    }
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(from), items_.begin() + static_cast<std::ptrdiff_t>(to));
    Updated.Raise();
  }
  void Clear() {
    items_.clear();
    Updated.Raise();
  }
  void Insert(std::size_t index, const T& item) {
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(ClampedInsert(index)), item);
    Updated.Raise();
  }
  template <class Range>
  void InsertRange(std::size_t index, const Range& collection) {
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(ClampedInsert(index)), std::begin(collection),
                  std::end(collection));
    Updated.Raise();
  }
  // Returns how many were removed.
  template <class Predicate>
  std::size_t RemoveAll(Predicate match) {
    const std::size_t removed = std::erase_if(items_, match);
    Updated.Raise();
    return removed;
  }

 private:
  std::size_t CheckedIndex(std::size_t index) const {
    if (index >= items_.size()) {
      engine::Log::Write("ObservedList: index " + std::to_string(index) + " past the end (" +
                         std::to_string(items_.size()) + " items)");
    }
    return index;
  }
  std::size_t ClampedInsert(std::size_t index) const {
    if (index <= items_.size()) return index;
    engine::Log::Write("ObservedList: insert at " + std::to_string(index) + " past the end; appended");
    return items_.size();
  }

  std::vector<T> items_;
};
