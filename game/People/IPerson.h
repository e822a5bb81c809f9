#pragma once

namespace People {

/// Marks whoever a notification can belong to.
class IPerson {
public:
    virtual ~IPerson() = default;
};

/// Stands in for a speaker who is no passenger: the driver.
class EmptyPerson final : public IPerson {};

}  // namespace People
