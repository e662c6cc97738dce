// A cache of resources by name: a resource is loaded the first time it is
// asked for and kept until it is released. The picture, sound and music
// managers are built on it. The cache owns every resource it holds.
#pragma once

#include <map>
#include <memory>
#include <string>

template <typename T>
class ResourceManager {
public:
    virtual ~ResourceManager() { releaseAll(); }

    // The cached resource of exactly this name, or a newly loaded one, or null
    // (nothing stored: the next request tries again).
    T* get(const std::string& name)
    {
        auto it = m_resources.find(name);
        if (it != m_resources.end() && it->second)
            return it->second.get();
        T* loaded = loadResource(name);
        if (!loaded)
            return nullptr;
        m_resources[name] = std::shared_ptr<T>(loaded);
        return loaded;
    }

    // The owning handle of a cached resource (null when none).
    std::shared_ptr<T> getShared(const std::string& name)
    {
        if (!get(name))
            return nullptr;
        return m_resources[name];
    }

    // The owning handle of a cached resource, found by its address.
    std::shared_ptr<T> sharedOf(const T* resource) const
    {
        for (const auto& entry : m_resources)
            if (entry.second.get() == resource)
                return entry.second;
        return nullptr;
    }

    void release(const std::string& name)
    {
        auto it = m_resources.find(name);
        if (it != m_resources.end() && it->second)
            m_resources.erase(it);
    }

    // Removes the first entry (in name order) holding the resource and
    // deletes the resource. A resource the cache does not hold is left alone:
    // it is not ours to delete.
    void releaseResource(T* resource)
    {
        if (!resource)
            return;
        for (auto it = m_resources.begin(); it != m_resources.end(); ++it) {
            if (it->second.get() == resource) {
                m_resources.erase(it);
                return;
            }
        }
    }

    // Stores a resource made elsewhere and takes ownership of it. Returns
    // false (the resource stays the caller's) when the name is taken or the
    // resource is null.
    bool add(const std::string& name, T* resource)
    {
        if (!resource)
            return false;
        auto it = m_resources.find(name);
        if (it != m_resources.end() && it->second)
            return false;
        m_resources[name] = std::shared_ptr<T>(resource);
        return true;
    }

    void releaseAll() { m_resources.clear(); }

    bool holds(const std::string& name) const
    {
        auto it = m_resources.find(name);
        return it != m_resources.end() && it->second;
    }
    size_t resourceCount() const { return m_resources.size(); }

protected:
    virtual T* loadResource(const std::string& name) = 0;

    std::map<std::string, std::shared_ptr<T>> m_resources;
};
