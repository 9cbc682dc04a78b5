#pragma once
// The extended attributes of a file, its access control list among them (the kernel keeps that as
// the attribute "system.posix_acl_access"), read from one file and set on another.

#include <filesystem>
#include <string>
#include <vector>

namespace common {

inline constexpr const char* kAccessListAttribute = "system.posix_acl_access";

struct FileAttribute {
    std::string name;
    std::string value;
};

// Every extended attribute of the regular file at `path` that a save carries over; false (errno
// set) when one is listed but cannot be read. A file system without attributes has none.
bool read_carried_attributes(const std::filesystem::path& path, std::vector<FileAttribute>& out);

// Sets each attribute on the open file; false (errno set) at the first that does not take.
bool set_attributes(int fd, const std::vector<FileAttribute>& attributes);

// Removes an access list the file took from its folder's default list; false (errno set) when it
// stays.
bool remove_access_list(int fd);

// The access list with the owning group's entry cut to what others may: for a file that passes to
// another group, whose members were others before.
std::string narrow_owning_group(std::string access_list);

}  // namespace common
