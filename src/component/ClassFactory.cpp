/*
 * Serves the component's class factories. GetClassObject finds a served class in the library,
 * picks the creator for its name and hands out a new ClassFactory, whose CreateInstance rejects an
 * outer object and calls that creator. LockServer counts locks beside the live object count, and
 * CanUnloadNow needs both at zero.
 */
#include "component/ClassFactory.h"

#include "checklist/CheckList.h"
#include "component/ControlObject.h"
#include "component/PageObject.h"
#include "optionlist/OptionList.h"
#include "pages/pagCheck.h"
#include "pages/pagOption.h"

namespace kv::component {

using namespace com;

void* ClassFactory::Find(const IID& iid) {
  return iid == IID_IClassFactory ? static_cast<IClassFactory*>(this) : nullptr;
}

HRESULT ClassFactory::CreateInstance(IUnknown* outer, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (outer) return CLASS_E_NOAGGREGATION;
  return create_(iid, out);
}

HRESULT ClassFactory::LockServer(BOOL lock) {
  if (lock)
    ++ModuleLocks();
  else if (ModuleLocks() > 0)
    --ModuleLocks();
  return S_OK;
}

HRESULT GetClassObject(const CLSID& clsid, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  const CoClassDesc* c = Library().ClassById(clsid);
  if (!c || !c->served) return CLASS_E_CLASSNOTAVAILABLE;
  ClassFactory::Creator create = nullptr;
  if (c->name == "CheckList") create = &ControlObject<CheckList>::CreateInstance;
  if (c->name == "OptionList") create = &ControlObject<OptionList>::CreateInstance;
  if (c->name == "pagCheck") create = &PageObject<pagCheck>::CreateInstance;
  if (c->name == "pagOption") create = &PageObject<pagOption>::CreateInstance;
  // A served class that matches none of the four names is reported as unavailable too.
  if (!create) return CLASS_E_CLASSNOTAVAILABLE;
  return QueryNew(new ClassFactory(create), iid, out);
}

bool CanUnloadNow() {
  return ModuleObjects() == 0 && ModuleLocks() == 0;
}

}  // namespace kv::component
