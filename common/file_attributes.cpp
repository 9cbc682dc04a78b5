#include "common/file_attributes.h"

#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace common {
namespace {

// A file capability is a grant tied to the contents, which the kernel drops on any write.
constexpr const char* kCapabilityAttribute = "security.capability";

// Reads one attribute of `path` into `value`; retries while the value grows between the calls.
bool read_attribute(const std::filesystem::path& path, const char* name, std::string& value) {
    for (;;) {
        const ssize_t size = ::lgetxattr(path.c_str(), name, nullptr, 0);
        if (size < 0) {
            return false;
        }
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::lgetxattr(path.c_str(), name, value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) {
            return false;
        }
    }
}

bool list_attributes(const std::filesystem::path& path, std::string& names) {
    for (;;) {
        const ssize_t size = ::llistxattr(path.c_str(), nullptr, 0);
        if (size < 0) {
            if (errno == ENOTSUP) {
                names.clear();
                return true;
            }
            return false;
        }
        names.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::llistxattr(path.c_str(), names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) {
            return false;
        }
    }
}

// The access list's layout: a 4-byte version, then 8-byte entries of a 16-bit tag, 16-bit rights
// and a 32-bit id, all little-endian.
constexpr std::size_t kHeaderBytes = 4;
constexpr std::size_t kEntryBytes = 8;
constexpr std::uint16_t kOwningGroupTag = 0x04;
constexpr std::uint16_t kOthersTag = 0x20;

std::uint16_t read16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

}  // namespace

bool read_carried_attributes(const std::filesystem::path& path, std::vector<FileAttribute>& out) {
    out.clear();
    std::string names;
    if (!list_attributes(path, names)) {
        return false;
    }
    for (std::size_t at = 0; at < names.size();) {
        const std::size_t end = names.find('\0', at);
        std::string name =
            names.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? names.size() : end + 1;
        if (name.empty() || name == kCapabilityAttribute) {
            continue;
        }
        std::string value;
        if (!read_attribute(path, name.c_str(), value)) {
            if (errno == ENODATA) {
                continue;  // removed since it was listed
            }
            return false;
        }
        out.push_back({std::move(name), std::move(value)});
    }
    return true;
}

bool set_attributes(int fd, const std::vector<FileAttribute>& attributes) {
    for (const FileAttribute& attribute : attributes) {
        if (::fsetxattr(fd, attribute.name.c_str(), attribute.value.data(), attribute.value.size(),
                        0) != 0) {
            return false;
        }
    }
    return true;
}

bool remove_access_list(int fd) {
    if (::fremovexattr(fd, kAccessListAttribute) == 0) {
        return true;
    }
    return errno == ENODATA || errno == ENOTSUP;
}

std::string narrow_owning_group(std::string access_list) {
    std::size_t group_at = 0;
    std::size_t others_at = 0;
    for (std::size_t at = kHeaderBytes; at + kEntryBytes <= access_list.size(); at += kEntryBytes) {
        const std::uint16_t tag = read16(access_list, at);
        if (tag == kOwningGroupTag) {
            group_at = at;
        } else if (tag == kOthersTag) {
            others_at = at;
        }
    }
    if (group_at != 0 && others_at != 0) {
        // Rights are the low three bits; the high byte of the field is always zero.
        access_list[group_at + 2] =
            static_cast<char>(access_list[group_at + 2] & access_list[others_at + 2] & 07);
        access_list[group_at + 3] = 0;
    }
    return access_list;
}

}  // namespace common
