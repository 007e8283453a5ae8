#pragma once

namespace Scripts::HolderSorting {

// Keeps held tiles grouped by kind; works only through its subscriptions.
class IHolderSortingService {
public:
    virtual ~IHolderSortingService() = default;
};

}  // namespace Scripts::HolderSorting
