#pragma once

#include "com/Automation.h"

// Saving and loading an object's properties through a container's property bag.
namespace kv::com {

class IErrorLog;  // not modelled: the component passes and accepts none

class IPropertyBag : public IUnknown {
 public:
  // Fills *value (which comes in empty, or holding the type wanted) with the named entry;
  // E_INVALIDARG when the bag holds no such entry.
  virtual HRESULT Read(const OLECHAR* name, VARIANT* value, IErrorLog* log) = 0;
  virtual HRESULT Write(const OLECHAR* name, VARIANT* value) = 0;

 protected:
  ~IPropertyBag() = default;
};

class IPersist : public IUnknown {
 public:
  virtual HRESULT GetClassID(CLSID* clsid) = 0;

 protected:
  ~IPersist() = default;
};

class IPersistPropertyBag : public IPersist {
 public:
  virtual HRESULT InitNew() = 0;
  virtual HRESULT Load(IPropertyBag* bag, IErrorLog* log) = 0;
  virtual HRESULT Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) = 0;

 protected:
  ~IPersistPropertyBag() = default;
};

inline constexpr IID IID_IPersist = Guid::From("0000010C-0000-0000-C000-000000000046");
inline constexpr IID IID_IPersistPropertyBag = Guid::From("37D84F60-42CB-11CE-8135-00AA004BB851");
inline constexpr IID IID_IPropertyBag = Guid::From("55272A00-42CB-11CE-8135-00AA004BB851");

}  // namespace kv::com
